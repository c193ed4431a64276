// What the downloader needs of its file writer: by default the resuming stream file writer
// (CStorageStreamEx); tests hand in fakes.
//
// Threads: the data callback writes on the source's thread; the downloader opens and closes the
// file while no callback runs.  Errors: the writer's last error code; a failed write throws
// CStorageException.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Dizid
{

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
