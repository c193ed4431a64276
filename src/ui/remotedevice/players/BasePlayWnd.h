// The stand-alone player of one local ".mp4" (a clip or a downloaded file) over the local playback
// engine.  Opened from the title bar (stand-alone: it chooses files itself and takes drops), the
// local log pages and the clip browser.
//
// Threads: UI thread.  Update() runs on the notifying thread: states 1-11 come from the window's own
// calls on the UI thread; the end of file (12) comes from the player's thread and only emits
// SignalFilePlayEnd (queued).
#pragma once

#include "module/Playback/PlaybackLocal.h"
#include "module/Public/ClientCodes.h"
#include "ui/remotedevice/players/PlayerWndBase.h"

#include <string>

class CBasePlayWnd : public CPlayerWndBase
{
    Q_OBJECT
public:
    static constexpr size_t kMaxPathBytes = 255;

    CBasePlayWnd(QWidget* parent, bool standAlone);
    ~CBasePlayWnd() override;

    // Keeps a path of 1 to 255 bytes (locale codec); a longer one is refused with a notice.
    void SetPlayFileName(const std::string& path);
    void SetPlayFileNameQStr(const QString& path);
    const std::string& PlayFileName() const { return m_strFileName; }

    void Update() override;
    Dizid::CPlaybackLocal& Engine() { return m_playbackLocal; }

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
    bool IsFilePlaying() const override { return m_playbackLocal.IsPlaying(); }
    bool SetRegion(float left, float top, float right, float bottom) override;
    unsigned short Volume() const override { return m_playbackLocal.GetVolume(); }
    bool OpenEngineSound() override { return m_playbackLocal.OpenSound(); }
    void CloseEngineSound() override { m_playbackLocal.CloseSound(); }
    void SetEngineVolume(unsigned short volume) override { m_playbackLocal.SetVolume(volume); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnStopPlay();
    void OnSnapshot();
    void OnTimer();
    void SliderChanged(int position);
    void OpenFile();
    void OnStateStopPlayEvent();
    void OnEngineState(int state);

private:
    void ConnectControls();
    void ShowPlayedTime();
    void WriteLog(Dizid::OpLog::Code type, const QString& text);
    bool AcceptsDrag(const class QMimeData* data) const;

    Dizid::CPlaybackLocal m_playbackLocal;
    std::string m_strFileName;
    bool m_bStandAlone;
};
