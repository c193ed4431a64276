#include "module/Playback/PlaybackError.h"

#include <iterator>

namespace Dizid
{

namespace
{
struct tagNamed
{
    uint32_t value;
    const char* name;
};

#define DIZID_NUMBER(name)                                                                                   \
    {                                                                                                        \
        PlaybackError::name, #name                                                                           \
    }
const tagNamed kNumbers[] = {
    DIZID_NUMBER(Refused),
    DIZID_NUMBER(NeedStopPlaying),
    DIZID_NUMBER(CameraNotAvailable),
    DIZID_NUMBER(DVRLookupFailed),
    DIZID_NUMBER(NVRLookupFailed),
    DIZID_NUMBER(NoPlayFiles),
    DIZID_NUMBER(InvalidPlayParameters),
    DIZID_NUMBER(NoPlayerParameters),
    DIZID_NUMBER(SnapshotFailed),
    DIZID_NUMBER(GetStreamFailed),
    DIZID_NUMBER(DownloadFailed),
    DIZID_NUMBER(NoFileAtTime),
    DIZID_NUMBER(OpenFileFailed),
    DIZID_NUMBER(CameraDisabled),
    DIZID_NUMBER(StreamParseNoResource),
    DIZID_NUMBER(AlarmInputMissing),
    DIZID_NUMBER(Cancelled),
    DIZID_NUMBER(LabelNotFound),
    DIZID_NUMBER(InsertLabelFailed),
    DIZID_NUMBER(PlayerResourceFailed),
    DIZID_NUMBER(SmartLookupFailed),
    DIZID_NUMBER(DVROffline),
    DIZID_NUMBER(NVROffline),
};
#undef DIZID_NUMBER

const tagNamed kSubModules[] = {
    {CErrorMgr::SubOwn, "own"},
    {CErrorMgr::SubDeviceSdk, "device SDK"},
    {CErrorMgr::SubDeviceFile, "device file"},
    {CErrorMgr::SubStreamClient, "stream client"},
    {CErrorMgr::SubSqlite, "SQLite"},
    {CErrorMgr::SubPlayer, "player"},
    {CErrorMgr::SubRecordStore, "record store"},
};

template <std::size_t N>
const char* Find(const tagNamed (&table)[N], uint32_t value)
{
    for (const tagNamed& entry : table)
        if (entry.value == value)
            return entry.name;
    return nullptr;
}
} // namespace

const char* PlaybackError::Name(uint32_t number)
{
    const char* name = Find(kNumbers, number);
    return name ? name : "unknown";
}

std::string PlaybackError::Describe(uint64_t code)
{
    const auto sub = static_cast<uint32_t>((code >> 32) & 0xFFFFu);
    const auto number = static_cast<uint32_t>(code & 0xFFFFFFFFu);
    const char* subName = Find(kSubModules, sub);
    std::string text = subName ? subName : "sub module " + std::to_string(sub);
    text += ' ';
    return text + (sub == CErrorMgr::SubOwn ? std::string(Name(number)) : std::to_string(number));
}

} // namespace Dizid
