// What a stream player or the downloader needs of its remote stream (CRemoteStream in the
// program; tests put a scripted source in its place).  Same contract as CRemoteStream: the owner
// starts, stops, controls and polls from its own threads (one at a time); media arrive on the
// source's thread through the one data callback; once Stop() has returned no callback runs or
// will run.
#pragma once

#include "module/Playback/Private/RemoteStream.h"

#include <cstdint>
#include <memory>

namespace Dizid
{

class CStreamSource
{
public:
    virtual ~CStreamSource() = default;

    virtual void SetCallBack(CRemoteStream::DataCallBack callback, void* userData) = 0;
    virtual bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int lUserID,
                             unsigned int channel) = 0;
    virtual bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int lUserID, unsigned int channel,
                             const NVRParamEx& param) = 0;
    virtual void Stop() = 0;
    virtual bool Pause(bool pause) = 0;
    // 0..99 sending, 100 all sent, 200 broken, 0 stopped.
    virtual int GetStreamPos() const = 0;
    virtual bool SetPlaySpeedStep(int step) = 0;
    // Transfer speed in kbit/s, 0 as fast as the link allows (downloads).
    virtual bool SetStreamSpeed(unsigned int speed) = 0;
    virtual int GetPlayHandle() const = 0;
    virtual uint64_t GetLastErrorCode() const = 0;

    // The remote stream of the program.
    static std::unique_ptr<CStreamSource> MakeRemote();
};

} // namespace Dizid
