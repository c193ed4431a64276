// The file probe on the player library: a port of its own in file mode,
// playing without a window; the picture comes from the display callback.
//
// Threads: as CMediaFileProbe; the display callback runs on the player's
// display thread and meets Snapshot() under m_mutex.  The port is stopped
// before the object goes, so no callback reaches a destroyed probe.
#pragma once

#include "module/Playback/Private/MediaFileProbe.h"

#include <condition_variable>
#include <mutex>

namespace Dizid
{

class CVudoveFileProbe : public CMediaFileProbe
{
public:
    CVudoveFileProbe();
    ~CVudoveFileProbe() override;
    CVudoveFileProbe(const CVudoveFileProbe&) = delete;
    CVudoveFileProbe& operator=(const CVudoveFileProbe&) = delete;

    bool StartPlay(const std::string& path) override;
    time_t GetFileBeginTime() const override { return m_tBegin; }
    time_t GetFileEndTime() const override { return m_tEnd; }
    bool Snapshot(const std::string& jpegPath) override;
    void StopPlay() override;

private:
    static void DisplayCallback(int port, char* picture, int size, int width, int height, int stamp, int type,
                                int reserved);
    void TakePicture(char* picture, int size, int width, int height, int type);

    int m_nPort = -1;
    bool m_bOpen = false;
    bool m_bPlaying = false;
    time_t m_tBegin = -1;
    time_t m_tEnd = -1;

    std::mutex m_mutex; // the capture request below, shared with the display thread
    std::condition_variable m_captured;
    bool m_bCaptureRequested = false;
    bool m_bCaptureOK = false;
    std::string m_strCapturePath;
};

} // namespace Dizid
