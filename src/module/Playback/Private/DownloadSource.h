// What the downloader needs of its stream source: by default the remote stream (CRemoteStream);
// tests hand in fakes.
//
// Threads: the data callback runs on the source's thread; everything else is called by the
// downloader under its own lock.  Errors: the source's last error code.
#pragma once

#include "module/Public/Observable.h" // the remote stream derives from it

#include "module/Playback/Private/RemoteStream.h"

#include <cstdint>
#include <memory>

namespace Dizid
{

class CDownloadSource
{
public:
    virtual ~CDownloadSource() = default;

    virtual void SetCallBack(CRemoteStream::DataCallBack callback, void* userData) = 0;
    virtual bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int lUserID,
                             unsigned int channel) = 0;
    virtual bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int lUserID, unsigned int channel,
                             const NVRParamEx& param) = 0;
    // Once it returned no data callback runs or will run.
    virtual void Stop() = 0;
    // 0..99 while sending, 100 everything sent, 200 the stream broke.
    virtual int GetStreamPos() const = 0;
    // kbit/s, 0 as fast as the link allows.
    virtual bool SetStreamSpeed(unsigned int speed) = 0;
    virtual int GetPlayHandle() const = 0;
    virtual uint64_t GetLastErrorCode() const = 0;

    // The remote stream.
    static std::unique_ptr<CDownloadSource> CreateRemote();
};

} // namespace Dizid
