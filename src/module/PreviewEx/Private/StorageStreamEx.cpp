#include "module/PreviewEx/Private/StorageStreamEx.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Public/ErrorMgr.h"
#include "platform/DOD/DOD.h"
#include "platform/StreamParse/StreamParse.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace Dizid
{
namespace
{
const int kResumeFlags = DOD_FILE_READ | DOD_FILE_WRITE | DOD_FILE_CREATE | DOD_FILE_APPEND; // 15
const int kFilePermissions = 8192;
const unsigned int kHeaderSize = 40;
const unsigned int kTailSize = 1024 * 1024;

bool CarriesNoPosition(const tagStreamParsePacket& packet)
{
    return packet.nType == STREAMPARSE_PACKET_NONE || packet.nType == STREAMPARSE_PACKET_OTHER;
}
} // namespace

CStorageStreamEx::CStorageStreamEx() = default;

CStorageStreamEx::~CStorageStreamEx()
{
    CloseAnalysis();
}

void CStorageStreamEx::CloseAnalysis()
{
    if (m_nAnalyzeHandle == -1)
        return;
    StreamParseClose(m_nAnalyzeHandle);
    m_nAnalyzeHandle = -1;
}

bool CStorageStreamEx::StartStorage(const std::string& path, bool resume)
{
    if (!resume)
    {
        CloseAnalysis();
        return CStorageStream::StartStorage(path);
    }
    return StartResume(path);
}

void CStorageStreamEx::FailOpen()
{
    SetLastErrorCode(
        CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, CErrorMgr::SubOwn, s_nOpenFileFailed));
    CloseFile();
}

bool CStorageStreamEx::StartResume(const std::string& path)
{
    CloseAnalysis();
    CStorageStream::StopStorage(std::string());
    m_nLastKeyValue = m_nLastValue = 0;
    m_bResumeAnyFrame = false;
    m_hFile = DOD_OpenFile(path.c_str(), kResumeFlags, kFilePermissions);
    if (m_hFile == -1)
    {
        DIZID_LOG_ERR("[qa][CStorageStreamEx::StartStorage]Filed to DOD_OpenFile, dod error code: [%d].",
                      DOD_GetLastError());
        FailOpen();
        return false;
    }
    uint64_t size = 0;
    if (DOD_FileStat(m_hFile, &size) != 0)
    {
        DIZID_LOG_ERR("[qa][CStorageStreamEx::StartStorage]Filed to DOD_FileStat, dod error code: [%d].",
                      DOD_GetLastError());
        FailOpen();
        return false;
    }
    if (DOD_FileSeek(m_hFile, 0, DOD_SEEK_SET, nullptr) != 0)
        DIZID_LOG_ERR("[qa][CStorageStreamEx::StartStorage]Filed to DOD_FileSeek, dod error code: [%d].",
                      DOD_GetLastError());

    std::uint64_t kept = size;
    unsigned char header[kHeaderSize] = {};
    if (size > 0 && ReadUpTo(header, kHeaderSize) == kHeaderSize)
    {
        tagResumePoint point;
        if (!AnalyseTail(size, header, point))
        {
            CloseFile();
            return false;
        }
        if (point.found)
        {
            if (!CutFile(path, point.cut) || !OpenResumeSearch(header))
            {
                FailOpen();
                return false;
            }
            kept = point.cut;
            m_nLastValue = point.lastValue;
            m_nLastKeyValue = point.lastKeyValue;
            m_bResumeAnyFrame = point.anyFrame;
        }
    }
    m_strPath = path;
    m_nWritten = kept;
    return true;
}

// Reads until size bytes came or the file ends; only what was read counts.
unsigned int CStorageStreamEx::ReadUpTo(unsigned char* buffer, unsigned int size)
{
    unsigned int total = 0;
    while (total < size)
    {
        unsigned int read = 0;
        if (DOD_ReadFile(m_hFile, buffer + total, size - total, &read) != 0)
        {
            DIZID_LOG_ERR("[qa][CStorageStreamEx::StartStorage]Filed to DOD_ReadFile, dod error code: [%d].",
                          DOD_GetLastError());
            break;
        }
        if (read == 0)
            break;
        total += read;
    }
    return total;
}

// The last complete video packet in the file's last 1 MiB.  A packet is only
// known complete once the next one began (or its length was written), so a
// packet cut short at the end of the file never counts.
bool CStorageStreamEx::AnalyseTail(std::uint64_t size, const unsigned char* header, tagResumePoint& point)
{
    const int handle = StreamParseGetSafeHandle();
    if (handle == -1)
    {
        DIZID_LOG_ERR("[qa][CStorageStreamEx::StartStorage]Filed to StreamParseGetSafeHandle");
        SetLastErrorCode(
            CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, CErrorMgr::SubOwn, s_nNoAnalysisHandle));
        return false;
    }
    if (StreamParseOpenStreamEx(handle, header) == 0)
        DIZID_LOG_ERR("[qa][CStorageStreamEx::StartStorage]Filed to StreamParseOpenStreamEx");
    const std::uint64_t start = size > kTailSize ? size - kTailSize : 0;
    if (DOD_FileSeek(m_hFile, static_cast<int64_t>(start), DOD_SEEK_SET, nullptr) != 0)
        DIZID_LOG_ERR("[qa][CStorageStreamEx::StartStorage]Filed to DOD_FileSeek, dod error code: [%d].",
                      DOD_GetLastError());
    std::vector<unsigned char> tail(kTailSize);
    const unsigned int read = ReadUpTo(tail.data(), kTailSize);
    if (read > 0 && StreamParseInputData(handle, tail.data(), read) == 0)
        DIZID_LOG_ERR("[qa][CStorageStreamEx::StartStorage]Filed to StreamParseInputData");

    bool headerAtStart = false;
    tagStreamParsePacket packet;
    while (StreamParseGetPacketEx(handle, &packet) == 0)
    {
        const std::uint64_t offset = start + static_cast<std::uint64_t>(packet.llOffset);
        if (offset == 0 && packet.nType == STREAMPARSE_PACKET_NONE && packet.nSize == kHeaderSize)
            headerAtStart = true;
        if (CarriesNoPosition(packet))
            continue;
        point.found = true;
        point.cut = offset;
        point.lastValue = packet.nOrder;
        if (packet.nType == STREAMPARSE_PACKET_KEY)
            point.lastKeyValue = packet.nOrder;
    }
    StreamParseClose(handle);
    if (!point.found && headerAtStart)
    {
        // Nothing but the header is whole: keep it and take the frames from the first one on.
        point.found = true;
        point.cut = kHeaderSize;
        point.anyFrame = true;
    }
    return true;
}

// A fresh analyser for the incoming data: they start with their own header and
// have nothing to do with the partial packet the file ended with.
bool CStorageStreamEx::OpenResumeSearch(const unsigned char* header)
{
    m_nAnalyzeHandle = StreamParseGetSafeHandle();
    if (m_nAnalyzeHandle == -1)
    {
        DIZID_LOG_ERR("[qa][CStorageStreamEx::StartStorage]Filed to StreamParseGetSafeHandle");
        return false;
    }
    if (StreamParseOpenStreamEx(m_nAnalyzeHandle, header) == 0)
        DIZID_LOG_ERR("[qa][CStorageStreamEx::StartStorage]Filed to StreamParseOpenStreamEx");
    return true;
}

bool CStorageStreamEx::CutFile(const std::string& path, std::uint64_t size)
{
    std::error_code error;
    std::filesystem::resize_file(path, size, error);
    if (error)
    {
        DIZID_LOG_ERR("[qa][CStorageStreamEx::StartStorage]Failed to cut the file at %llu: %s",
                      static_cast<unsigned long long>(size), error.message().c_str());
        CloseAnalysis();
        return false;
    }
    return true;
}

unsigned int CStorageStreamEx::InputData(const unsigned char* data, unsigned int length)
{
    if (m_nAnalyzeHandle == -1)
    {
        CStorageStream::InputData(data, length);
        return length;
    }
    if (StreamParseInputData(m_nAnalyzeHandle, data, length) == 0)
    {
        DIZID_LOG_ERR(
            "[qa][CStorageStreamEx::InputData]Failed to StreamParseInputData, resume point given up");
        CloseAnalysis();
        CStorageStream::InputData(data, length);
        return length;
    }
    tagStreamParsePacket packet;
    while (StreamParseGetPacketEx(m_nAnalyzeHandle, &packet) == 0)
    {
        if (CarriesNoPosition(packet) ||
            (!m_bResumeAnyFrame && StreamParseOrderBefore(packet.nOrder, m_nLastValue) != 0))
            continue;
        const unsigned char* tail = nullptr;
        unsigned int tailLength = 0;
        if (StreamParseGetTail(m_nAnalyzeHandle, &tail, &tailLength) == 0)
            continue;
        CStorageStream::InputData(tail, tailLength);
        CloseAnalysis();
        return tailLength;
    }
    return 0;
}

void CStorageStreamEx::StopStorage(const std::string& newPath)
{
    CloseAnalysis();
    CStorageStream::StopStorage(newPath);
}

} // namespace Dizid
