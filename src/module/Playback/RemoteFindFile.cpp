#include "module/Playback/RemoteFindFile.h"

#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/Private/FindLoop.h"
#include "module/Playback/Private/ListPasses.h"
#include "module/Playback/Private/RecordText.h"
#include "module/Playback/Private/SearchSdk.h"

#include <cstring>

namespace Dizid
{

CRemoteFindFile::~CRemoteFindFile()
{
    Clear();
}

bool CRemoteFindFile::IsTypeAccepted(int fileType, bool withCard)
{
    return fileType == DEZ_RECTYPE_ALL || (fileType >= 0 && fileType < (withCard ? 10 : 8));
}

namespace
{
// The fields the device and the PC-NVR conditions share, on a zeroed record; false when the type
// breaks the card rule.
template <typename Condition>
bool FillSearch(Condition& condition, unsigned int channel, int fileType, LockedType::Type locked,
                const std::string& cardNumber, long begin, long end)
{
    std::memset(&condition, 0, sizeof condition);
    const bool withCard = !cardNumber.empty();
    if (!CRemoteFindFile::IsTypeAccepted(fileType, withCard))
        return false;
    condition.channel = channel;
    condition.fileType = static_cast<uint32_t>(fileType);
    condition.lockCondition = static_cast<uint32_t>(locked);
    condition.useCard = withCard ? 1 : 0;
    CopyToField(condition.cardNumber, cardNumber);
    condition.start = ToDezTime(begin);
    condition.stop = ToDezTime(end);
    return true;
}
} // namespace

bool CRemoteFindFile::FillCondition(DEZ_FILECOND& condition, unsigned int channel, int fileType,
                                    LockedType::Type locked, const std::string& cardNumber, long begin,
                                    long end)
{
    return FillSearch(condition, channel, fileType, locked, cardNumber, begin, end);
}

void CRemoteFindFile::BeginSearch()
{
    m_bStopFind = false;
    m_deadline.Start();
}

bool CRemoteFindFile::FindRocordFiles(std::vector<CPlaybackFile*>& files, int lUserID, unsigned int channel,
                                      const NetDiskMap& /*netDisks*/, bool nvr, long begin, long end,
                                      int fileType, LockedType::Type locked, const std::string& cardNumber)
{
    files.clear();
    if (begin < 0 || lUserID < 0 || begin >= end)
        return false;
    Clear();
    DEZ_FILECOND condition;
    if (!FillCondition(condition, channel, fileType, locked, cardNumber, begin, end))
        return false;
    BeginSearch();
    const Source source = nvr ? Source::Nvr : Source::Device;
    const bool result = RunPasses(condition, [&](CPlaybackFile::List& pass, unsigned int& skipped)
                                  { return FindFileOnce(pass, skipped, lUserID, condition, source, begin); });
    files = m_vecFiles;
    return result;
}

bool CRemoteFindFile::FindRocordFiles(std::vector<CPlaybackFile*>& files, int lUserID, unsigned int channel,
                                      long begin, long end, int fileType, LockedType::Type locked,
                                      const std::string& cardNumber, const tagDeviceData& device)
{
    files.clear();
    if (begin < 0 || lUserID < 0 || begin >= end)
        return false;
    Clear();
    tagDEZ_FIND_FILE_PCNVR condition;
    if (!FillSearch(condition, channel, fileType, locked, cardNumber, begin, end))
        return false;
    condition.size = sizeof condition;
    std::memcpy(condition.address, device.Address, sizeof condition.address);
    condition.port = device.Port;
    std::memcpy(condition.identifier, device.Identifier, sizeof condition.identifier);
    BeginSearch();
    const bool result = RunPasses(condition, [&](CPlaybackFile::List& pass, unsigned int& skipped)
                                  { return FindFileOnce(pass, skipped, lUserID, condition, begin); });
    files = m_vecFiles;
    return result;
}

template <typename Condition, typename Once>
bool CRemoteFindFile::RunPasses(Condition& condition, Once once)
{
    long passStart = FromDezTime(condition.start);
    for (;;)
    {
        CPlaybackFile::List pass;
        pass.reserve(kPassReserve);
        unsigned int skipped = 0;
        const bool succeeded = once(pass, skipped);
        AppendPass(pass);
        if (!succeeded)
            return false;
        // A short pass was the device's last; a full one (records plus skipped answers at the
        // device's limit) goes on from the last listed end.  Without a listed record or without
        // progress there is nowhere to go on from.
        if (pass.size() + skipped < DEZ_MAX_RESULTS_PER_SEARCH || m_vecFiles.empty() ||
            m_vecFiles.back()->m_tEndTime <= passStart)
            return true;
        passStart = m_vecFiles.back()->m_tEndTime;
        condition.start = ToDezTime(passStart);
    }
}

void CRemoteFindFile::AppendPass(const CPlaybackFile::List& pass)
{
    auto first = pass.begin();
    // The recording at the seam comes back as the first of the next pass.
    if (first != pass.end() && !m_vecFiles.empty() &&
        m_vecFiles.back()->m_tBeginTime == (*first)->m_tBeginTime)
    {
        Release(*first);
        ++first;
    }
    m_vecFiles.insert(m_vecFiles.end(), first, pass.end());
}

bool CRemoteFindFile::FindFileOnce(CPlaybackFile::List& pass, unsigned int& skipped, int userID,
                                   const DEZ_FILECOND& condition, Source source, long t0)
{
    const tagSearchSdk& sdk = SearchSdk();
    DEZ_FINDDATA_V30 answer;
    return Succeeded(RunDeviceSearch(
        m_deadline, m_bStopFind, sdk.getLastError, [&] { return sdk.findFile(userID, &condition); },
        [&](int handle) { return sdk.findNextFile(handle, &answer); },
        [&]
        {
            TakeFile(answer, source, t0, pass, skipped);
            return true;
        },
        sdk.findClose));
}

bool CRemoteFindFile::FindFileOnce(CPlaybackFile::List& pass, unsigned int& skipped, int userID,
                                   const tagDEZ_FIND_FILE_PCNVR& condition, long t0)
{
    const tagSearchSdk& sdk = SearchSdk();
    tagDEZ_FINDDATA_PCNVR answer;
    return Succeeded(RunDeviceSearch(
        m_deadline, m_bStopFind, sdk.getLastError, [&] { return sdk.findFilePcNvr(userID, &condition); },
        [&](int handle)
        {
            std::memset(&answer, 0, sizeof answer);
            return sdk.findNextFilePcNvr(handle, &answer);
        },
        [&]
        {
            TakeFile(answer, Source::PcNvr, t0, pass, skipped);
            return true;
        },
        sdk.findClosePcNvr));
}

bool CRemoteFindFile::Succeeded(uint64_t error)
{
    if (error != 0)
        SetLastErrorCode(error);
    return error == 0;
}

template <typename Answer>
void CRemoteFindFile::TakeFile(const Answer& answer, Source source, long t0, CPlaybackFile::List& pass,
                               unsigned int& skipped)
{
    long start = FromDezTime(answer.start);
    const long stop = FromDezTime(answer.stop);
    unsigned int size = answer.fileSize;
    if (start < t0)
    {
        if (stop <= t0)
        {
            ++skipped;
            return;
        }
        size = static_cast<unsigned int>(static_cast<double>(size) * static_cast<double>(stop - t0) /
                                         static_cast<double>(stop - start));
        start = t0;
    }
    if (start >= stop)
    {
        ++skipped;
        return;
    }
    pass.push_back(MakeRecord(source, FieldText(answer.fileName), size, start, stop, answer.fileType,
                              answer.locked != 0));
}

CPlaybackFile* CRemoteFindFile::MakeRecord(Source source, std::string name, unsigned int size, long begin,
                                           long end, int fileType, bool locked)
{
    switch (source)
    {
    case Source::Device:
        return m_dvrPool.Make(std::move(name), size, begin, end, fileType, locked);
    case Source::Nvr:
        return m_nvrPool.Make(std::move(name), size, begin, end, fileType, locked, false);
    case Source::PcNvr:
        break;
    }
    return m_nvrPool.Make(std::move(name), size, begin, end, fileType, locked, true);
}

void CRemoteFindFile::Release(CPlaybackFile* file)
{
    switch (file->GetFileType())
    {
    case CPlaybackFile::DVRContinuous:
        m_dvrPool.Release(static_cast<CDVRContinuousFile*>(file));
        break;
    case CPlaybackFile::NASContinuous:
        m_nasPool.Release(static_cast<CNASContinuousFile*>(file));
        break;
    case CPlaybackFile::NVRContinuous:
        m_nvrPool.Release(static_cast<CNVRContinuousFile*>(file));
        break;
    default:
        break; // not ours: only dropped from the list
    }
}

void CRemoteFindFile::Clear()
{
    for (CPlaybackFile* file : m_vecFiles)
        Release(file);
    m_vecFiles.clear();
}

} // namespace Dizid
