// Writes a stream to one local file: creates it, appends data, and on closing
// can give it its final name, replacing a file of that name.
//
// Threads: no lock; each writer belongs to one owner, which calls it from one
// thread at a time.  Errors: an open failure sets (3, 0, 17) and returns
// false; a failed write or rename throws CStorageException after logging;
// close and delete failures are only logged.
#pragma once

#include "module/Public/BaseErrorCode.h"

#include <cstdint>
#include <string>

namespace Dizid
{

class CStorageStream : public CBaseErrorCode
{
public:
    static const unsigned int s_nOpenFileFailed = 17;

    CStorageStream();
    // Closes the file under the name it was written with.
    ~CStorageStream();
    CStorageStream(const CStorageStream&) = delete;
    CStorageStream& operator=(const CStorageStream&) = delete;

    // Creates (or empties) the file for writing; an open file is closed first.
    bool StartStorage(const std::string& path);

    // -1 without writing when no file is open; else the runtime's write result
    // (0).  Throws CStorageException when the write fails.
    int InputData(const unsigned char* data, unsigned int length);

    // Closes the file; with a new name other than its own, the file takes that
    // name, replacing a file of that name (throws CStorageException when the
    // rename fails).  Nothing when no file is open.
    void StopStorage(const std::string& newPath);

    bool IsOpen() const { return m_hFile != -1; }
    const std::string& GetPath() const { return m_strPath; }
    // Bytes in the file: written since it was opened (for a resumed file, what
    // it kept plus what was written since).
    std::uint64_t GetWritten() const { return m_nWritten; }

protected:
    void CloseFile();

    int m_hFile = -1;
    std::string m_strPath;
    std::uint64_t m_nWritten = 0;
};

} // namespace Dizid
