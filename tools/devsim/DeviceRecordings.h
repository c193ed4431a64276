// What one simulated device keeps of its recordings: the recording plan, the record labels
// and the searches clients have open, and how it answers searches (the control port can
// make them stay busy or fail).
//
// A search's results are worked out when it opens (a log search's large records are made as
// they are handed out); the first ask for results is answered
// "busy" (the device is still searching), later asks hand out batches until the end.  A
// device keeps at most kMaxOpenSearches open searches: opening one more forgets the oldest.
//
// Thread-safe: connection threads and the control port use it at the same time; the
// searches are under the object's mutex, the mode is atomic, the plan does not change.
#pragma once

#include "LabelStore.h"
#include "Profile.h"
#include "RecordingPlan.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace DevSim
{
enum class SearchMode
{
    Normal,
    Busy,    // every ask for results is answered "busy"
    Failed,  // every ask for results fails with DEZ_ERR_OPERATION
    Endless, // a search never ends: its results are handed out again and again
};

class CDeviceRecordings
{
public:
    static constexpr size_t kMaxOpenSearches = 64;

    // deviceFolder: the device's state folder (empty: labels are not persisted).
    CDeviceRecordings(const tagDeviceProfile& profile, const std::string& deviceFolder);

    // Null when the device keeps no recordings (decoders, alarm hosts, matrices).
    const CRecordingPlan* Plan() const { return m_plan ? &*m_plan : nullptr; }
    bool IsPcNvr() const { return m_pcNvr; }
    CLabelStore& Labels() { return m_labels; }

    void SetMode(SearchMode mode) { m_mode = mode; }

    // Playback links being served (counted while their connection sends them).
    void PlaybackOpened() { ++m_playbacks; }
    void PlaybackClosed() { --m_playbacks; }
    int Playbacks() const { return m_playbacks.load(); }
    // What the device's playbacks did so far, for tests that must know a frame had its
    // chance: frames sent, and the pace checks a paused playback made (one at least every
    // 50 ms while paused; a frame would have gone at any of them had the pause not held).
    void FrameSent() { ++m_framesSent; }
    void PausedCheck() { ++m_pausedChecks; }
    uint64_t FramesSent() const { return m_framesSent.load(); }
    uint64_t PausedChecks() const { return m_pausedChecks.load(); }

    // Opens a search over results (whole records of recordSize bytes each); its id.
    uint32_t Open(std::vector<uint8_t> results, size_t recordSize);
    // Fills a search's results once it can: false while they are not ready yet.
    using Producer = std::function<bool(std::vector<uint8_t>& results, size_t& recordSize)>;
    // Opens a search whose results come later: it answers "busy" until produce succeeds.
    uint32_t OpenPending(Producer produce);
    // Appends records [first, first + count) of a search whose records are made as asked for.
    using Encoder = std::function<void(size_t first, size_t count, std::vector<uint8_t>& records)>;
    // Opens a search over count records of recordSize bytes each, made batch by batch as they
    // are handed out: large records (a log entry is 12 kB) all made at the opening would hold
    // the client's request past its time-out.
    uint32_t OpenEncoded(size_t count, size_t recordSize, Encoder encode);
    // The next answer of a search: a DEZ_FIND_ status, with the error of DEZ_FIND_FAILED and
    // up to most records of DEZ_FIND_FOUND.  DEZ_ERR_USER_ID for a search not open.
    int Next(uint32_t id, uint32_t most, uint32_t& status, uint32_t& error, std::vector<uint8_t>& records);
    void Close(uint32_t id);
    // Searches opened and not closed yet.
    size_t OpenSearches();

private:
    struct tagSearch
    {
        std::vector<uint8_t> results;
        size_t recordSize = 0;
        size_t offset = 0;
        bool asked = false;
        Producer pending;        // set until the results are known
        size_t encodedCount = 0; // with encode: the records, made as handed out
        Encoder encode;
    };

    uint32_t Insert(tagSearch search);
    // Whether the search's results are known, producing them when they can be now.
    static bool TakeResults(tagSearch& search);
    static size_t ResultBytes(const tagSearch& search);

    std::optional<CRecordingPlan> m_plan;
    bool m_pcNvr = false;
    CLabelStore m_labels;
    std::atomic<SearchMode> m_mode{SearchMode::Normal};
    std::atomic<int> m_playbacks{0};
    std::atomic<uint64_t> m_framesSent{0};
    std::atomic<uint64_t> m_pausedChecks{0};
    std::mutex m_mutex;
    std::map<uint32_t, tagSearch> m_searches;
    uint32_t m_nextId = 1;
};
} // namespace DevSim
