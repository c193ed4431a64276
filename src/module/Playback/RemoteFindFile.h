// The record search: which recordings of one channel a device, an NVR or a PC-NVR holds in a
// time range, as playback file records.
#pragma once

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/NASContinuousFile.h"
#include "module/Playback/NVRContinuousFile.h"
#include "module/Playback/PlaybackFile.h"
#include "module/Playback/Private/FindDeadline.h"
#include "module/Playback/Private/RecordPool.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Noncopyable.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <atomic>
#include <map>
#include <string>
#include <vector>

namespace Dizid
{

// A device answers at most a few thousand recordings per search, so a long range is searched
// in passes, each starting where the previous one ended; a recording listed at the end of one
// pass and again at the start of the next is listed once.
//
// Ownership: the records live in this object's pools; the vectors handed out hold borrowed
// pointers, valid until this object searches again, is cleared or is destroyed.
// Threads: one thread at a time searches (the playback page's search or calendar thread);
// StopFind may be called from any thread.
// Errors: a failed search keeps (main 3) either the SDK's error number (sub module 1: the
// device refused the search, failed it, or stayed busy past the deadline, DEZ_ERR_TIMEOUT)
// or Cancelled (22) when StopFind ended it; refused arguments set no error.  A failed search
// still lists what it found before the failure.
class CRemoteFindFile : public virtual CBaseErrorCode, private CNoncopyable
{
public:
    using NetDiskMap = std::map<unsigned int, tagDEZ_SINGLE_NET_DISK_INFO>;

    CRemoteFindFile() = default;
    ~CRemoteFindFile();

    // Recordings of a device (nvr false: kind 1 records) or of an NVR (nvr true: kind 5 records)
    // in [begin, end], through the log-in of whatever holds them.  A recording that began before
    // begin is listed from begin with its size scaled to the part after it.  The network-disk map
    // is not used (no search lists network-store recordings).  False without asking the device
    // for a negative begin or log-in id, begin >= end, or a type the card rule refuses (without a
    // card: below 8 or 255; with one: below 10 or 255).
    bool FindRocordFiles(std::vector<CPlaybackFile*>& files, int lUserID, unsigned int channel,
                         const NetDiskMap& netDisks, bool nvr, long begin, long end, int fileType,
                         LockedType::Type locked, const std::string& cardNumber);
    // The same through a PC-NVR (its log-in) for the recordings it keeps of device.
    bool FindRocordFiles(std::vector<CPlaybackFile*>& files, int lUserID, unsigned int channel, long begin,
                         long end, int fileType, LockedType::Type locked, const std::string& cardNumber,
                         const tagDeviceData& device);

    // Returns every record to its pool; records handed out earlier become invalid.
    void Clear();

    // Ends a running search at the device's next answer (Cancelled); any thread.  The next
    // search starts afresh.
    void StopFind() { m_bStopFind = true; }
    // How long a busy device is asked (tests shorten it); not while a search runs.
    void SetFindTiming(const tagFindTiming& timing) { m_deadline.SetTiming(timing); }

    // The card rule of the record type.
    static bool IsTypeAccepted(int fileType, bool withCard);

protected:
    // The device condition; false when the type breaks the card rule.
    static bool FillCondition(DEZ_FILECOND& condition, unsigned int channel, int fileType,
                              LockedType::Type locked, const std::string& cardNumber, long begin, long end);
    // Clears the stop flag and starts the deadline: the start of every search.
    void BeginSearch();
    // Keeps a playback error (0: none) as the last error; whether there was none.
    bool Succeeded(uint64_t error);

    std::vector<CPlaybackFile*> m_vecFiles;
    std::atomic<bool> m_bStopFind{false};
    CFindDeadline m_deadline;

private:
    enum class Source
    {
        Device, // CDVRContinuousFile
        Nvr,    // CNVRContinuousFile
        PcNvr,  // CNVRContinuousFile found through a PC-NVR
    };

    // Runs passes with once(pass, skipped) until one comes back short or fails.
    template <typename Condition, typename Once>
    bool RunPasses(Condition& condition, Once once);
    void AppendPass(const CPlaybackFile::List& pass);
    bool FindFileOnce(CPlaybackFile::List& pass, unsigned int& skipped, int userID,
                      const DEZ_FILECOND& condition, Source source, long t0);
    bool FindFileOnce(CPlaybackFile::List& pass, unsigned int& skipped, int userID,
                      const tagDEZ_FIND_FILE_PCNVR& condition, long t0);
    template <typename Answer>
    void TakeFile(const Answer& answer, Source source, long t0, CPlaybackFile::List& pass,
                  unsigned int& skipped);
    CPlaybackFile* MakeRecord(Source source, std::string name, unsigned int size, long begin, long end,
                              int fileType, bool locked);
    void Release(CPlaybackFile* file);

    CRecordPool<CDVRContinuousFile> m_dvrPool;
    CRecordPool<CNASContinuousFile> m_nasPool;
    CRecordPool<CNVRContinuousFile> m_nvrPool;
};

} // namespace Dizid
