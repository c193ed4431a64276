// The record of one remote recording that can be played or downloaded, and the lookup of a
// time in a list of them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Dizid
{

// The lock filter of a record search, passed to the device unchanged.
struct LockedType
{
    enum Type
    {
        Unlocked = 0,
        Locked = 1,
        All = 255,
    };
};

// One recording on a device, an NVR, a PC-NVR or a network store: its name, size and span,
// and, by its kind, how the stream for it is asked for.  Times are calendar seconds (local
// time through mktime/localtime_r); -1 means no time.
//
// Ownership: searches make records in their own pools and hand out borrowed pointers (valid
// until the same search object searches again, is cleared or is destroyed); event records
// belong to the event search; a Duplicate belongs to its caller.
// Threads: a record is a plain value; whoever owns it guards it.
class CPlaybackFile
{
public:
    enum Type
    {
        SimpleFile = 0,    // CSimplePlaybackFile
        DVRContinuous = 1, // CDVRContinuousFile
        DVREvent = 2,      // CDVREventFile
        DVRLabel = 3,      // CDVRLabelFile
        NASContinuous = 4, // CNASContinuousFile
        NVRContinuous = 5, // CNVRContinuousFile
        DVRSmart = 6,      // CDVRSmartFile
    };

    // (index in the list, time to play from); (-1, -1) when nothing was found.
    using Position = std::pair<unsigned long, long>;
    using List = std::vector<CPlaybackFile*>;

    virtual ~CPlaybackFile();

    virtual Type GetFileType() const = 0;
    // The span asked of the device for this record; by default the record's own.
    virtual long GetStreamBegTime() const { return m_tBeginTime; }
    virtual long GetStreamEndTime() const { return m_tEndTime; }
    // A new record of the same kind cut to [begin, end]; end -1 keeps this record's end.
    virtual std::unique_ptr<CPlaybackFile> Duplicate(long begin, long end) const = 0;

    // Begin and end both count as inside.
    bool IsTimeIn(long t) const { return m_tBeginTime <= t && t <= m_tEndTime; }

    // Locates t in a list sorted by begin time: the first record that ends after t, and t
    // when t lies in it or that record's begin when t lies in the gap before it.  A time at a
    // record's very end belongs to the next record.  False, with (-1, -1), when no record ends
    // after t.
    static bool FindFileAndPos(Position& result, const List& files, long t);
    static bool FindFileAndPos(Position& result, List::const_iterator first, List::const_iterator last,
                               long t);

    std::string m_strFileName; // as the device reports it
    unsigned int m_dwFileSize; // bytes
    long m_tBeginTime;
    long m_tEndTime;

protected:
    CPlaybackFile(std::string name, unsigned int size, long begin, long end);
    CPlaybackFile(const CPlaybackFile&) = default;
    CPlaybackFile& operator=(const CPlaybackFile&) = default;

    // A copy of file with every member kept but the span (end -1 keeps file's end).
    template <typename Kind>
    static std::unique_ptr<CPlaybackFile> CutCopy(const Kind& file, long begin, long end)
    {
        auto copy = std::make_unique<Kind>(file);
        copy->m_tBeginTime = begin;
        copy->m_tEndTime = end == -1 ? file.m_tEndTime : end;
        return copy;
    }
};

// Orders file lists by the records' begin times (not their stream times).
struct BegTimeLessFunctor
{
    bool operator()(const CPlaybackFile* a, const CPlaybackFile* b) const
    {
        return a->m_tBeginTime < b->m_tBeginTime;
    }
};

} // namespace Dizid
