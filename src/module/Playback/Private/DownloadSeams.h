// What the downloader needs of its stream source and of its file writer, as two small
// interfaces: the downloader owns one of each.  By default they are the remote stream
// (CRemoteStream) and the resuming file writer (CStorageStreamEx); tests hand in fakes.
//
// Threads: as the wrapped classes (the source's data callback runs on the source's thread and
// calls the writer there; everything else is called by the downloader under its own lock).
// Errors: the source's and the writer's last error codes; the writer throws
// CStorageException when a write fails.
#pragma once

#include "module/Playback/Private/RemoteStream.h"

#include <cstdint>
#include <memory>
#include <string>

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

class CDownloadWriter
{
public:
    virtual ~CDownloadWriter() = default;

    // Always resuming: a new path starts empty, a partial file is continued after its last
    // packet.  False with the writer's error when the file cannot be opened.
    virtual bool StartStorage(const std::string& path) = 0;
    // Bytes taken into the file (0 for data before the resume point).  Throws
    // CStorageException when the write fails.
    virtual unsigned int InputData(const unsigned char* data, unsigned int length) = 0;
    // Closes the file under its name; nothing when none is open.
    virtual void StopStorage() = 0;
    // Bytes in the open (or last) file, a resumed file's kept part included.
    virtual uint64_t GetWritten() const = 0;
    virtual uint64_t GetLastErrorCode() const = 0;

    // The resuming stream file writer.
    static std::unique_ptr<CDownloadWriter> CreateStorage();
};

} // namespace Dizid
