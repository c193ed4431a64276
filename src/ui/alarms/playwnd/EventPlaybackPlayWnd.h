// One of the four video windows of the event search page: the picture of the window's channel
// played by the page's event playback controller, a title strip (window number, group, camera,
// "Synchronizing" while held for the others) with the playback clock, and per window capture,
// clip recording, sound, download of the found files and switching to another linked channel.
// It belongs to the page's window group (index, selection border, the event's linked channels and
// the group's cameras) and observes its stream player, turning its notifications into window
// states.
//
// Threads: UI thread, except Update (the player's notifying thread), which only copies the
// player's state and emits it queued.
#pragma once

#include "module/Public/ClientCodes.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "ui/BusinessRelated/PlaybackCameraUse.h"
#include "ui/videowindows/PlayWndGroupMember.h"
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
struct tagClipFileData;
} // namespace Dizid

class CEventPlaybackPlayWnd : public CPlayerFrame, public Dizid::CObserver, public CPlayWndGroupMember
{
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 18;

    explicit CEventPlaybackPlayWnd(QWidget* parent = nullptr);
    ~CEventPlaybackPlayWnd() override;

    // As a member of the page's window group (CPlayWndGroup::AddPlay and NextSelectState).
    void SetPlayWndGroup(CPlayWndGroup* group) override;
    void SetId(unsigned int index) override;
    void SetBorderColor(int color) override;
    unsigned int Id() const { return m_uIndex; }
    void SetPlayBackEvent(Dizid::CPlaybackEvent* engine);
    void SetStream(const Dizid::CHandle<Dizid::CStream>& camera);
    void SetGroupAndStreamName(const QString& group, const QString& camera);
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
    // Linked channels (the window group's) not shown in any window.
    std::vector<unsigned int> OfferedChannels() const;
    // The channel menu of the key and of the context menu: the offered channels, or one greyed
    // entry saying that there is none.
    void FillChannelMenu(QMenu* menu) const;

public slots:
    void OnDownLoad();
    void OnSnapshot();
    void OnRecord();
    void OnOpenVoice();
    void OnSelectChannel();
    void RightMouseResponse(const QPoint& point);
    void OnSelectAct(QAction* action);
    void OnPause();
    void OnStreamPlayerEvent(const qDizid::CStreamPlayerEvent& event);
    // The window's reaction to one player state (StateType of the stream player).
    // A saved clip (ClipSaved) comes with its catalogue row.
    void ApplyPlayerState(int state, const Dizid::tagClipFileData* clip = nullptr);

signals:
    void DoubleClicked(int index);
    void SignalVoiceEnableChanded(int index, bool enabled);
    // Sound opened or closed; also on every mouse press with the player's sound state.
    void SignalVoiceStateChanged(int index, bool on);
    void FullScreenCtrl();
    void SignalStreamPlayerEvent(const qDizid::CStreamPlayerEvent& event);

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
    // The title as far as the strip beside the time stamp holds it; the whole one as tip.
    void ShowTitle(const QString& text);
    void PlaceTitleStrip();
    void ShowClock(const QString& text);
    void SetCaptureEnabled(bool enabled);
    void SetRecordLook(bool recording);
    void SetSoundLook(bool on);
    // Log StopPlaybackRecord with the clip's catalogue key, and the clip's path as a folder link.
    void ShowClipSaved(const Dizid::tagClipFileData& clip);
    void SetSoundEnabled(bool enabled);
    // Asks the window group to select this window.
    void Select();
    bool InChannelList() const;
    void DeleteDownloadDialog();
    Dizid::CStreamPlayer* Player() const;
    QString CameraName() const;
    void Notice(const QString& text, bool withRow = false);
    void WriteLog(Dizid::OpLog::Code type, const QString& text, bool snapshot, unsigned int snapshotLSH,
                  bool clip, unsigned int clipLSH, time_t when);

    QToolButton* m_pBtnDownload = nullptr;
    QToolButton* m_pBtnCapture = nullptr;
    QToolButton* m_pBtnRecord = nullptr;
    QToolButton* m_pBtnSwitch = nullptr;
    QToolButton* m_pBtnSound = nullptr;
    CPlayWndGroup* m_pGroup = nullptr;
    unsigned int m_uIndex = 0;
    Dizid::CPlaybackEvent* m_pEngine = nullptr;
    QPointer<CEventSearchDownLoad> m_pDownload;
    mutable QMutex m_playerMutex;
    Dizid::CStreamPlayer* m_pPlayer = nullptr;
    QString m_strPrefix;
    QString m_strGroupName;
    QString m_strCameraName;
    QString m_strSuffix;
    QString m_strTitle; // whole, as Title() gives it
    QAction* m_pActDownload = nullptr;
    QAction* m_pActSnapshot = nullptr;
    QAction* m_pActRecord = nullptr;
    QAction* m_pActSound = nullptr;
    QAction* m_pActFullScreen = nullptr;
    QMenu* m_pChannelMenu = nullptr;
    Dizid::CHandle<Dizid::CStream> m_camera;
    Dizid::CHandle<Dizid::CStream> m_pendingCamera;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    unsigned int m_uGroupLSH = ~0u;
    unsigned int m_uStreamLSH = ~0u;
    CPlaybackCameraUse m_cameraUse; // the camera counted as in use while this window plays it
    int m_iScaleType = 0;
    bool m_bPauseRequested = false;
};
