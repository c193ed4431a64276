// Watches the picture times of a download: a device that goes on sending past the end of the
// asked span is told apart from one that simply sends a large record.
//
// Threads: Start and Input on the source's data thread, Stop while no data callback runs.
#pragma once

#include <cstdint>

namespace Dizid
{

class CDownloadSpanGuard
{
public:
    CDownloadSpanGuard() = default;
    CDownloadSpanGuard(const CDownloadSpanGuard&) = delete;
    CDownloadSpanGuard& operator=(const CDownloadSpanGuard&) = delete;
    ~CDownloadSpanGuard();

    // Starts over with a stream header (40 bytes) for pictures that may run up to lastSecond
    // (calendar seconds).  Without a parser handle the guard stays quiet: nothing is passed.
    void Start(const unsigned char* header, int64_t lastSecond);
    // Takes the next data; true once a picture later than the last second was seen.
    bool Input(const unsigned char* data, unsigned int length);
    void Stop();

private:
    int m_handle = -1;
    int64_t m_lastUs = 0;
    bool m_bPassed = false;
};

} // namespace Dizid
