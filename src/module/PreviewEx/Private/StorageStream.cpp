#include "module/PreviewEx/Private/StorageStream.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/PreviewEx/Private/StorageException.h"
#include "module/Public/ErrorMgr.h"
#include "platform/DOD/DOD.h"

namespace Dizid
{
namespace
{
const int kCreateFlags = DOD_FILE_WRITE | DOD_FILE_CREATE | DOD_FILE_TRUNCATE; // 22
const int kFilePermissions = 8192;
} // namespace

CStorageStream::CStorageStream() = default;

CStorageStream::~CStorageStream()
{
    try
    {
        StopStorage(std::string());
    }
    catch (const CStorageException&)
    {
        // No rename is asked for here; nothing can be thrown, and nothing may leave a destructor.
    }
}

bool CStorageStream::StartStorage(const std::string& path)
{
    StopStorage(std::string());
    m_hFile = DOD_OpenFile(path.c_str(), kCreateFlags, kFilePermissions);
    if (m_hFile == -1)
    {
        SetLastErrorCode(
            CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, CErrorMgr::SubOwn, s_nOpenFileFailed));
        DIZID_LOG_ERR("[qa][CStorageStream::StartStorage]Filed to DOD_OpenFile, dod error code: [%d].",
                      DOD_GetLastError());
        return false;
    }
    m_strPath = path;
    m_nWritten = 0;
    return true;
}

int CStorageStream::InputData(const unsigned char* data, unsigned int length)
{
    if (m_hFile == -1)
        return -1;
    unsigned int written = 0;
    const int result = DOD_WriteFile(m_hFile, data, length, &written);
    if (result == -1)
    {
        DIZID_LOG_ERR("[qa][CStorageStream::InputData]Filed to DOD_WriteFile, dod error code: [%d].",
                      DOD_GetLastError());
        throw CStorageException();
    }
    m_nWritten += length;
    return result;
}

void CStorageStream::CloseFile()
{
    if (m_hFile == -1)
        return;
    DOD_CloseFile(m_hFile);
    m_hFile = -1;
}

void CStorageStream::StopStorage(const std::string& newPath)
{
    if (m_hFile == -1)
        return;
    CloseFile();
    if (newPath.empty() || newPath == m_strPath)
        return;
    if (DOD_DeleteFile(newPath.c_str()) == -1)
        DIZID_LOG_ERR("[qa][CStorageStream::StopStorage]Filed to DOD_DeleteFile, dod error code: [%d].",
                      DOD_GetLastError());
    if (DOD_RenameFile(m_strPath.c_str(), newPath.c_str()) == -1)
    {
        DIZID_LOG_ERR("[qa][CStorageStream::StopStorage]Filed to DOD_RenameFile, dod error code: [%d].",
                      DOD_GetLastError());
        throw CStorageException();
    }
}

} // namespace Dizid
