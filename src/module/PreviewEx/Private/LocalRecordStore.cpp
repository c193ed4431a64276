#include "module/PreviewEx/Private/LocalRecordStore.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/PreviewEx/Record.h"
#include "module/Public/Singleton.h"
#include "platform/RecStore/RecStore.h"

#include <mutex>

namespace Dizid
{

namespace
{
std::mutex& TuningMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<void(tagStoreInfo&)>& Tuning()
{
    static std::function<void(tagStoreInfo&)> tuning;
    return tuning;
}

// One folder, files of 1 GiB at most in a folder per day, oldest files
// deleted below 1 GiB of free space, up to 64 recordings at once.
void FillStoreInfo(tagStoreInfo& info)
{
    info.nMaxRecordings = 64;
    info.nFileMinutes = 0;
    info.byOverwrite = 1;
    info.byReserved = 0;
    info.pfnMessage = &CRecord::RecordMsgCallBack;
    info.nFileSizeGiB = 1;
    info.nFreeSpaceMiB = 1024;
    info.byDayFolders = 1;
    tagSystemParamData settings;
    if (CSingleton<CSystemCfgMgr>::Instance()->GetSystemParam(settings) &&
        !info.AddFolder(GetText(settings.VideoFile).c_str()))
        DIZID_LOG_ERR("[qa][CRecord::CRecord]the recording folder is not usable: %s",
                      GetText(settings.VideoFile).c_str());
}

// Made by the first Get(); its destruction at exit deletes the store.
class CStoreOwner
{
public:
    CStoreOwner()
    {
        if (!NewRecStoreClass(&m_pStore))
        {
            DIZID_LOG_ERR("[qa][CRecord::CRecord]failed to NewRecStoreClass");
            m_pStore = nullptr;
            return;
        }
        tagStoreInfo info;
        FillStoreInfo(info);
        {
            std::lock_guard<std::mutex> lock(TuningMutex());
            if (Tuning())
                Tuning()(info);
        }
        if (!m_pStore->InitStore(&info))
            DIZID_LOG_ERR("[qa][CRecord::CRecord]InitStore failed, store error %d",
                          m_pStore->GetStoreLastError());
    }
    ~CStoreOwner()
    {
        if (m_pStore != nullptr)
            DelRecStoreClass(&m_pStore);
    }
    CStoreOwner(const CStoreOwner&) = delete;
    CStoreOwner& operator=(const CStoreOwner&) = delete;

    CRecStore* Store() const { return m_pStore; }

private:
    CRecStore* m_pStore = nullptr;
};
} // namespace

CRecStore* CLocalRecordStore::Get()
{
    static CStoreOwner recordInit;
    return recordInit.Store();
}

void CLocalRecordStore::SetTuning(std::function<void(tagStoreInfo&)> tuning)
{
    std::lock_guard<std::mutex> lock(TuningMutex());
    Tuning() = std::move(tuning);
}

} // namespace Dizid
