#include "module/Playback/RemoteFindSmartFile.h"

#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/Private/FindLoop.h"
#include "module/Playback/Private/ListPasses.h"
#include "module/Playback/Private/SearchSdk.h"

#include <cstring>
#include <memory>

namespace Dizid
{

CRemoteFindSmartFile::~CRemoteFindSmartFile()
{
    Clear();
}

void CRemoteFindSmartFile::Clear()
{
    m_pool.ReleaseAll(m_vecFiles);
}

bool CRemoteFindSmartFile::FindSmartFiles(std::vector<CPlaybackFile*>& files, int lUserID,
                                          unsigned int channel, long begin, long end, const MotionArea& area,
                                          int sensitivity)
{
    if (lUserID < 0 || begin < 0 || begin >= end || sensitivity < 1 || sensitivity > 3)
        return false;
    Clear();
    // Six kilobytes: not on the stack of a search thread.
    auto condition = std::make_unique<tagDEZ_SMART_SEARCH_PARAM>();
    std::memset(condition.get(), 0, sizeof *condition);
    condition->channel = static_cast<uint8_t>(channel);
    condition->start = ToDezTime(begin);
    condition->stop = ToDezTime(end);
    std::memcpy(condition->motionArea, area, sizeof condition->motionArea);
    condition->sensitivity = static_cast<uint8_t>(sensitivity);
    m_bStopFind = false;
    m_deadline.Start();
    const bool result = RunListPasses(
        m_vecFiles, begin,
        [&](CPlaybackFile::List& pass) { return FindSmartFileOnce(pass, lUserID, *condition, begin); },
        [&](long start) { condition->start = ToDezTime(start); });
    files = m_vecFiles;
    return result;
}

bool CRemoteFindSmartFile::FindSmartFileOnce(CPlaybackFile::List& pass, int userID,
                                             const tagDEZ_SMART_SEARCH_PARAM& condition, long begin)
{
    pass.reserve(kPassReserve);
    const tagSearchSdk& sdk = SearchSdk();
    tagDEZ_SMART_SEARCH_RET answer;
    const uint64_t error = RunDeviceSearch(
        m_deadline, m_bStopFind, sdk.getLastError, [&] { return sdk.smartSearch(userID, &condition); },
        [&](int handle)
        {
            std::memset(&answer, 0, sizeof answer);
            return sdk.searchNextInfo(handle, &answer);
        },
        [&]
        {
            long start = FromDezTime(answer.start);
            const long stop = FromDezTime(answer.stop);
            if (start < begin)
            {
                if (stop <= begin)
                    return true;
                start = begin;
            }
            pass.push_back(m_pool.Make(start, stop));
            return true;
        },
        sdk.stopSearch);
    if (error != 0)
        SetLastErrorCode(error);
    return error == 0;
}

} // namespace Dizid
