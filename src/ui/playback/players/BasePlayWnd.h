// The stand-alone player of one local ".mp4" (a clip or a downloaded file): transport, speed
// ladder, position slider, snapshot, sound, digital zoom and the CIF / 4CIF sizes.  Opened from
// the title bar (stand-alone: it chooses files itself), the local log pages and the clip browser.
//
// Threads: UI thread.  Update() runs on the notifying thread: the engine's states 1-11 come from
// the window's own calls on the UI thread; the end of file (12) comes from the player's thread
// and only emits SignalFilePlayEnd (queued).  DrawFun runs on the display path for each picture.
#pragma once

#include "module/Playback/PlaybackLocal.h"
#include "module/Public/Observer.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QTime>

#include <atomic>
#include <memory>
#include <string>

class QTimer;
class QToolButton;

namespace DizidUiForMac
{
class Ui_CBasePlayWndClass;
} // namespace DizidUiForMac

namespace qDizid
{
class CVideoSurface;
} // namespace qDizid

class CBasePlayWnd : public CBaseDialog, public Dizid::CObserver
{
    Q_OBJECT
public:
    enum PlayWndSizeLevel
    {
        SizeCIF = 0,
        Size4CIF = 1
    };
    static constexpr size_t kMaxPathBytes = 255;

    CBasePlayWnd(QWidget* parent, bool standAlone);
    ~CBasePlayWnd() override;

    // Keeps a path of 1 to 255 bytes (locale codec); anything else is refused with a notice.
    void SetPlayFileName(const std::string& path);
    void SetPlayFileNameQStr(const QString& path);
    const std::string& PlayFileName() const { return m_strFileName; }
    void AdjustPlayWndSize(PlayWndSizeLevel level);
    // "X1", "X2".. "X8", "X1/2".. "X1/8" for a speed level -3..3.
    static QString SpeedText(int level);
    static void DrawFun(int port, void* dc, int user);

    void Update() override;

    // For tests and the openers.
    Dizid::CPlaybackLocal& Engine() { return m_playbackLocal; }
    QToolButton* Button(const char* name) const;
    QString StateText() const;
    QString SpeedLabelText() const;
    int SliderValue() const;
    bool IsZoomEnabled() const { return m_bZoomEnabled.load(); }

    int m_iDeviceLSH = -1;
    int m_iChannelLSH = -1;
    int m_iGroupLSH = -1;
    int m_iStreamLSH = -1;

public slots:
    // -1 without a file; else starts it and returns 0 (a failure is a notice).
    int OnStartPlay();

signals:
    void StateStopPlaySignal();
    void SignalFilePlayEnd();
    void SignalEngineState(int state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnStopPlay();
    void OnSlow();
    void OnFast();
    void OnFrame();
    void OnNormal();
    void OnPause();
    void OnSnapshot();
    void OnEnableZoom();
    void OnTimer();
    void OnMousePressSlider(int position);
    void SliderChanged(int position);
    void OpenFile();
    void OnStateStopPlayEvent();
    void OnCifBtnClicked();
    void On4CifBtnClicked();
    void OnVolumeChanged(int value);
    void OnOpenVoiceClicked(bool open);
    void OnCloseVoiceClicked(bool close);
    void OnEngineState(int state);

private:
    void ConnectControls();
    void SetImages(QToolButton* button, const QString& normal, const QString& hover);
    void PlayingLook();
    void PausedLook();
    void ShowTime();
    void WriteLog(int type, const QString& text);
    void ZoomOff();
    bool AcceptsDrag(const class QMimeData* data) const;
    void OnStarted();
    void ShowSound(bool open);

    std::unique_ptr<DizidUiForMac::Ui_CBasePlayWndClass> ui;
    Dizid::CPlaybackLocal m_playbackLocal;
    qDizid::CVideoSurface* m_pSurface = nullptr;
    std::string m_strFileName;
    QTimer* m_pTimer = nullptr;
    int m_bSliderPressed = 0;
    QTime m_tmTotal;
    std::atomic<bool> m_bZoomEnabled{false};
    bool m_bStandAlone;
    int m_iDrawId = 0;
};
