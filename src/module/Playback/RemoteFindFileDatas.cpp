#include "module/Playback/RemoteFindFileDatas.h"

#include "module/Playback/Private/DezTime.h"
#include "module/Playback/Private/FindLoop.h"
#include "module/Playback/Private/SearchSdk.h"
#include "module/Public/Error.h"
#include "platform/DOD/DOD.h"

namespace Dizid
{

namespace
{
// "Unknown alarm type V30" and "unknown record file type" (GBK).
const char kUnknownCardType[] = "\xce\xb4\xd6\xaa\xb5\xc4\xb1\xa8\xbe\xaf\xc0\xe0\xd0\xcd"
                                "V30";
const char kUnknownFileType[] = "\xce\xb4\xd6\xaa\xb5\xc4\xc2\xbc\xcf\xf1\xce\xc4\xbc\xfe\xc0\xe0\xd0\xcd";
} // namespace

bool CRemoteFindFileDatas::IsFilesExisted(int lUserID, unsigned int channel, long day, int fileType,
                                          LockedType::Type locked, const std::string& cardNumber)
{
    if (lUserID < 0)
        return false;
    const long begin = day < 0 ? -1 : LocalMidnight(day);
    const long end = day < 0 ? -1 : NextLocalMidnight(day) - 1;
    DEZ_FILECOND condition;
    if (!FillCondition(condition, channel, fileType, locked, cardNumber, begin, end))
        throw CError(CError::UnknownEnumValue, cardNumber.empty() ? kUnknownFileType : kUnknownCardType, 0);
    const tagSearchSdk& sdk = SearchSdk();
    BeginSearch();
    const int handle = sdk.findFile(lUserID, &condition);
    if (handle == -1)
    {
        DOD_OutputDebug("[qa]CRemoteFindFileDatas::IsFilesExisted, DEZ_FindFile_V30 error, %d",
                        static_cast<int>(sdk.getLastError()));
        return false;
    }
    bool found = false;
    DEZ_FINDDATA_V30 answer;
    RunFindLoop(
        m_deadline, m_bStopFind, [&] { return sdk.findNextFile(handle, &answer); },
        [&]
        {
            found = FromDezTime(answer.start) < FromDezTime(answer.stop);
            return !found;
        });
    sdk.findClose(handle);
    return found;
}

bool CRemoteFindFileDatas::IsRangeAsked(int lUserID, unsigned int channel, long begin, long end)
{
    return lUserID >= 0 && channel != static_cast<unsigned int>(-1) && begin >= 0 && end >= begin;
}

bool CRemoteFindFileDatas::FindFileExistedDates(std::vector<long>& days, int lUserID, unsigned int channel,
                                                long begin, long end, int fileType, LockedType::Type locked,
                                                const std::string& cardNumber)
{
    days.clear();
    if (!IsRangeAsked(lUserID, channel, begin, end))
        return false;
    std::vector<CPlaybackFile*> files;
    const bool found = FindRocordFiles(files, lUserID, channel, NetDiskMap(), true, LocalMidnight(begin),
                                       NextLocalMidnight(end) - 1, fileType, locked, cardNumber);
    MarkDays(files, days);
    Clear();
    return found;
}

bool CRemoteFindFileDatas::FindFileExistedDates(std::vector<long>& days, int lUserID, unsigned int channel,
                                                long begin, long end, int fileType, LockedType::Type locked,
                                                const std::string& cardNumber, const tagDeviceData& device)
{
    days.clear();
    if (!IsRangeAsked(lUserID, channel, begin, end))
        return false;
    std::vector<CPlaybackFile*> files;
    const bool found = FindRocordFiles(files, lUserID, channel, LocalMidnight(begin),
                                       NextLocalMidnight(end) - 1, fileType, locked, cardNumber, device);
    MarkDays(files, days);
    Clear();
    return found;
}

void CRemoteFindFileDatas::MarkDays(const std::vector<CPlaybackFile*>& files, std::vector<long>& days)
{
    long last = -1;
    for (const CPlaybackFile* file : files)
    {
        const long first = LocalMidnight(file->m_tBeginTime);
        // A recording that stops exactly at midnight shows nothing of the day after.
        const long lastSecond =
            file->m_tEndTime > file->m_tBeginTime ? file->m_tEndTime - 1 : file->m_tEndTime;
        const long final = LocalMidnight(lastSecond);
        if (last < first)
        {
            last = first;
            days.push_back(last);
        }
        while (last < final)
        {
            last = NextLocalMidnight(last);
            days.push_back(last);
        }
    }
}

} // namespace Dizid
