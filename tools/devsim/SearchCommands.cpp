// Request handlers of searches, labels and pictures.
#include "SearchCommands.h"

#include "SearchAnswers.h"
#include "SnapshotMaker.h"

#include "platform/Dudizavu/DudizavuLog.h"

#include <cstring>
#include <ctime>
#include <memory>
#include <string>

namespace DevSim
{
namespace
{
constexpr size_t kMaxCondition = 64 * 1024;
const char kQuickLabelName[] = "TAG";

int64_t Now()
{
    return static_cast<int64_t>(std::time(nullptr));
}

template <typename Record>
bool ReadRecord(DevWire::CReader& request, Record& record)
{
    const uint8_t* data = nullptr;
    size_t size = 0;
    if (!request.Blob(data, size, sizeof record) || size != sizeof record)
    {
        return false;
    }
    std::memcpy(&record, data, sizeof record);
    return true;
}

int OnSearchOpen(CSimDevice& device, DevWire::CReader& request, DevWire::CWriter& answer)
{
    uint32_t kind = 0;
    const uint8_t* condition = nullptr;
    size_t size = 0;
    if (!request.U32(kind) || !request.Blob(condition, size, kMaxCondition) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    const bool fileSearch = kind == DevWire::kSearchFiles || kind == DevWire::kSearchPcNvrFiles;
    const char* const gate = fileSearch ? "findfile" : kind == DevWire::kSearchLog ? "findlog" : nullptr;
    if (const int refused = gate != nullptr ? device.Gate().Refusal(gate) : 0)
    {
        return refused;
    }
    const std::vector<uint8_t> asked(condition, condition + size);
    if (kind == DevWire::kSearchLog)
    {
        // Answered at once as a device does; each batch's records are made when asked for.
        auto found = std::make_shared<std::vector<tagLogEntry>>();
        if (const int status = FoundLogEntries(device, asked, *found))
        {
            return status;
        }
        answer.U32(
            device.Recordings().OpenEncoded(found->size(), sizeof(DEZ_LOG_V30),
                                            [found](size_t first, size_t count, std::vector<uint8_t>& records)
                                            { AppendLogRecords(found->data() + first, count, records); }));
        return DEZ_ERR_NONE;
    }
    std::vector<uint8_t> results;
    size_t recordSize = 0;
    bool sizesPending = false;
    const int64_t now = Now();
    const int status = SearchResults(device, kind, asked, now, results, recordSize, &sizesPending);
    if (status != DEZ_ERR_NONE)
    {
        return status;
    }
    if (!sizesPending)
    {
        answer.U32(device.Recordings().Open(std::move(results), recordSize));
        return DEZ_ERR_NONE;
    }
    // The recordings' sizes wait for their media loop to be encoded: the search answers "busy"
    // meanwhile, as a device still searching does, instead of holding the link past the
    // client's time-out.
    answer.U32(device.Recordings().OpenPending(
        [&device, kind, asked, now](std::vector<uint8_t>& found, size_t& foundSize)
        {
            bool stillPending = false;
            SearchResults(device, kind, asked, now, found, foundSize, &stillPending);
            return !stillPending;
        }));
    return DEZ_ERR_NONE;
}

int OnSearchNext(CSimDevice& device, DevWire::CReader& request, DevWire::CWriter& answer)
{
    uint32_t id = 0;
    uint32_t most = 0;
    if (!request.U32(id) || !request.U32(most) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    uint32_t status = 0;
    uint32_t error = 0;
    std::vector<uint8_t> records;
    const int result = device.Recordings().Next(id, most, status, error, records);
    if (result == DEZ_ERR_NONE)
    {
        answer.U32(status).U32(error).Blob(records.data(), records.size());
    }
    return result;
}

int OnSearchClose(CSimDevice& device, DevWire::CReader& request, DevWire::CWriter&)
{
    uint32_t id = 0;
    if (!request.U32(id) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    device.Recordings().Close(id);
    return DEZ_ERR_NONE;
}

int OnLabelInsert(CSimDevice& device, DevWire::CReader& request, DevWire::CWriter& answer)
{
    uint32_t channel = 0;
    tagDEZ_RECORD_LABEL label;
    if (!request.U32(channel) || !ReadRecord(request, label) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    const CRecordingPlan* plan = device.Recordings().Plan();
    int64_t time = 0;
    if (plan == nullptr)
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    if (!device.IsVideoChannel(static_cast<int32_t>(channel)))
    {
        return DEZ_ERR_CHANNEL;
    }
    if (!FromDezTime(label.time, time))
    {
        return DEZ_ERR_PARAMETER;
    }
    // A label marks a moment of a recording: where nothing was recorded there is nothing to mark.
    if (!plan->SegmentAt(channel, time, Now()))
    {
        return DEZ_ERR_OPERATION;
    }
    const std::string name = label.quickAdd != 0 ? kQuickLabelName : FieldText(label.name, sizeof label.name);
    std::string id;
    if (!device.Recordings().Labels().Insert(channel, time, name, id))
    {
        return DEZ_ERR_OPERATION;
    }
    tagDEZ_LABEL_IDENTIFY identifier;
    std::memset(&identifier, 0, sizeof identifier);
    std::memcpy(identifier.identifier, id.data(), std::min(id.size(), sizeof identifier.identifier));
    answer.Blob(&identifier, sizeof identifier);
    return DEZ_ERR_NONE;
}

int OnLabelModify(CSimDevice& device, DevWire::CReader& request, DevWire::CWriter&)
{
    tagDEZ_MOD_RECORD_LABEL label;
    if (!ReadRecord(request, label) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    return device.Recordings().Labels().Rename(FieldText(label.identifier, sizeof label.identifier),
                                               FieldText(label.name, sizeof label.name))
               ? DEZ_ERR_NONE
               : DEZ_ERR_PARAMETER;
}

int OnLabelDelete(CSimDevice& device, DevWire::CReader& request, DevWire::CWriter&)
{
    tagDEZ_DEL_RECORD_LABEL labels;
    if (!ReadRecord(request, labels) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (labels.mode != DEZ_LABEL_DELETE_BY_ID || labels.count < 1 || labels.count > DEZ_MAX_LABELS_PER_DELETE)
    {
        return DEZ_ERR_PARAMETER;
    }
    std::vector<std::string> ids;
    for (uint16_t i = 0; i < labels.count; ++i)
    {
        ids.push_back(FieldText(labels.identifiers[i], DEZ_LABEL_ID_LEN));
    }
    return device.Recordings().Labels().Remove(ids) ? DEZ_ERR_NONE : DEZ_ERR_PARAMETER;
}

int OnPictureGet(CSimDevice& device, DevWire::CReader& request, DevWire::CWriter& answer)
{
    std::string name;
    if (!request.Text(name, DEZ_PICTURE_NAME_LEN) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    const CRecordingPlan* plan = device.Recordings().Plan();
    if (plan == nullptr)
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    const auto picture = plan->FindPicture(name, Now());
    if (!picture)
    {
        return DEZ_ERR_PARAMETER;
    }
    const std::vector<uint8_t> jpeg = CSnapshotMaker::Make(picture->channel, picture->time);
    if (jpeg.empty())
    {
        return DEZ_ERR_OPERATION;
    }
    answer.Blob(jpeg.data(), jpeg.size());
    return DEZ_ERR_NONE;
}
} // namespace

const std::vector<tagDeviceRequest>& SearchRequests()
{
    static const std::vector<tagDeviceRequest> requests = {
        {DevWire::kSearchOpen, OnSearchOpen},   {DevWire::kSearchNext, OnSearchNext},
        {DevWire::kSearchClose, OnSearchClose}, {DevWire::kLabelInsert, OnLabelInsert},
        {DevWire::kLabelModify, OnLabelModify}, {DevWire::kLabelDelete, OnLabelDelete},
        {DevWire::kPictureGet, OnPictureGet},
    };
    return requests;
}
} // namespace DevSim
