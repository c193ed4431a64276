#include "platform/RecStore/SpaceWatcher.h"

#include "platform/HostKit/HostKit.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace RecStore
{
namespace
{
// A path that resolves to a regular file inside folder (no link leads out of it).
bool IsOwnRegularFile(const std::string& folder, const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)))
        return false;
    const std::string root = std::filesystem::canonical(folder, error).string() + "/";
    if (error)
        return false;
    const std::string resolved = std::filesystem::canonical(path, error).string();
    return !error && resolved.compare(0, root.size(), root) == 0;
}
} // namespace

CSpaceWatcher::CSpaceWatcher(const tagStoreConfig& config, std::vector<std::unique_ptr<CStoreIndex>>& indexes)
    : m_config(config), m_indexes(indexes), m_full(new std::atomic<bool>[config.folders.size()])
{
    for (std::size_t i = 0; i < m_config.folders.size(); ++i)
        m_full[i] = false;
}

CSpaceWatcher::~CSpaceWatcher()
{
    Stop();
}

bool CSpaceWatcher::Start(MessageList& initial)
{
    for (std::size_t i = 0; i < m_config.folders.size(); ++i)
        CheckFolder(i, initial);
    try
    {
        m_thread = std::thread(&CSpaceWatcher::Run, this);
    }
    catch (const std::system_error&)
    {
        return false;
    }
    return true;
}

void CSpaceWatcher::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool CSpaceWatcher::IsFull(std::size_t folder) const
{
    return folder < m_config.folders.size() && m_full[folder].load();
}

int CSpaceWatcher::PickFolder() const
{
    for (std::size_t i = 0; i < m_config.folders.size(); ++i)
    {
        if (!m_full[i].load())
            return static_cast<int>(i);
    }
    return -1;
}

void CSpaceWatcher::ReportFull(std::size_t folder)
{
    if (folder < m_config.folders.size())
        m_full[folder] = true;
}

void CSpaceWatcher::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_wake.wait_for(lock, std::chrono::milliseconds(m_config.checkIntervalMs),
                            [this] { return m_bStop; }))
    {
        lock.unlock();
        MessageList messages;
        for (std::size_t i = 0; i < m_config.folders.size(); ++i)
            CheckFolder(i, messages);
        DeliverMessages(m_config.message, messages);
        lock.lock();
    }
}

bool CSpaceWatcher::FreeBytes(std::size_t folder, unsigned long long& freeBytes) const
{
    const char* path = m_config.folders[folder].c_str();
    if (m_config.freeSpace)
        return m_config.freeSpace(path, &freeBytes, m_config.spaceUser);
    unsigned long long total = 0;
    return GetLocalDriveSpace(path, &total, &freeBytes) == 0;
}

void CSpaceWatcher::CheckFolder(std::size_t folder, MessageList& messages)
{
    const unsigned long long limit = m_config.freeSpaceLimit;
    const bool wasFull = m_full[folder].load();
    const unsigned long long needed = wasFull ? limit + kMargin : limit;
    unsigned long long freeBytes = 0;
    if (!FreeBytes(folder, freeBytes))
        return;
    // Space is freed up to the margin, so that the next check does not delete again at once.
    if (freeBytes < needed && m_config.overwrite)
    {
        while (freeBytes < limit + kMargin && DeleteOldest(folder, messages))
        {
            if (!FreeBytes(folder, freeBytes))
                break;
        }
    }
    m_full[folder] = freeBytes < needed;
}

bool CSpaceWatcher::DeleteOldest(std::size_t folder, MessageList& messages)
{
    std::string path;
    while (m_indexes[folder]->TakeOldest(path))
    {
        std::error_code error;
        if (IsOwnRegularFile(m_config.folders[folder], path) && std::filesystem::remove(path, error))
        {
            messages.push_back(TextMessage(RECSTORE_MSG_FILE_DELETED, path, nullptr));
            return true;
        }
    }
    return false;
}

} // namespace RecStore
