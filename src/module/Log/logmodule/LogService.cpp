#include "module/Log/logmodule/LogService.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace
{
// The runtime's file-open flags for a log file: write, create, empty an older file.
constexpr int kLogFileFlags = DOD_FILE_WRITE | DOD_FILE_CREATE | DOD_FILE_TRUNCATE;
constexpr int kLogFileAttributes = 8192;
constexpr unsigned kEmptyQueuePollMs = 5;
constexpr unsigned kFileIndexWrap = 100;
constexpr std::size_t kWriterBatch = 256;
constexpr const char* kDefaultFolder = "/home/sdklog/";

thread_local bool t_isLogWriter = false;

// Length of the line without its terminating zero and trailing CR/LF: the debug
// output takes one line without a line end.
unsigned TextLengthWithoutLineEnd(const char* text, unsigned length)
{
    unsigned n = length > 0 ? length - 1 : 0;
    while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n'))
        --n;
    return n;
}
} // namespace

LogService::LogService() = default;

LogService::~LogService()
{
    try
    {
        ServiceStop(false);
    }
    catch (...)
    {
    }
}

int LogService::ServiceStart()
{
    DOD_MutexGuard service(m_mutexService);
    if (m_bStarted)
        return 0;
    if (m_bStopped)
        return -2;
    {
        DOD_MutexGuard queue(m_mutexQueue);
        if (!m_pRingBuf)
        {
            m_pRingBuf.reset(new (std::nothrow) char[kRingSize]);
            if (!m_pRingBuf)
                return -1;
            m_pWritePos = m_pRingBuf.get();
            m_nFreeBytes = kRingSize;
            m_queLines.clear();
        }
        m_bQuit = false;
        m_bDiscard = false;
    }
    m_hWriteThread = DOD_Thread_Create(WriteLogProc, this, kWriterStackSize);
    if (m_hWriteThread == nullptr)
        return -1;
    m_bStarted = true;
    return 0;
}

int LogService::ServiceStop(bool wait)
{
    DOD_MutexGuard service(m_mutexService);
    if (!m_bStarted)
        return 0;
    {
        // Under the queue lock, so that a line accepted before the stop is still seen by the writer.
        DOD_MutexGuard queue(m_mutexQueue);
        m_bStarted = false;
        m_bQuit = true;
        m_bDiscard = !wait;
    }
    // Even without waiting for the queued lines the writer is joined: it may still be
    // reading the ring, which is released below.
    if (m_hWriteThread != nullptr)
        DOD_Thread_Wait(m_hWriteThread);
    m_hWriteThread = nullptr;
    {
        DOD_MutexGuard file(m_mutexFile);
        DisableFileTarget();
    }
    DOD_MutexGuard queue(m_mutexQueue);
    m_queLines.clear();
    m_nWrittenLines = m_nQueuedLines;
    m_pRingBuf.reset();
    m_pWritePos = nullptr;
    m_nFreeBytes = 0;
    return 0;
}

int LogService::PushData(const char* text, unsigned length)
{
    if (text == nullptr || length == 0)
        return -6;
    DOD_MutexGuard queue(m_mutexQueue);
    if (!m_bStarted || !m_pRingBuf)
        return -2;
    char* ringEnd = m_pRingBuf.get() + kRingSize;
    const unsigned tail = static_cast<unsigned>(ringEnd - m_pWritePos);
    // A line is stored in one piece; a tail too short for it is skipped and stays
    // reserved with the line until the writer has passed it.
    const bool wrap = tail < length;
    const unsigned reserved = wrap ? length + tail : length;
    if (length > kRingSize || m_nFreeBytes.load() < reserved)
        return -4;
    char* at = wrap ? m_pRingBuf.get() : m_pWritePos;
    try
    {
        m_queLines.push_back(tagLineRecord{at, length, reserved});
    }
    catch (const std::bad_alloc&)
    {
        return -4;
    }
    std::memcpy(at, text, length);
    m_pWritePos = at + length;
    m_nFreeBytes.fetch_sub(reserved);
    ++m_nQueuedLines;
    return 0;
}

void* LogService::WriteLogProc(void* param)
{
    t_isLogWriter = true;
    static_cast<LogService*>(param)->RunWriter();
    return nullptr;
}

void LogService::RunWriter()
{
    std::vector<tagLineRecord> batch;
    batch.reserve(kWriterBatch);
    while (TakeBatch(batch))
    {
        if (batch.empty())
        {
            DOD_Sleep(kEmptyQueuePollMs);
            continue;
        }
        for (const tagLineRecord& record : batch)
        {
            if (m_bDiscard)
                break;
            WriteToTargets(record.pText, record.nLength);
            GiveBack(record);
        }
    }
}

bool LogService::TakeBatch(std::vector<tagLineRecord>& batch)
{
    batch.clear();
    DOD_MutexGuard queue(m_mutexQueue);
    if (m_bQuit && (m_bDiscard || m_queLines.empty()))
        return false;
    while (!m_queLines.empty() && batch.size() < kWriterBatch)
    {
        batch.push_back(m_queLines.front());
        m_queLines.pop_front();
    }
    return true;
}

void LogService::GiveBack(const tagLineRecord& record)
{
    // Without the queue lock: free space only grows here, so a producer's check under
    // the lock stays valid, and the writer takes the lock once per batch, not per line.
    m_nFreeBytes.fetch_add(record.nReserved);
    m_nWrittenLines.fetch_add(1);
}

void LogService::WriteToTargets(const char* text, unsigned length)
{
    if (m_bStdoutTarget)
    {
        std::fwrite(text, 1, length - 1, stdout);
        std::fflush(stdout);
    }
    if (m_bDebugTarget)
        DOD_OutputDebugString(std::string(text, TextLengthWithoutLineEnd(text, length)).c_str());
    if (m_bFileTarget)
        InputDataToFile(text, length - 1);
}

bool LogService::WaitWritten(unsigned timeoutMs)
{
    if (t_isLogWriter)
        return false;
    uint64_t target;
    {
        DOD_MutexGuard queue(m_mutexQueue);
        target = m_nQueuedLines;
    }
    const int64_t deadline = DOD_GetTimeTick64() + timeoutMs;
    for (;;)
    {
        if (!m_bStarted || m_nWrittenLines.load() >= target)
            return true;
        if (DOD_GetTimeTick64() >= deadline)
            return false;
        DOD_Sleep(1);
    }
}

unsigned LogService::FreeBytes()
{
    return m_nFreeBytes.load();
}

unsigned LogService::FileIndex()
{
    DOD_MutexGuard file(m_mutexFile);
    return m_nFileIndex;
}

bool LogService::AnyTargetOn() const
{
    return m_bStdoutTarget || m_bDebugTarget || m_bFileTarget;
}

// ---- file target ----------------------------------------------------------------

int LogService::InputDataToFile(const char* text, unsigned length)
{
    DOD_MutexGuard file(m_mutexFile);
    if (!m_bFileTarget)
        return 0;
    if (m_hFile != DOD_INVALID_FILE)
        FinishFileIfFull(length);
    if (m_hFile == DOD_INVALID_FILE && OpenNextFile() != 0)
        return -8;
    return AppendToFile(text, length);
}

void LogService::FinishFileIfFull(unsigned length)
{
    // The size is kept in memory: only this writer appends to the file it opened empty.
    // An empty file is kept for the line even when the line alone exceeds the limit.
    if (m_nFileSize == 0 || m_nFileSize + length <= m_nMaxFileSize)
        return;
    CloseFile();
    const std::string working = FilePath(true);
    const std::string finished = FilePath(false);
    if (DOD_RenameFile(working.c_str(), finished.c_str()) != 0)
        DOD_OutputDebug("LogService RenameFile[%s] failed", working.c_str());
    m_nFileIndex = m_bWrapIndex ? (m_nFileIndex + 1) % kFileIndexWrap : m_nFileIndex + 1;
}

int LogService::OpenNextFile()
{
    const std::string finished = FilePath(false);
    if (DOD_AccessFile(finished.c_str(), 0) == 0)
        DOD_DeleteFile(finished.c_str());
    const std::string working = FilePath(true);
    m_hFile = DOD_OpenFile(working.c_str(), kLogFileFlags, kLogFileAttributes);
    m_nFileSize = 0;
    if (m_hFile == DOD_INVALID_FILE)
    {
        ReportFileFault("OpenFile", working);
        return -8;
    }
    return 0;
}

int LogService::AppendToFile(const char* text, unsigned length)
{
    if (DOD_WriteFile(m_hFile, text, length, nullptr) != 0)
    {
        ReportFileFault("WriteFile", FilePath(true));
        return -8;
    }
    m_nFileSize += length;
    m_bFileFaultReported = false;
    return 0;
}

void LogService::ReportFileFault(const char* what, const std::string& path)
{
    // Once per failure streak: a missing or read-only folder must not flood the debug output.
    if (m_bFileFaultReported)
        return;
    m_bFileFaultReported = true;
    DOD_OutputDebug("LogService %s[%s] failed", what, path.c_str());
}

std::string LogService::FilePath(bool working) const
{
    return std::string(m_szLogDir) + "ClientLog_" + std::to_string(m_nFileIndex + 1) +
           (working ? "_W.log" : ".log");
}

void LogService::CloseFile()
{
    if (m_hFile != DOD_INVALID_FILE)
        DOD_CloseFile(m_hFile);
    m_hFile = DOD_INVALID_FILE;
}

int LogService::StartWriteFile(const char* folder, unsigned maxSize)
{
    if (folder == nullptr)
        folder = kDefaultFolder;
    const size_t length = std::strlen(folder);
    if (length > kMaxFolderLength)
    {
        DOD_OutputDebug("LogService folder of %zu characters refused", length);
        return -6;
    }
    // A file open in an earlier folder would otherwise be renamed into the new one.
    CloseFile();
    std::memcpy(m_szLogDir, folder, length + 1);
    for (char* c = m_szLogDir; *c != '\0'; ++c)
        if (*c == '\\')
            *c = '/';
    if (length == 0 || m_szLogDir[length - 1] != '/')
        std::strcat(m_szLogDir, "/");
    m_nMaxFileSize = maxSize != 0 ? maxSize : kDefaultMaxFileSize;
    m_bFileFaultReported = false;
    if (DOD_MakeDir(m_szLogDir) != 0)
        ReportFileFault("MakeDir", m_szLogDir);
    m_bFileTarget = true;
    return 0;
}

int LogService::StopWriteFile()
{
    if (!m_bFileTarget)
        return 0;
    m_bFileTarget = false;
    CloseFile();
    m_nMaxFileSize = 0;
    m_szLogDir[0] = '\0';
    return 0;
}

void LogService::DisableFileTarget()
{
    StopWriteFile();
    m_bWrapIndex = true;
}

int LogService::SwitchFileService(bool on, const char* folder, unsigned maxSize, bool wrap)
{
    DOD_MutexGuard file(m_mutexFile);
    if (!on)
    {
        DisableFileTarget();
        return 0;
    }
    int result = StartWriteFile(folder, maxSize);
    m_bWrapIndex = wrap;
    return result;
}
