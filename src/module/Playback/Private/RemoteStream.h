// One recording streamed from where it is stored: the device, the NVR, a PC-NVR, or a
// network store mapped as a local folder.  The media arrive on the SDK's (or the store
// library's) thread and go to the one data callback the owner registered; the owner polls
// GetStreamPos() to learn when everything was sent.  The stream players and the downloader
// each own one.
//
// Threads: the owner's thread starts, stops, controls and polls; the stream takes no lock of
// its own.  Once Stop() has returned no data callback runs or will run.
// Errors (main module 3): sub module 1 with the SDK's error number for a refused request,
// sub module 2 with the store library's number when a store stream fails to open; (3, 0, 0)
// for a speed change with no open stream; (3, 0, 8) for a start by name of a kind that has no
// device file.
#pragma once

#include "module/Playback/PlaybackFile.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/Observable.h"
#include "platform/DOD/DOD.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Dizid
{

// No operation of this program notifies a remote stream's observers; the class exists so that
// one could.  A notification holds m_mutex (recursive) for its whole length so that GetState()
// answers the notice being delivered; that is safe because nothing else takes it: observers may
// read GetState() on the notifying thread but must not wait for another thread that reads it.
class CObservableRemoteStream : public CObservable
{
public:
    using StateType = int;

    virtual void NotifyObservers(StateType state);
    StateType GetState() const;

protected:
    CObservableRemoteStream();
    ~CObservableRemoteStream() override;

private:
    mutable DOD_Mutex m_mutex;
    StateType m_state = 0;
};

// The device that a PC-NVR recorded, named for a playback through that PC-NVR.
struct NVRParamEx
{
    uint16_t m_wPort = 0;
    std::string m_strAddress;
    std::string m_strIdentifier;
};

class CRemoteStream : public CObservableRemoteStream, public CBaseErrorCode, private CNoncopyable
{
public:
    // Data types: 1 the 40-byte stream header, 2 stream data.
    using DataCallBack = void (*)(int handle, unsigned int dataType, unsigned char* buffer,
                                  unsigned int length, void* userData);
    enum StreamPos
    {
        StreamPosDone = 100,
        StreamPosBroken = 200,
    };

    CRemoteStream();
    // Releases the record without stopping: owners stop first.
    ~CRemoteStream() override;

    // Used by every later start.
    void SetCallBack(DataCallBack callback, void* userData);

    // Streams the record's span from the device (or NVR) of lUserID, channel.  A network-store
    // record is read from its share when the share can be mapped, else from the device.  A
    // motion hit (kind 6) cannot be streamed: false, error code unchanged.
    bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int lUserID, unsigned int channel);
    // Streams the record's span through the PC-NVR of lUserID; param names the recorded device.
    bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int lUserID, unsigned int channel,
                     const NVRParamEx& param);
    // Streams a device file by its name.
    bool StartByFileName(const std::shared_ptr<CPlaybackFile>& file, int lUserID);
    // Nothing when stopped.
    void Stop();
    // Holds (DEZ_PLAYPAUSE) or resumes (DEZ_PLAYRESTART) the sending; false when stopped.
    bool Pause(bool pause);
    // 0..99 while sending, 100 everything sent, 200 the stream broke; 0 when stopped.
    int GetStreamPos() const;
    // Transfer speed in kbit/s, 0 as fast as the link allows.
    bool SetStreamSpeed(unsigned int speed);
    // Playback speed step (-4..4, 0 normal) so that the device (or the store library) sends at
    // the pace shown.  The step is kept: every later start applies it.  With no open stream
    // only that; false for a step out of range or a refused command.
    bool SetPlaySpeedStep(int step);

    // The open playback handle, -1 when stopped (read to insert a record label).
    int GetPlayHandle() const { return m_lPlayHandle; }
    const std::shared_ptr<CPlaybackFile>& GetPlayFile() const { return m_pPlayFile; }

    // The store library's data callback; user is the remote stream.
    static void NasCallBack(int handle, unsigned int dataType, unsigned char* buffer, unsigned int length,
                            void* user);

private:
    // A network-store record read from its mapped share (not from the device).
    bool IsStoreStream() const;
    // Holds file when a handle is open.
    bool Keep(const std::shared_ptr<CPlaybackFile>& file);
    void StartDevice(const CPlaybackFile& file, int lUserID, unsigned int channel, bool nasFallback);
    void StartNas(const CPlaybackFile& file, int lUserID, unsigned int channel);
    // Routes the data and starts sending; a refused step closes the handle.
    bool StartSending(int handle);
    bool SendSpeedSteps(int from, int to);

    int m_lPlayHandle = -1;
    std::shared_ptr<CPlaybackFile> m_pPlayFile;
    DataCallBack m_fnDataCallBack = nullptr;
    void* m_pUserData = nullptr;
    bool m_bNASMapped = false;
    int m_iSpeedStep = 0;
};

} // namespace Dizid
