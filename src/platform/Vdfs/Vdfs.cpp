#include "platform/Vdfs/Vdfs.h"

#include "platform/DOD/DOD.h"
#include "platform/HostKit/HostKit.h"
#include "platform/Vdfs/VdfsStream.h"

#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace
{

using VdfsPrivate::CVdfsStream;
using VdfsPrivate::tagSpanPart;

thread_local int t_lastError = VDFS_OK;

int Fail(int error)
{
    t_lastError = error;
    return -1;
}

// Open streams by handle.  Never destroyed: a stream may be stopped during process exit.
struct tagRegistry
{
    std::mutex mutex;
    int nextHandle = 1;
    std::map<int, std::shared_ptr<CVdfsStream>> streams;
};

tagRegistry& Registry()
{
    static tagRegistry* registry = new tagRegistry;
    return *registry;
}

std::shared_ptr<CVdfsStream> Find(int handle)
{
    tagRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const auto found = registry.streams.find(handle);
    return found == registry.streams.end() ? nullptr : found->second;
}

bool ToCalendar(const VDFS_TIME& time, long& seconds)
{
    int64_t converted = 0;
    if (DOD_LocalTimeToSeconds(static_cast<int>(time.year), static_cast<int>(time.month),
                               static_cast<int>(time.day), static_cast<int>(time.hour),
                               static_cast<int>(time.minute), static_cast<int>(time.second), &converted) != 0)
        return false;
    seconds = static_cast<long>(converted);
    return true;
}

bool ParseStamp(const std::string& digits, long& seconds)
{
    VDFS_TIME time{};
    time.year = static_cast<uint32_t>(std::stoul(digits.substr(0, 4)));
    time.month = static_cast<uint32_t>(std::stoul(digits.substr(4, 2)));
    time.day = static_cast<uint32_t>(std::stoul(digits.substr(6, 2)));
    time.hour = static_cast<uint32_t>(std::stoul(digits.substr(8, 2)));
    time.minute = static_cast<uint32_t>(std::stoul(digits.substr(10, 2)));
    time.second = static_cast<uint32_t>(std::stoul(digits.substr(12, 2)));
    return ToCalendar(time, seconds);
}

// The folder the recordings are read from: a bound mount folder's target, else the folder.
std::string RecordingFolder(const char* folder)
{
    char target[4096] = {};
    if (HostKit_GetLocalTarget(folder, target, sizeof(target)) == HOSTKIT_OK)
        return target;
    return folder;
}

struct tagRecording
{
    std::string path;
    long begin = 0;
    long end = 0;
};

bool IsDigits(const std::string& text, std::size_t at, std::size_t count)
{
    for (std::size_t i = at; i < at + count; ++i)
    {
        if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// "ch<CC>_<begin>_<end>.dzs" of the channel, with a span that rises.
bool MatchName(const std::string& name, int channel, tagRecording& recording)
{
    static const std::string kExample = "ch01_20260101000000_20260101000000.dzs";
    if (name.size() != kExample.size() || name.compare(0, 2, "ch") != 0 || !IsDigits(name, 2, 2) ||
        name[4] != '_' || !IsDigits(name, 5, 14) || name[19] != '_' || !IsDigits(name, 20, 14) ||
        name.compare(34, 4, ".dzs") != 0)
        return false;
    return std::stoi(name.substr(2, 2)) == channel && ParseStamp(name.substr(5, 14), recording.begin) &&
           ParseStamp(name.substr(20, 14), recording.end) && recording.end > recording.begin;
}

// Recordings of the channel that overlap [start, stop), in time order.
bool ListRecordings(const std::string& folder, int channel, long start, long stop,
                    std::multimap<long, tagRecording>& found)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return false;
    for (const auto& entry : entries)
    {
        const std::string name = entry.path().filename().string();
        tagRecording recording;
        recording.path = entry.path().string();
        if (!MatchName(name, channel, recording))
            continue;
        if (recording.begin < stop && recording.end > start)
            found.emplace(recording.begin, recording);
    }
    return true;
}

// Reads the header (into header when given) and the data size of a recording.
bool ProbeRecording(const std::string& path, uint64_t& dataSize, uint8_t* header)
{
    std::ifstream input(path, std::ios::binary);
    uint8_t bytes[VdfsPrivate::kHeaderSize] = {};
    if (!input.read(reinterpret_cast<char*>(bytes), sizeof(bytes)) || std::memcmp(bytes, "DZSF", 4) != 0 ||
        bytes[6] != VdfsPrivate::kHeaderSize || bytes[7] != 0)
        return false;
    std::error_code error;
    const uint64_t size = std::filesystem::file_size(path, error);
    if (error)
        return false;
    dataSize = size - VdfsPrivate::kHeaderSize;
    if (header != nullptr)
        std::memcpy(header, bytes, sizeof(bytes));
    return true;
}

uint64_t PacketOffset(uint64_t dataSize, double fraction, bool roundUp)
{
    if (fraction <= 0)
        return 0;
    if (fraction >= 1)
        return dataSize;
    const double bytes = fraction * static_cast<double>(dataSize);
    uint64_t packets = static_cast<uint64_t>(bytes / VdfsPrivate::kPacketSize);
    if (roundUp && packets * VdfsPrivate::kPacketSize < bytes)
        ++packets;
    return std::min<uint64_t>(dataSize, packets * VdfsPrivate::kPacketSize);
}

// The byte ranges of the span, cut in proportion to each recording's time; false with the
// error set when a recording cannot be read.
bool PlanSpan(const std::multimap<long, tagRecording>& recordings, long start, long stop,
              std::vector<tagSpanPart>& parts, uint8_t* header, int& error)
{
    bool first = true;
    for (const auto& item : recordings)
    {
        const tagRecording& recording = item.second;
        tagSpanPart part;
        part.path = recording.path;
        uint64_t dataSize = 0;
        if (!ProbeRecording(recording.path, dataSize, first ? header : nullptr))
        {
            error = VDFS_ERR_FILE;
            return false;
        }
        const double length = static_cast<double>(recording.end - recording.begin);
        part.from = PacketOffset(dataSize, (start - recording.begin) / length, false);
        part.to = PacketOffset(dataSize, (stop - recording.begin) / length, true);
        part.seconds = (std::min(stop, recording.end) - std::max(start, recording.begin));
        if (part.to > part.from)
            parts.push_back(part);
        first = false;
    }
    return true;
}

} // namespace

extern "C"
{

    int VDFS_GetStreamByTimeEx(const VDFS_SOURCE* source, const VDFS_TIME* start, const VDFS_TIME* stop,
                               int channel, int mode, VDFS_DATA_CALLBACK callback, void* user)
    {
        (void)mode;
        long from = 0;
        long to = 0;
        if (source == nullptr || source->folder == nullptr || source->folder[0] == '\0' || start == nullptr ||
            stop == nullptr || callback == nullptr || channel < 0 || channel > 99 ||
            !ToCalendar(*start, from) || !ToCalendar(*stop, to) || to <= from)
            return Fail(VDFS_ERR_PARAMETER);
        std::multimap<long, tagRecording> recordings;
        if (!ListRecordings(RecordingFolder(source->folder), channel, from, to, recordings))
            return Fail(VDFS_ERR_FOLDER);
        std::vector<tagSpanPart> parts;
        uint8_t header[VdfsPrivate::kHeaderSize] = {};
        int error = VDFS_OK;
        if (!PlanSpan(recordings, from, to, parts, header, error))
            return Fail(error);
        if (parts.empty())
            return Fail(VDFS_ERR_NO_RECORDING);

        tagRegistry& registry = Registry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        const int handle = registry.nextHandle;
        auto stream = std::make_shared<CVdfsStream>(handle, header, std::move(parts), callback, user);
        if (!stream->Start())
            return Fail(VDFS_ERR_RESOURCE);
        registry.streams[handle] = stream;
        registry.nextHandle = handle == 0x7fffffff ? 1 : handle + 1;
        return handle;
    }

    int VDFS_Stop(int handle)
    {
        std::shared_ptr<CVdfsStream> stream;
        {
            tagRegistry& registry = Registry();
            std::lock_guard<std::mutex> lock(registry.mutex);
            const auto found = registry.streams.find(handle);
            if (found == registry.streams.end())
                return Fail(VDFS_ERR_HANDLE);
            stream = found->second;
            registry.streams.erase(found);
        }
        stream->Stop();
        return VDFS_OK;
    }

    int VDFS_GetStreamPause(int handle, int pause)
    {
        const std::shared_ptr<CVdfsStream> stream = Find(handle);
        if (!stream)
            return Fail(VDFS_ERR_HANDLE);
        stream->SetPaused(pause != 0);
        return VDFS_OK;
    }

    int VDFS_GetPos(int handle)
    {
        const std::shared_ptr<CVdfsStream> stream = Find(handle);
        if (!stream)
            return Fail(VDFS_ERR_HANDLE);
        return stream->GetPos();
    }

    int VDFS_SetStreamSpeed(int handle, unsigned int kbitPerSecond)
    {
        const std::shared_ptr<CVdfsStream> stream = Find(handle);
        if (!stream)
            return Fail(VDFS_ERR_HANDLE);
        stream->SetSpeed(kbitPerSecond);
        return VDFS_OK;
    }

    int VDFS_SetPlayStep(int handle, int step)
    {
        if (step < -4 || step > 4)
            return Fail(VDFS_ERR_PARAMETER);
        const std::shared_ptr<CVdfsStream> stream = Find(handle);
        if (!stream)
            return Fail(VDFS_ERR_HANDLE);
        stream->SetStep(step);
        return VDFS_OK;
    }

    int VDFS_GetLastError(void)
    {
        return t_lastError;
    }

    const char* VDFS_GetErrorText(int error)
    {
        switch (error)
        {
        case VDFS_OK:
            return "no error";
        case VDFS_ERR_PARAMETER:
            return "bad argument";
        case VDFS_ERR_FOLDER:
            return "the recording folder cannot be read";
        case VDFS_ERR_NO_RECORDING:
            return "no recording overlaps the span";
        case VDFS_ERR_FILE:
            return "a recording cannot be read";
        case VDFS_ERR_HANDLE:
            return "the stream is not open";
        case VDFS_ERR_RESOURCE:
            return "the stream thread could not be started";
        default:
            return "unknown error";
        }
    }

} // extern "C"
