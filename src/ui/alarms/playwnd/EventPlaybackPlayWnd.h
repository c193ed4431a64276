// One of the four video windows of the event search page: the picture of the window's channel
// played by the page's event playback controller, a title strip (window number, group, camera,
// "Synchronizing" while held for the others) with the playback clock, and per window capture,
// clip recording, download of the found files and switching to another linked channel.  It
// observes its stream player and turns the player's notifications into window states.
//
// Threads: UI thread, except Update (the player's notifying thread), which only copies the
// player's state and emits it queued.
#pragma once

#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "ui/videowindows/PlayerFrame.h"
#include "ui/widgets/dialogs/events/StreamPlayerEvent.h"

#include <QMutex>
#include <QPointer>

#include <vector>

class CEventSearchDownLoad;
class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace Dizid
{
class CPlaybackEvent;
class CStream;
class CStreamPlayer;
} // namespace Dizid

class CEventPlaybackPlayWnd : public CPlayerFrame, public Dizid::CObserver
{
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 18;

    explicit CEventPlaybackPlayWnd(QWidget* parent = nullptr);
    ~CEventPlaybackPlayWnd() override;

    void SetId(unsigned int index);
    unsigned int Id() const { return m_uIndex; }
    void SetPlayBackEvent(Dizid::CPlaybackEvent* engine);
    void SetStream(const Dizid::CHandle<Dizid::CStream>& camera);
    void SetGroupAndStreamName(const QString& group, const QString& camera);
    // Channels linked to the event that the user may play back, and the group's cameras (in the
    // group's order) among which a switched-to channel's camera is found.
    void SetLinkedChannels(const std::vector<unsigned int>& channels,
                           const std::vector<Dizid::CHandle<Dizid::CStream>>& cameras);
    void Reset();
    void SetOSDTime(long time);
    // 0 fills the area, 1 keeps 4:3, 2 keeps 16:9.
    void SetScaleType(int type);
    void SetViewWindowSize(int width, int height);
    void GetStreamSize(int& width, int& height) const;
    void Update() override;

    // The page and tests.
    QString Title() const;
    QString TimeText() const;
    QToolButton* Button(const char* name) const;
    CEventSearchDownLoad* DownloadDialog() const;
    const Dizid::CHandle<Dizid::CStream>& Camera() const { return m_camera; }
    // Linked channels not shown in any window.
    std::vector<unsigned int> OfferedChannels() const;

public slots:
    void OnDownLoad();
    void OnSnapshot();
    void OnRecord();
    void OnSelectChannel();
    void RightMouseResponse(const QPoint& point);
    void OnSelectAct(QAction* action);
    void OnPause();
    void OnStreamPlayerEvent(const qDizid::CStreamPlayerEvent& event);
    // The window's reaction to one player state (StateType of the stream player).
    void ApplyPlayerState(int state, const QString& clipPath = QString(), unsigned int clipLSH = ~0u);

signals:
    void DoubleClicked(int index);
    void SignalVoiceEnableChanded(int index, bool enabled);
    void FullScreenCtrl();
    void SignalStreamPlayerEvent(const qDizid::CStreamPlayerEvent& event);
    void SignalSelected(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* MakeButton(const char* name, const QString& tip, const char* icon, bool enabled);
    QAction* MakeAction(const QString& text, const char* icon, bool enabled);
    void SetPlayState();
    void SetStopState();
    void UpdateTitleName();
    void SetCaptureEnabled(bool enabled);
    void SetRecordLook(bool recording);
    void FillChannelMenu(QMenu* menu) const;
    bool InChannelList() const;
    void DeleteDownloadDialog();
    Dizid::CStreamPlayer* Player() const;
    QString CameraName() const;
    void Notice(const QString& text, bool withRow = false);
    void WriteLog(int type, const QString& text, bool snapshot, unsigned int snapshotLSH, bool clip,
                  unsigned int clipLSH, time_t when);

    QToolButton* m_pBtnDownload = nullptr;
    QToolButton* m_pBtnCapture = nullptr;
    QToolButton* m_pBtnRecord = nullptr;
    QToolButton* m_pBtnSwitch = nullptr;
    unsigned int m_uIndex = 0;
    Dizid::CPlaybackEvent* m_pEngine = nullptr;
    QPointer<CEventSearchDownLoad> m_pDownload;
    mutable QMutex m_playerMutex;
    Dizid::CStreamPlayer* m_pPlayer = nullptr;
    QString m_strPrefix;
    QString m_strGroupName;
    QString m_strCameraName;
    QString m_strSuffix;
    QAction* m_pActDownload = nullptr;
    QAction* m_pActSnapshot = nullptr;
    QAction* m_pActRecord = nullptr;
    QAction* m_pActFullScreen = nullptr;
    QMenu* m_pChannelMenu = nullptr;
    Dizid::CHandle<Dizid::CStream> m_camera;
    Dizid::CHandle<Dizid::CStream> m_pendingCamera;
    std::vector<unsigned int> m_linkedChannels;
    std::vector<Dizid::CHandle<Dizid::CStream>> m_groupCameras;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    unsigned int m_uGroupLSH = ~0u;
    unsigned int m_uStreamLSH = ~0u;
    int m_iScaleType = 0;
    bool m_bPauseRequested = false;
};
