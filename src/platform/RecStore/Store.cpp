#include "platform/RecStore/Store.h"
#include "platform/RecStore/StoreNaming.h"

#include <filesystem>
#include <mutex>
#include <system_error>

namespace RecStore
{
namespace
{
thread_local int t_nLastError = RECSTORE_ERR_NONE;
} // namespace

CStore::~CStore()
{
    // The users may be gone at this point: files are finished without messages.
    for (auto& entry : m_recordings)
    {
        MessageList dropped;
        entry.second->Stop(dropped);
    }
    m_recordings.clear();
    if (m_space)
        m_space->Stop();
}

bool CStore::Fail(int error)
{
    t_nLastError = error;
    return false;
}

bool CStore::Succeed()
{
    t_nLastError = RECSTORE_ERR_NONE;
    return true;
}

int CStore::GetStoreLastError()
{
    return t_nLastError;
}

int CStore::OpenFolders()
{
    for (const std::string& folder : m_config.folders)
    {
        if (!MakePrivateFolders(folder))
            return RECSTORE_ERR_FILE;
        m_indexes.push_back(std::make_unique<CStoreIndex>(folder));
        const int loaded = m_indexes.back()->Load();
        if (loaded != RECSTORE_ERR_NONE)
            return loaded;
    }
    return RECSTORE_ERR_NONE;
}

bool CStore::InitStore(const tagStoreInfo* info)
{
    MessageList initial;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        if (m_bInit || m_space || !info || !MakeStoreConfig(*info, m_config))
            return Fail(RECSTORE_ERR_PARAMETER);
        const int opened = OpenFolders();
        if (opened != RECSTORE_ERR_NONE)
        {
            m_indexes.clear();
            return Fail(opened);
        }
        m_space = std::make_unique<CSpaceWatcher>(m_config, m_indexes);
        if (!m_space->Start(initial))
            return Fail(RECSTORE_ERR_SPACE_THREAD);
        m_bInit = true;
    }
    DeliverMessages(m_config.message, initial);
    return Succeed();
}

bool CStore::StartStore(const char* key, void* user, const tagRecFileInfo* /*fileInfo*/)
{
    if (!key || !*key)
        return Fail(RECSTORE_ERR_PARAMETER);
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    if (!m_bInit)
        return Fail(RECSTORE_ERR_NOT_INIT);
    if (m_recordings.count(key) != 0)
        return Fail(RECSTORE_ERR_KEY_RECORDING);
    if (m_recordings.size() >= m_config.maxRecordings)
        return Fail(RECSTORE_ERR_PARAMETER);
    if (m_space->PickFolder() < 0)
        return Fail(RECSTORE_ERR_DISK_FULL);
    m_recordings.emplace(key, std::make_shared<CStoreRecording>(key, user, m_config, *m_space, m_indexes));
    return Succeed();
}

bool CStore::StopStore(const char* key, const tagRecFileInfo* /*fileInfo*/)
{
    std::shared_ptr<CStoreRecording> recording;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        if (!m_bInit)
            return Fail(RECSTORE_ERR_NOT_INIT);
        const auto found = key ? m_recordings.find(key) : m_recordings.end();
        if (found == m_recordings.end())
            return Fail(RECSTORE_ERR_PARAMETER);
        recording = found->second;
        m_recordings.erase(found);
    }
    MessageList messages;
    recording->Stop(messages);
    DeliverMessages(m_config.message, messages);
    return Succeed();
}

bool CStore::InputStoreData(const char* key, int type, const unsigned char* data, unsigned int length,
                            const tagRecFileInfo* /*fileInfo*/)
{
    const std::shared_ptr<CStoreRecording> recording = Find(key);
    if (!recording)
        return false;
    MessageList messages;
    const int result = recording->Input(type, data, length, messages);
    DeliverMessages(m_config.message, messages);
    return result == RECSTORE_ERR_NONE ? Succeed() : Fail(result);
}

std::shared_ptr<CStoreRecording> CStore::Find(const char* key)
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    if (!m_bInit)
    {
        Fail(RECSTORE_ERR_NOT_INIT);
        return nullptr;
    }
    const auto found = key ? m_recordings.find(key) : m_recordings.end();
    if (found == m_recordings.end())
    {
        Fail(RECSTORE_ERR_PARAMETER);
        return nullptr;
    }
    return found->second;
}

} // namespace RecStore
