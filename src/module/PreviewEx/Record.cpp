#include "module/PreviewEx/Record.h"

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/PreviewEx/Private/LocalRecordStore.h"
#include "module/Public/Singleton.h"
#include "platform/RecStore/RecStore.h"

#include <cstdio>
#include <cstring>

namespace Dizid
{

namespace
{
// Handed to every store call: no reserved values, the .mp4 format.
const tagRecFileInfo g_stRecFileInfo;

const std::size_t kClosedPathOffset = 128; // where a closed-file record holds the path
} // namespace

CRecord::CRecord()
{
    CLocalRecordStore::Get();
}

CRecord::~CRecord()
{
    // A store message for this recorder may only come from a call of its own:
    // once closed here, none can reach the destroyed object.
    DOD_MutexGuard lock(m_mutex);
    CloseRecording();
}

std::string CRecord::MakeStoreKey(const RecordParam& param)
{
    std::string key = param.strDeviceAddress;
    for (char& c : key)
    {
        if (c == ':')
            c = '#';
    }
    char numbers[64];
    std::snprintf(numbers, sizeof(numbers), "_%d_%d_%d_%d", static_cast<int>(param.wDevicePort),
                  param.iChannelNo, param.iCameraId, param.iSMSId);
    return key + numbers;
}

bool CRecord::StartRecord(const RecordParam& param, const unsigned char* header, unsigned int length)
{
    StopRecord();
    {
        DOD_MutexGuard lock(m_mutex);
        CRecStore* store = CLocalRecordStore::Get();
        if (store == nullptr)
        {
            SetLastErrorCode(CErrorMgr::SubOwn, ErrNoStore);
            return false;
        }
        const std::string key = MakeStoreKey(param);
        std::memset(m_szRecordName, 0, sizeof(m_szRecordName));
        std::strncpy(m_szRecordName, key.c_str(), sizeof(m_szRecordName) - 1);
        if (!store->StartStore(m_szRecordName, this, &g_stRecFileInfo))
        {
            SetLastErrorCode(CErrorMgr::SubRecordStore, static_cast<uint32_t>(store->GetStoreLastError()));
            return false;
        }
        m_bHeaderWritten = header != nullptr && header[0] != 0;
        if (m_bHeaderWritten)
            store->InputStoreData(m_szRecordName, RECSTORE_DATA_HEADER, header, length, &g_stRecFileInfo);
        m_bRecording = true;
    }
    NotifyObservers(RecordStarted);
    return true;
}

void CRecord::StopRecord()
{
    bool stopped = false;
    {
        DOD_MutexGuard lock(m_mutex);
        stopped = m_bRecording;
        CloseRecording();
    }
    if (stopped)
        NotifyObservers(RecordStopped);
}

// Under m_mutex.  The store's close message (FileFinished) arrives inside StopStore.
void CRecord::CloseRecording()
{
    if (!m_bRecording)
        return;
    m_bRecording = false;
    if (CRecStore* store = CLocalRecordStore::Get())
        store->StopStore(m_szRecordName, &g_stRecFileInfo);
}

void CRecord::InputHeader(const unsigned char* header, unsigned int length)
{
    DOD_MutexGuard lock(m_mutex);
    if (!m_bRecording)
        return;
    CLocalRecordStore::Get()->InputStoreData(m_szRecordName, RECSTORE_DATA_HEADER, header, length,
                                             &g_stRecFileInfo);
    m_bHeaderWritten = true;
}

void CRecord::InputData(const unsigned char* data, unsigned int length, int type)
{
    DOD_MutexGuard lock(m_mutex);
    if (m_bRecording)
        CLocalRecordStore::Get()->InputStoreData(m_szRecordName, type, data, length, &g_stRecFileInfo);
}

std::string CRecord::GetFinishFile() const
{
    DOD_MutexGuard lock(m_mutex);
    return m_strFinishFile;
}

std::string CRecord::GetRecordName() const
{
    DOD_MutexGuard lock(m_mutex);
    return m_szRecordName;
}

int CRecord::RecordMsgCallBack(unsigned int type, char* data, unsigned int length, void* user)
{
    DOD_OutputDebug(" -------- RecordMsgCallBack [%d] --------", static_cast<int>(type));
    auto* record = static_cast<CRecord*>(user);
    switch (type)
    {
    case RECSTORE_MSG_FILE_CLOSED:
        if (record != nullptr && data != nullptr && length > kClosedPathOffset)
            record->CloseFileCallBack(data + kClosedPathOffset);
        break;
    case RECSTORE_MSG_FILE_DELETED:
        if (data != nullptr)
            CSingleton<CFileMgr>::Instance()->DelClipFileByPath(std::string(data, ::strnlen(data, length)),
                                                                false);
        break;
    case RECSTORE_MSG_DISK_FULL:
        if (record != nullptr)
            record->DiskFullCallBack();
        break;
    default:
        break;
    }
    return 1;
}

void CRecord::DiskFullCallBack()
{
    NotifyObservers(DiskFull);
}

void CRecord::CloseFileCallBack(const char* path)
{
    {
        DOD_MutexGuard lock(m_mutex);
        m_strFinishFile.assign(path, ::strnlen(path, RECSTORE_RECORD_PATH_SIZE));
    }
    NotifyObservers(FileFinished);
}

void CRecord::SetStoreTuning(std::function<void(tagStoreInfo&)> tuning)
{
    CLocalRecordStore::SetTuning(std::move(tuning));
}

} // namespace Dizid
