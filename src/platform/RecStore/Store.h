// The store object behind NewRecStoreClass: its recordings by key, the file
// indexes of its folders and its space thread.
//
// Threads: see RecStore.h.  The map of recordings is guarded by a
// readers-writer lock; each recording has its own lock, so data of different
// keys are written side by side.
#pragma once

#include "platform/RecStore/RecStore.h"
#include "platform/RecStore/SpaceWatcher.h"
#include "platform/RecStore/StoreConfig.h"
#include "platform/RecStore/StoreIndex.h"
#include "platform/RecStore/StoreRecording.h"

#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

namespace RecStore
{

class CStore : public CRecStore
{
public:
    CStore() = default;
    ~CStore() override;

    bool InitStore(const tagStoreInfo* info) override;
    bool StartStore(const char* key, void* user, const tagRecFileInfo* fileInfo) override;
    bool StopStore(const char* key, const tagRecFileInfo* fileInfo) override;
    bool InputStoreData(const char* key, int type, const unsigned char* data, unsigned int length,
                        const tagRecFileInfo* fileInfo) override;
    int GetStoreLastError() override;

private:
    static bool Fail(int error);
    static bool Succeed();
    int OpenFolders();
    std::shared_ptr<CStoreRecording> Find(const char* key);

    std::shared_mutex m_mutex; // the map and the set-up
    bool m_bInit = false;
    tagStoreConfig m_config; // fixed once set up: recordings and the space thread refer to it
    std::vector<std::unique_ptr<CStoreIndex>> m_indexes;
    std::unique_ptr<CSpaceWatcher> m_space;
    std::map<std::string, std::shared_ptr<CStoreRecording>> m_recordings;
};

} // namespace RecStore
