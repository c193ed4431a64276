// The search, label and picture calls.  A search's results come
// from the device in batches; the SDK hands them out one per find-next call.
#include "CallerCheck.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuLog.h"

#include "AnswerParse.h"
#include "Playback.h"
#include "RealPlayTable.h"
#include "SdkError.h"
#include "SdkRequest.h"
#include "SearchHandles.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace Dudizavu;

namespace
{
// Results asked of the device per exchange: a few hundred kilobytes at most.
constexpr uint32_t kBatch = 1000;
// Large records (log entries) come fewer to an exchange.
constexpr size_t kBatchBytes = 1024 * 1024;
// The most results one search hands out; a device that goes on past them (or never
// ends its search) is cut there and the search ends.
constexpr size_t kMaxResultsPerSearch = DEZ_MAX_RESULTS_PER_SEARCH;
// A whole search, busy answers included, within this many connect time-outs.
constexpr unsigned kSearchTimeOuts = 10;

CSearchHandles& Handles()
{
    return CSearchHandles::Instance();
}

int FailFind(unsigned int error)
{
    Fail(error);
    return DEZ_FIND_FAILED;
}

int OpenSearch(int userID, uint32_t kind, const void* condition, size_t conditionSize, size_t answerSize,
               std::function<bool(const uint8_t*)> inSpan = nullptr)
{
    if (!Started())
    {
        return -1;
    }
    if (condition == nullptr)
    {
        return FailHandle(DEZ_ERR_PARAMETER);
    }
    DevWire::CWriter request;
    request.U32(kind).Blob(condition, conditionSize);
    std::vector<uint8_t> body;
    if (!Request(userID, DevWire::kSearchOpen, request, body))
    {
        return -1;
    }
    auto search = std::make_shared<tagOpenSearch>();
    if (!ParseU32Answer(body, search->searchId))
    {
        return FailHandle(DEZ_ERR_BAD_DATA);
    }
    search->userID = userID;
    search->kind = kind;
    search->recordSize = answerSize;
    search->deadline = DevWire::DeadlineIn(kSearchTimeOuts * Core().ConnectTimeMs());
    search->inSpan = std::move(inSpan);
    Succeed();
    return Handles().AddSearch(std::move(search));
}

bool Before(const DEZ_TIME& a, const DEZ_TIME& b)
{
    return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) <
           std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
}

// Recordings found must overlap the asked span (both ends included).
std::function<bool(const uint8_t*)> FileSpan(const DEZ_FILECOND& condition)
{
    return [start = condition.start, stop = condition.stop](const uint8_t* record)
    {
        DEZ_FINDDATA_V30 file;
        std::memcpy(&file, record, sizeof file);
        return !Before(file.stop, start) && !Before(stop, file.start);
    };
}

// Keeps a batch's records in the asked span, up to the search's limit; the search
// ends at the limit (every result the device sent counts).
void TakeRecords(tagOpenSearch& search, const uint8_t* records, size_t count)
{
    const size_t room = kMaxResultsPerSearch - std::min(search.received, kMaxResultsPerSearch);
    const size_t kept = std::min(count, room);
    search.pending.clear();
    size_t outside = 0;
    for (size_t i = 0; i < kept; ++i)
    {
        const uint8_t* record = records + i * search.recordSize;
        if (search.inSpan && !search.inSpan(record))
        {
            ++outside;
            continue;
        }
        search.pending.insert(search.pending.end(), record, record + search.recordSize);
    }
    if (outside != 0)
    {
        Core().Log().Write(LogLevel::Error, "search of log-in %d: %zu results outside the asked span dropped",
                           search.userID, outside);
    }
    search.offset = 0;
    search.received += count;
    if (search.received >= kMaxResultsPerSearch)
    {
        search.ended = true;
        if (count > kept)
        {
            Core().Log().Write(LogLevel::Error, "search of log-in %d cut at %zu results", search.userID,
                               kMaxResultsPerSearch);
        }
    }
}

// Asks the device for the next batch; the search's mutex is held.
int FetchBatch(tagOpenSearch& search)
{
    DevWire::CWriter request;
    const size_t fitting = std::max<size_t>(1, kBatchBytes / search.recordSize);
    request.U32(search.searchId).U32(static_cast<uint32_t>(std::min<size_t>(kBatch, fitting)));
    std::vector<uint8_t> body;
    if (!Request(search.userID, DevWire::kSearchNext, request, body))
    {
        return DEZ_FIND_FAILED;
    }
    tagSearchBatch batch;
    if (!ParseSearchBatch(body, search.recordSize, batch))
    {
        return FailFind(DEZ_ERR_BAD_DATA);
    }
    switch (batch.status)
    {
    case DEZ_FIND_FOUND:
        TakeRecords(search, batch.records, batch.size / search.recordSize);
        return DEZ_FIND_FOUND;
    case DEZ_FIND_BUSY:
        Succeed();
        return DEZ_FIND_BUSY;
    case DEZ_FIND_END:
        search.ended = true;
        Succeed();
        return DEZ_FIND_END;
    default:
        return FailFind(batch.error != 0 ? batch.error : DEZ_ERR_OPERATION);
    }
}

int FindNext(int handle, uint32_t kind, void* record, size_t recordSize)
{
    if (!Started())
    {
        return DEZ_FIND_FAILED;
    }
    if (record == nullptr)
    {
        return FailFind(DEZ_ERR_PARAMETER);
    }
    const auto search = Handles().FindSearch(handle);
    if (!search || search->kind != kind)
    {
        return FailFind(DEZ_ERR_USER_ID);
    }
    std::lock_guard<std::mutex> lock(search->mutex);
    // A batch wholly outside the asked span leaves nothing: ask for the next one
    // (every batch counts towards the limit, so this ends).
    while (search->offset >= search->pending.size())
    {
        if (search->ended)
        {
            Succeed();
            return DEZ_FIND_END;
        }
        if (DevWire::Clock::now() > search->deadline)
        {
            Core().Log().Write(LogLevel::Error, "search of log-in %d gave up: past its time", search->userID);
            return FailFind(DEZ_ERR_TIMEOUT);
        }
        const int status = FetchBatch(*search);
        if (status != DEZ_FIND_FOUND)
        {
            return status;
        }
    }
    std::memcpy(record, search->pending.data() + search->offset, recordSize);
    search->offset += recordSize;
    Succeed();
    return DEZ_FIND_FOUND;
}

bool CloseSearch(int handle, uint32_t kinds)
{
    if (!Started())
    {
        return false;
    }
    if (!Handles().FindSearch(handle))
    {
        return Fail(DEZ_ERR_USER_ID);
    }
    const auto search = Handles().TakeSearch(handle, kinds);
    if (!search)
    {
        return Fail(DEZ_ERR_PARAMETER);
    }
    // The device forgets the search either way; a lost link has forgotten it already.
    DevWire::CWriter request;
    request.U32(search->searchId);
    std::vector<uint8_t> body;
    Request(search->userID, DevWire::kSearchClose, request, body);
    return Succeed();
}

// A request carrying one fixed-size record, with no answer body.
bool SendRecord(int userID, uint16_t code, const void* record, size_t size)
{
    if (record == nullptr)
    {
        return Fail(DEZ_ERR_PARAMETER);
    }
    DevWire::CWriter request;
    request.Blob(record, size);
    std::vector<uint8_t> body;
    return Request(userID, code, request, body);
}

bool InsertLabel(int playHandle, const tagDEZ_RECORD_LABEL* label, tagDEZ_LABEL_IDENTIFY* identifier)
{
    if (!Started())
    {
        return false;
    }
    if (label == nullptr || identifier == nullptr)
    {
        return Fail(DEZ_ERR_PARAMETER);
    }
    const auto playback = CRealPlayTable::Instance().Find<CPlayback>(playHandle);
    if (!playback)
    {
        return Fail(DEZ_ERR_USER_ID);
    }
    DevWire::CWriter request;
    request.U32(static_cast<uint32_t>(playback->Channel())).Blob(label, sizeof *label);
    std::vector<uint8_t> body;
    if (!Request(playback->UserID(), DevWire::kLabelInsert, request, body))
    {
        return false;
    }
    const uint8_t* id = nullptr;
    size_t size = 0;
    if (!ParseBlobAnswer(body, sizeof *identifier, id, size) || size != sizeof *identifier)
    {
        return Fail(DEZ_ERR_BAD_DATA);
    }
    std::memcpy(identifier, id, size);
    return Succeed();
}

bool GetPicture(int userID, const char* name, char* buffer, unsigned int bufferSize, unsigned int* returned)
{
    if (name == nullptr || name[0] == '\0' || buffer == nullptr || bufferSize == 0 || returned == nullptr)
    {
        return Fail(DEZ_ERR_PARAMETER);
    }
    DevWire::CWriter request;
    request.Text(std::string(name, strnlen(name, DEZ_PICTURE_NAME_LEN)));
    std::vector<uint8_t> body;
    if (!Request(userID, DevWire::kPictureGet, request, body))
    {
        return false;
    }
    const uint8_t* jpeg = nullptr;
    size_t size = 0;
    if (!ParseBlobAnswer(body, DevWire::kMaxPayload, jpeg, size))
    {
        return Fail(DEZ_ERR_BAD_DATA);
    }
    *returned = static_cast<unsigned int>(size);
    if (size > bufferSize)
    {
        return Fail(DEZ_ERR_BUFFER_TOO_SMALL);
    }
    std::memcpy(buffer, jpeg, size);
    return Succeed();
}

} // namespace

extern "C"
{

    int DEZ_FindFile_V30(int userID, const DEZ_FILECOND* condition)
    {
        const Dudizavu::CEntryName entry(__func__);
        return OpenSearch(userID, DevWire::kSearchFiles, condition, sizeof *condition,
                          sizeof(DEZ_FINDDATA_V30), condition != nullptr ? FileSpan(*condition) : nullptr);
    }

    int DEZ_FindNextFile_V30(int findHandle, DEZ_FINDDATA_V30* data)
    {
        const Dudizavu::CEntryName entry(__func__);
        return FindNext(findHandle, DevWire::kSearchFiles, data, sizeof *data);
    }

    DEZ_BOOL DEZ_FindClose_V30(int findHandle)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(
            CloseSearch(findHandle, KindBit(DevWire::kSearchFiles) | KindBit(DevWire::kSearchEvents)));
    }

    int DEZ_FindFile_PCNVR(int userID, const tagDEZ_FIND_FILE_PCNVR* condition)
    {
        const Dudizavu::CEntryName entry(__func__);
        return OpenSearch(userID, DevWire::kSearchPcNvrFiles, condition, sizeof *condition,
                          sizeof(tagDEZ_FINDDATA_PCNVR));
    }

    int DEZ_FindNextFile_PCNVR(int findHandle, tagDEZ_FINDDATA_PCNVR* data)
    {
        const Dudizavu::CEntryName entry(__func__);
        return FindNext(findHandle, DevWire::kSearchPcNvrFiles, data, sizeof *data);
    }

    DEZ_BOOL DEZ_FindClose_PCNVR(int findHandle)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(CloseSearch(findHandle, KindBit(DevWire::kSearchPcNvrFiles)));
    }

    int DEZ_FindRecordLabel(int userID, const tagDEZ_FIND_LABEL* condition)
    {
        const Dudizavu::CEntryName entry(__func__);
        return OpenSearch(userID, DevWire::kSearchLabels, condition, sizeof *condition,
                          sizeof(tagDEZ_FINDLABEL_DATA));
    }

    int DEZ_FindNextLabel(int findHandle, tagDEZ_FINDLABEL_DATA* data)
    {
        const Dudizavu::CEntryName entry(__func__);
        return FindNext(findHandle, DevWire::kSearchLabels, data, sizeof *data);
    }

    DEZ_BOOL DEZ_StopFindLabel(int findHandle)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(CloseSearch(findHandle, KindBit(DevWire::kSearchLabels)));
    }

    DEZ_BOOL DEZ_InsertRecordLabel(int playHandle, const tagDEZ_RECORD_LABEL* label,
                                   tagDEZ_LABEL_IDENTIFY* identifier)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(InsertLabel(playHandle, label, identifier));
    }

    DEZ_BOOL DEZ_ModifyRecordLabel(int userID, const tagDEZ_MOD_RECORD_LABEL* label)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(SendRecord(userID, DevWire::kLabelModify, label, sizeof *label));
    }

    DEZ_BOOL DEZ_DelRecordLabel(int userID, const tagDEZ_DEL_RECORD_LABEL* labels)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(SendRecord(userID, DevWire::kLabelDelete, labels, sizeof *labels));
    }

    int DEZ_SmartSearch(int userID, const tagDEZ_SMART_SEARCH_PARAM* condition)
    {
        const Dudizavu::CEntryName entry(__func__);
        return OpenSearch(userID, DevWire::kSearchMotion, condition, sizeof *condition,
                          sizeof(tagDEZ_SMART_SEARCH_RET));
    }

    int DEZ_SearchNextInfo(int searchHandle, tagDEZ_SMART_SEARCH_RET* hit)
    {
        const Dudizavu::CEntryName entry(__func__);
        return FindNext(searchHandle, DevWire::kSearchMotion, hit, sizeof *hit);
    }

    DEZ_BOOL DEZ_StopSearch(int searchHandle)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(CloseSearch(searchHandle, KindBit(DevWire::kSearchMotion)));
    }

    int DEZ_FindFileByEvent(int userID, const tagDEZ_SEARCH_EVENT_PARAM* condition)
    {
        const Dudizavu::CEntryName entry(__func__);
        return OpenSearch(userID, DevWire::kSearchEvents, condition, sizeof *condition,
                          sizeof(tagDEZ_SEARCH_EVENT_RET));
    }

    int DEZ_FindNextEvent(int findHandle, tagDEZ_SEARCH_EVENT_RET* event)
    {
        const Dudizavu::CEntryName entry(__func__);
        return FindNext(findHandle, DevWire::kSearchEvents, event, sizeof *event);
    }

    int DEZ_FindPicture(int userID, const tagDEZ_FIND_PICTURE_PARAM* condition)
    {
        const Dudizavu::CEntryName entry(__func__);
        return OpenSearch(userID, DevWire::kSearchPictures, condition, sizeof *condition,
                          sizeof(tagDEZ_FIND_PICTURE));
    }

    int DEZ_FindNextPicture(int findHandle, tagDEZ_FIND_PICTURE* picture)
    {
        const Dudizavu::CEntryName entry(__func__);
        return FindNext(findHandle, DevWire::kSearchPictures, picture, sizeof *picture);
    }

    DEZ_BOOL DEZ_CloseFindPicture(int findHandle)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(CloseSearch(findHandle, KindBit(DevWire::kSearchPictures)));
    }

    DEZ_BOOL DEZ_GetPicture_V30(int userID, const char* pictureName, char* buffer, unsigned int bufferSize,
                                unsigned int* returnedSize)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(GetPicture(userID, pictureName, buffer, bufferSize, returnedSize));
    }

    int DEZ_FindDVRLog_V30(int userID, int mode, int major, int minor, const DEZ_TIME* start,
                           const DEZ_TIME* stop, int smartOnly)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (start == nullptr || stop == nullptr)
        {
            return OpenSearch(userID, DevWire::kSearchLog, nullptr, 0, sizeof(DEZ_LOG_V30));
        }
        tagDEZ_LOG_CONDITION condition;
        std::memset(&condition, 0, sizeof condition);
        condition.mode = static_cast<uint32_t>(mode);
        condition.major = static_cast<uint32_t>(major);
        condition.minor = static_cast<uint32_t>(minor);
        condition.start = *start;
        condition.stop = *stop;
        condition.smartOnly = smartOnly != 0 ? 1 : 0;
        return OpenSearch(userID, DevWire::kSearchLog, &condition, sizeof condition, sizeof(DEZ_LOG_V30));
    }

    int DEZ_FindNextLog_V30(int findHandle, DEZ_LOG_V30* entry)
    {
        const Dudizavu::CEntryName name(__func__);
        return FindNext(findHandle, DevWire::kSearchLog, entry, sizeof *entry);
    }

    DEZ_BOOL DEZ_FindLogClose_V30(int findHandle)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(CloseSearch(findHandle, KindBit(DevWire::kSearchLog)));
    }

} // extern "C"
