// The device's answer records the scripted searches hand out, built from plain values.
#pragma once

#include "module/Playback/Private/DezTime.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <cstring>
#include <initializer_list>
#include <string>

namespace DizidTest
{

// A motion area on the heap (six kilobytes).
struct tagMotionArea
{
    unsigned char cells[DEZ_SMART_ROWS][DEZ_SMART_COLUMNS] = {};
};

template <typename Record>
Record Zeroed()
{
    Record record;
    std::memset(&record, 0, sizeof record);
    return record;
}

template <typename Record>
Record FileAnswer(const std::string& name, long begin, long end, unsigned int size = 1000, uint8_t type = 0,
                  bool locked = false)
{
    auto record = Zeroed<Record>();
    std::memcpy(record.fileName, name.data(), std::min(name.size(), sizeof record.fileName));
    record.start = Dizid::ToDezTime(begin);
    record.stop = Dizid::ToDezTime(end);
    record.fileSize = size;
    record.fileType = type;
    record.locked = locked ? 1 : 0;
    return record;
}

inline tagDEZ_FINDLABEL_DATA LabelAnswer(const std::string& name, long t, const std::string& id)
{
    auto record = Zeroed<tagDEZ_FINDLABEL_DATA>();
    std::memcpy(record.name, name.data(), std::min(name.size(), sizeof record.name));
    record.time = Dizid::ToDezTime(t);
    std::memcpy(record.identifier, id.data(), std::min(id.size(), sizeof record.identifier));
    return record;
}

inline tagDEZ_SMART_SEARCH_RET HitAnswer(long begin, long end)
{
    auto record = Zeroed<tagDEZ_SMART_SEARCH_RET>();
    record.start = Dizid::ToDezTime(begin);
    record.stop = Dizid::ToDezTime(end);
    return record;
}

inline tagDEZ_SEARCH_EVENT_RET EventAnswer(long begin, long end, std::initializer_list<int> channelIndexes)
{
    auto record = Zeroed<tagDEZ_SEARCH_EVENT_RET>();
    record.start = Dizid::ToDezTime(begin);
    record.stop = Dizid::ToDezTime(end);
    for (int index : channelIndexes)
        record.channels[index] = 1;
    return record;
}

inline tagDEZ_FIND_PICTURE PictureAnswer(const std::string& name, long t, unsigned int size)
{
    auto record = Zeroed<tagDEZ_FIND_PICTURE>();
    std::memcpy(record.fileName, name.data(), std::min(name.size(), sizeof record.fileName));
    record.time = Dizid::ToDezTime(t);
    record.fileSize = size;
    return record;
}

} // namespace DizidTest
