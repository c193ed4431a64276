// The search side of the remote playback controller: where the camera's recordings are, the
// record, label, motion and day searches, and the size estimate.
#include "module/Playback/PlaybackRemote.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Public/Error.h"
#include "module/Public/HandleException.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace Dizid
{

namespace
{
// How far device addresses and identifiers are compared with the NVR's table.
constexpr size_t kAddressCompared = 64;
constexpr size_t kIdentifierCompared = 256;
// The sensitivities of the motion search.
constexpr int kStrongestMotion = 1;
constexpr int kWeakestMotion = 3;

// The part of a record that lies in [from, end], in proportion to its seconds, rounded.
uint64_t Share(const CPlaybackFile& file, long from, long end)
{
    const double seconds = static_cast<double>(file.m_tEndTime - file.m_tBeginTime + 1);
    return static_cast<uint64_t>(
        static_cast<double>(file.m_dwFileSize) * static_cast<double>(end - from + 1) / seconds + 0.5);
}

// A device text of the table, read within its field (the device need not end it with a zero).
template <size_t N>
std::string NvrTableText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// The row's text equals the field's, compared over at most count bytes.
template <size_t N>
bool SameAsNvrText(const char* rowText, const char (&field)[N], size_t count)
{
    return std::string(rowText).substr(0, count) == NvrTableText(field).substr(0, count);
}

// The row's address is one of an entry's: its IPv4 or IPv6 text or its domain name.
bool SameAsNvrAddress(const char* address, const DEZ_IP_PAIR& pair, const char (&domain)[64])
{
    return SameAsNvrText(address, pair.ipv4, kAddressCompared) ||
           SameAsNvrText(address, pair.ipv6, kAddressCompared) ||
           SameAsNvrText(address, domain, kAddressCompared);
}

bool SourceNamesDevice(const tagDEZ_IPPARACFG_V40& table, const DEZ_STREAM_MODE& source,
                       const tagDeviceData& device, unsigned int channelNo)
{
    switch (source.srcKind)
    {
    case DEZ_SOURCE_KIND_DIRECT:
    {
        // 1-based; 0 and numbers past the table name no device.
        const unsigned int index = source.direct.srcDevIndex;
        if (index == 0 || index > DEZ_MAX_IP_DEVICES)
            return false;
        const DEZ_IPDEVINFO& ipDevice = table.ipDevices[index - 1];
        return ipDevice.ipDevEnable != 0 && ipDevice.ipDevPort == device.Port &&
               source.direct.srcDevChannel == channelNo &&
               SameAsNvrAddress(device.Address, ipDevice.ipDevAddress, ipDevice.ipDevDomain);
    }
    case DEZ_SOURCE_KIND_STREAM_MEDIA:
        return source.media.devicePort == device.Port && source.media.channel == channelNo &&
               SameAsNvrAddress(device.Address, source.media.deviceAddress, source.media.deviceDomain);
    case DEZ_SOURCE_KIND_IPSERVER:
        return source.ipServer.channel == channelNo &&
               SameAsNvrText(device.Identifier, source.ipServer.serial, kIdentifierCompared);
    case DEZ_SOURCE_KIND_VTDDNS:
        return source.vtDdns.channel == channelNo &&
               SameAsNvrText(device.Identifier, source.vtDdns.serial, kIdentifierCompared);
    default:
        return false;
    }
}
} // namespace

uint64_t details::CalculateTotalSize(const std::vector<CPlaybackFile*>& files, long begin, long end)
{
    if (end < begin)
        return 0;
    uint64_t total = 0;
    long cursor = begin;
    for (const CPlaybackFile* file : files)
    {
        const long b = file->m_tBeginTime;
        const long e = file->m_tEndTime;
        if (b >= cursor)
        {
            if (b >= end)
                break;
            if (e >= end)
                return total + Share(*file, b, end);
            total += file->m_dwFileSize;
            cursor = e;
        }
        else if (cursor < e)
        {
            if (e >= end)
                return total + Share(*file, cursor, end);
            total += Share(*file, cursor, e);
            cursor = e;
        }
    }
    return total;
}

CPlaybackRemote::tagCameraRead CPlaybackRemote::ReadCamera(const CHandle<CStream>& stream)
{
    tagCameraRead read;
    const CStream* camera = stream.CurrentLink();
    read.cameraLSH = camera->GetLSH();
    read.channelLSH = camera->GetChannelLSH();
    read.cameraName = camera->GetName();
    read.groupName = GetText(camera->GetHostGroupData().Name);
    const CChannel* channel = camera->GetChannel().CurrentLink();
    read.usable = channel->IsEnabled();
    read.userID = channel->GetHostDeviceUserID();
    read.channelNo = channel->GetChannelNo();
    read.device = channel->GetHostDeviceData();
    return read;
}

bool CPlaybackRemote::MatchNVRChannel(const tagDEZ_IPPARACFG_V40& table, const tagDeviceData& device,
                                      unsigned int channelNo, unsigned int& nvrChannel)
{
    const uint32_t count = std::min<uint32_t>(table.ipChannelCount, DEZ_MAX_CHANNELS);
    for (uint32_t i = 0; i < count; ++i)
    {
        if (SourceNamesDevice(table, table.ipChanSources[i], device, channelNo))
        {
            nvrChannel = i + table.ipChanStart;
            return true;
        }
    }
    return false;
}

bool CPlaybackRemote::GetNVRInfo(int& userID, unsigned int& channel, bool& pcnvr,
                                 const CHandle<CStream>& stream)
{
    userID = -1;
    channel = kNoChannel;
    pcnvr = false;
    const CChannel* camChannel = stream->GetChannel().CurrentLink();
    const CHandle<CNVR> nvr = camChannel->GetNVR();
    if (nvr.Empty())
        return false;
    const int nvrUserID = nvr->GetUserID();
    if (nvrUserID < 0)
        return false;
    userID = nvrUserID;
    pcnvr = nvr->GetVersionFlag();
    auto table = std::make_unique<tagDEZ_IPPARACFG_V40>();
    unsigned int returned = 0;
    if (DEZ_GetDVRConfig(nvrUserID, DEZ_GET_IPPARACFG_V40, 0, table.get(), sizeof *table, &returned) == 0)
    {
        userID = -1;
        return false;
    }
    return MatchNVRChannel(*table, camChannel->GetHostDeviceData(), camChannel->GetChannelNo(), channel);
}

void CPlaybackRemote::MergeSorted(std::vector<CPlaybackFile*>& merged,
                                  const std::vector<CPlaybackFile*>& first,
                                  const std::vector<CPlaybackFile*>& second)
{
    merged = first;
    merged.insert(merged.end(), second.begin(), second.end());
    // Stable: of two records with the same begin, the first list's comes first.
    if (!first.empty() && !second.empty())
        std::stable_sort(merged.begin(), merged.end(), BegTimeLessFunctor());
}

bool CPlaybackRemote::FindRocordFiles(std::vector<CPlaybackFile*>& files, long begin, long end, int type,
                                      LockedType::Type lock, const std::string& cardNo)
{
    DOD_MutexGuard guard(m_recordMutex);
    files.clear();
    if (IsBusy())
    {
        Fail(PlaybackError::Refused);
        return false;
    }
    const CHandle<CStream> camera = Camera();
    if (camera.Empty())
    {
        Fail(PlaybackError::CameraNotAvailable);
        return false;
    }
    if (!IsRangeAccepted(begin, end))
        return false;
    if (!CRemoteFindFile::IsTypeAccepted(type, !cardNo.empty()))
    {
        Fail(PlaybackError::InvalidPlayParameters);
        return false;
    }
    m_vecDeviceFiles.clear();
    m_vecNVRFiles.clear();
    const tagRecordQuery query{begin, end, type, lock, cardNo};
    bool result = true;
    bool usable = false;
    tagCameraRead read;
    if (SearchDevice(camera, query, read, usable, result))
        SearchNVR(camera, query, read, usable, result);
    MergeSorted(files, m_vecDeviceFiles, m_vecNVRFiles);
    m_vecAllFiles = files;
    const std::lock_guard<std::mutex> condition(m_conditionMutex);
    m_tFindBegin = begin;
    m_tFindEnd = end;
    m_iFindType = type;
    m_findLockType = lock;
    m_strFindCardNo = cardNo;
    return result;
}

bool CPlaybackRemote::SearchDevice(const CHandle<CStream>& camera, const tagRecordQuery& query,
                                   tagCameraRead& read, bool& usable, bool& result)
{
    try
    {
        read = ReadCamera(camera);
        usable = read.usable;
        if (!usable)
            return true;
        if (read.userID < 0)
        {
            Fail(PlaybackError::DVROffline);
            result = false;
            return false;
        }
        const NetDiskMap netDisks = camera->GetChannel()->GetHostDeviceNetDiskInfo();
        if (m_findDevice.FindRocordFiles(m_vecDeviceFiles, read.userID, read.channelNo, netDisks, false,
                                         query.begin, query.end, query.type, query.lock, query.cardNo))
            return true;
        SetLastErrorCode(m_findDevice.GetLastErrorCode());
        m_vecDeviceFiles.clear();
        m_findDevice.Clear();
    }
    catch (const CHandleException&)
    {
        Fail(PlaybackError::DVRLookupFailed);
        m_vecDeviceFiles.clear();
    }
    result = false;
    return false;
}

void CPlaybackRemote::SearchNVR(const CHandle<CStream>& camera, const tagRecordQuery& query,
                                const tagCameraRead& read, bool usable, bool& result)
{
    try
    {
        tagNVRSource nvr;
        if (!GetNVRInfo(nvr.userID, nvr.channel, nvr.pcnvr, camera))
        {
            if (nvr.userID == -1 && !usable)
            {
                Fail(PlaybackError::CameraNotAvailable);
                result = false;
            }
            return;
        }
        std::vector<CPlaybackFile*> nvrFiles;
        if (!m_findNVR.FindRocordFiles(nvrFiles, nvr.userID, nvr.channel, NetDiskMap(), true, query.begin,
                                       query.end, query.type, query.lock, query.cardNo))
        {
            SetLastErrorCode(m_findNVR.GetLastErrorCode());
            m_findNVR.Clear();
            result = false;
            return;
        }
        if (!nvr.pcnvr)
        {
            m_vecNVRFiles = nvrFiles;
            return;
        }
        std::vector<CPlaybackFile*> pcnvrFiles;
        if (!m_findPCNVR.FindRocordFiles(pcnvrFiles, nvr.userID, read.channelNo, query.begin, query.end,
                                         query.type, query.lock, query.cardNo, read.device))
        {
            m_vecNVRFiles = nvrFiles;
            if (IsPCNVRSearchUnsupported())
            {
                // The flag comes from a version field; a recorder that does not offer the search
                // keeps no recordings of other devices, which is no failure.
                m_findPCNVR.Clear();
                return;
            }
            SetLastErrorCode(m_findPCNVR.GetLastErrorCode());
            m_findPCNVR.Clear();
            result = false;
            return;
        }
        MergeSorted(m_vecNVRFiles, pcnvrFiles, nvrFiles);
    }
    catch (const CHandleException&)
    {
        Fail(PlaybackError::NVRLookupFailed);
        m_vecNVRFiles.clear();
        result = false;
    }
}

bool CPlaybackRemote::ReadUsableCamera(tagCameraRead& read)
{
    const CHandle<CStream> camera = Camera();
    if (!IsChannelUsable(camera))
    {
        Fail(PlaybackError::CameraNotAvailable);
        return false;
    }
    read = ReadCamera(camera);
    // The searches refuse a negative log-in without an error of their own.
    if (read.userID < 0)
    {
        Fail(PlaybackError::DVROffline);
        return false;
    }
    return true;
}

bool CPlaybackRemote::IsRangeAccepted(long begin, long end)
{
    // The searches refuse these without an error of their own.
    if (begin >= 0 && begin < end)
        return true;
    Fail(PlaybackError::InvalidPlayParameters);
    return false;
}

bool CPlaybackRemote::IsPCNVRSearchUnsupported() const
{
    return m_findPCNVR.GetLastErrorCode() == PlaybackError::Sdk(DEZ_ERR_UNSUPPORTED);
}

void CPlaybackRemote::GetFindRecordCondition(long& begin, long& end, int& type, LockedType::Type& lock,
                                             std::string& cardNo) const
{
    const std::lock_guard<std::mutex> condition(m_conditionMutex);
    begin = m_tFindBegin;
    end = m_tFindEnd;
    type = m_iFindType;
    lock = m_findLockType;
    cardNo = m_strFindCardNo;
}

bool CPlaybackRemote::FindLabelFiles(std::vector<CPlaybackFile*>& files, long begin, long end,
                                     const std::string& name)
{
    DOD_MutexGuard guard(m_labelMutex);
    try
    {
        tagCameraRead read;
        if (!ReadUsableCamera(read) || !IsRangeAccepted(begin, end))
            return false;
        if (m_findLabel.FindLabelFiles(files, read.userID, read.channelNo, begin, end, name))
            return true;
        files.clear();
        m_findLabel.Clear();
        SetLastErrorCode(m_findLabel.GetLastErrorCode());
    }
    catch (const CHandleException&)
    {
        files.clear();
        Fail(PlaybackError::DVRLookupFailed);
    }
    return false;
}

CPlaybackFile* CPlaybackRemote::InsertLabelFile(const std::string& name)
{
    DOD_MutexGuard guard(m_labelMutex);
    try
    {
        tagCameraRead read;
        if (!ReadUsableCamera(read))
            return nullptr;
        const long t = m_player.GetOSDTime();
        if (t == -1)
        {
            Fail(PlaybackError::InsertLabelFailed);
            return nullptr;
        }
        CPlaybackFile* label = m_findLabel.InsertLabelFile(read.userID, t, m_player.GetStreamHandle(), name);
        if (label == nullptr)
            SetLastErrorCode(m_findLabel.GetLastErrorCode());
        return label;
    }
    catch (const CHandleException&)
    {
        return nullptr;
    }
}

bool CPlaybackRemote::ModifyLabelFile(const std::string& name, long t)
{
    DOD_MutexGuard guard(m_labelMutex);
    try
    {
        tagCameraRead read;
        return ReadUsableCamera(read) && m_findLabel.ModifyLabelFile(read.userID, name, t);
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CPlaybackRemote::DeleteLabelFiles(long t)
{
    DOD_MutexGuard guard(m_labelMutex);
    try
    {
        tagCameraRead read;
        return ReadUsableCamera(read) && m_findLabel.DeleteLabelFiles(read.userID, t);
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CPlaybackRemote::FindSmartFiles(std::vector<CPlaybackFile*>& files, long begin, long end,
                                     const MotionArea& area, int sensitivity)
{
    DOD_MutexGuard guard(m_labelMutex);
    try
    {
        tagCameraRead read;
        if (!ReadUsableCamera(read) || !IsRangeAccepted(begin, end))
            return false;
        if (sensitivity < kStrongestMotion || sensitivity > kWeakestMotion)
        {
            Fail(PlaybackError::InvalidPlayParameters);
            return false;
        }
        if (m_findSmart.FindSmartFiles(files, read.userID, read.channelNo, begin, end, area, sensitivity))
        {
            KeepSmartHits(files);
            return true;
        }
        files.clear();
        m_findSmart.Clear();
        KeepSmartHits(files);
        SetLastErrorCode(m_findSmart.GetLastErrorCode());
    }
    catch (const CHandleException&)
    {
        files.clear();
        Fail(PlaybackError::DVRLookupFailed);
    }
    return false;
}

bool CPlaybackRemote::FindFileExistedDates(std::vector<long>& days, long begin, long end, int type,
                                           LockedType::Type lock, const std::string& cardNo)
{
    DOD_MutexGuard guard(m_datesMutex);
    days.clear();
    const CHandle<CStream> camera = Camera();
    if (camera.Empty())
    {
        Fail(PlaybackError::CameraNotAvailable);
        return false;
    }
    try
    {
        const tagCameraRead read = ReadCamera(camera);
        std::vector<long> found;
        bool asked = false;
        bool answered = true;
        const auto search = [&](std::vector<long>& into, bool made)
        {
            asked = true;
            answered = answered && made;
            found.insert(found.end(), into.begin(), into.end());
        };
        std::vector<long> some;
        if (read.usable)
            search(some, m_findDates.FindFileExistedDates(some, read.userID, read.channelNo, begin, end, type,
                                                          lock, cardNo));
        tagNVRSource nvr;
        if (GetNVRInfo(nvr.userID, nvr.channel, nvr.pcnvr, camera))
        {
            search(some, m_findDates.FindFileExistedDates(some, nvr.userID, nvr.channel, begin, end, type,
                                                          lock, cardNo));
            if (nvr.pcnvr)
                search(some, m_findDates.FindFileExistedDates(some, nvr.userID, read.channelNo, begin, end,
                                                              type, lock, cardNo, read.device));
        }
        if (!asked)
            Fail(PlaybackError::CameraNotAvailable);
        else if (!answered)
            SetLastErrorCode(m_findDates.GetLastErrorCode());
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        // A recording running past the range's last day marks no day after it.
        const long first = begin < 0 ? 0 : LocalMidnight(begin);
        for (long day : found)
            if (day >= first && day <= end)
                days.push_back(day);
        return asked && answered;
    }
    catch (const CHandleException&)
    {
        days.clear();
        Fail(PlaybackError::DVRLookupFailed);
        return false;
    }
}

bool CPlaybackRemote::IsFilesExisted(long day, int type, LockedType::Type lock, const std::string& cardNo)
{
    DOD_MutexGuard guard(m_datesMutex);
    try
    {
        tagCameraRead read;
        if (!ReadUsableCamera(read))
            return false;
        return m_findDates.IsFilesExisted(read.userID, read.channelNo, day, type, lock, cardNo);
    }
    catch (const CHandleException&)
    {
        Fail(PlaybackError::DVRLookupFailed);
    }
    catch (const CError&)
    {
        // A record type the card rule refuses.
        Fail(PlaybackError::InvalidPlayParameters);
    }
    return false;
}

uint64_t CPlaybackRemote::CalculateTotalSize(long begin, long end)
{
    if (end < begin)
        return 0;
    // The list is replaced by record searches under the record lock.
    DOD_MutexGuard guard(m_recordMutex);
    return details::CalculateTotalSize(m_vecAllFiles, begin, end);
}

} // namespace Dizid
