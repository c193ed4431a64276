// The player of one recording file that lies on a device (a row of a device record-file search),
// fetched and played by a stream player; the twin of the local file player, without snapshot,
// file choice or drops.
//
// Threads: UI thread.  Update() runs on the notifying thread; a state from another thread (next
// file, end of list, exception, sound) is handed to the UI thread queued.
#pragma once

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/Playback/StreamPlayer.h"
#include "module/Public/ClientCodes.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/remotedevice/players/PlayerWndBase.h"

#include <memory>
#include <string>

namespace Dizid
{
class CSimplePlaybackFile;
} // namespace Dizid

class CRemotePlayWnd : public CPlayerWndBase
{
    Q_OBJECT
public:
    explicit CRemotePlayWnd(QWidget* parent = nullptr);
    ~CRemotePlayWnd() override;

    // False while a file plays; else the engine's answer to the new parameters.
    bool SetParams(int loginId, const std::string& name, unsigned int deviceLSH, unsigned int channelLSH,
                   unsigned int channelNo);
    // False while a file plays, for a start not before the stop or a start that cannot be converted.
    bool SetPlaybackFile(const DEZ_FINDDATA_V30& record);
    // Slider and time label from the time on screen.
    void SetWndPlayedTime(bool slider, bool label);
    int Duration() const { return m_iDuration; }
    bool IsPlaying() const { return m_streamPlayer.IsPlayback(); }

    void Update() override;

public slots:
    int OnStartPlay();
    int OnStopPlay();

signals:
    void SignalStateStopPlay();
    void SignalFilePlayEnd();
    void SignalStateOpenSound();
    void SignalStateCloseSound();
    void SignalEngineState(int state);

protected:
    bool IsFilePlaying() const override { return IsPlaying(); }
    bool SetRegion(float left, float top, float right, float bottom) override;
    unsigned short Volume() const override;
    bool OpenEngineSound() override;
    void CloseEngineSound() override;
    void SetEngineVolume(unsigned short volume) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnTimer();
    void OnSliderChanged(int position);
    void OnEngineState(int state);

private:
    // The stream player with its port's sound within reach.
    class CFilePlayer : public Dizid::CStreamPlayer
    {
    public:
        CFilePlayer() : CStreamPlayer(false) {}
        Dizid::CPlayStream& Port() { return m_player; }
        const Dizid::CPlayStream& Port() const { return m_player; }
    };

    void WriteLog(Dizid::OpLog::Code type, const QString& text);

    CFilePlayer m_streamPlayer;
    std::string m_strName;
    unsigned int m_uDeviceLSH = Dizid::INVALID_LSH;
    unsigned int m_uChannelLSH = Dizid::INVALID_LSH;
    unsigned int m_uChannelNo = 0xFFFFFFFFu;
    std::shared_ptr<Dizid::CSimplePlaybackFile> m_spPlaybackFile;
    int m_iDuration = 0;
};
