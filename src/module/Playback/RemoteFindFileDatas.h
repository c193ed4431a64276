// The calendar's questions about a channel's recordings: does a day have any, which days of a
// range have any.
#pragma once

#include "module/Playback/RemoteFindFile.h"

namespace Dizid
{

// Threads, ownership and stopping as CRemoteFindFile; the day question never sets an error code.
class CRemoteFindFileDatas : public CRemoteFindFile
{
public:
    // Whether the local calendar day holding day has a recording (of the type and lock given).
    // False for a negative log-in id, when the device cannot be asked or fails, or stays busy
    // past the deadline.  Throws CError (level 2) for a type the card rule refuses.
    bool IsFilesExisted(int lUserID, unsigned int channel, long day, int fileType, LockedType::Type locked,
                        const std::string& cardNumber);

    // The local midnights of the days of [begin, end] that a recording touches, ascending and
    // without repeats: every day from the one a recording begins on to the one it ends on.
    // Nothing for a negative log-in id or begin, channel -1 or end before begin.  False when the
    // device was not asked or the search failed (the error is kept as for FindRocordFiles).
    bool FindFileExistedDates(std::vector<long>& days, int lUserID, unsigned int channel, long begin,
                              long end, int fileType, LockedType::Type locked, const std::string& cardNumber);
    // The same through a PC-NVR for the recordings it keeps of device.
    bool FindFileExistedDates(std::vector<long>& days, int lUserID, unsigned int channel, long begin,
                              long end, int fileType, LockedType::Type locked, const std::string& cardNumber,
                              const tagDeviceData& device);

    // The days that the recordings of a list sorted by begin touch (see FindFileExistedDates).
    static void MarkDays(const std::vector<CPlaybackFile*>& files, std::vector<long>& days);

private:
    static bool IsRangeAsked(int lUserID, unsigned int channel, long begin, long end);
};

} // namespace Dizid
