// The alarm list's item data roles and its kind groups: which kinds a filter box of the
// panel shows and which sound setting an alarm kind plays.  Pure functions, any thread.
#pragma once

#include <QString>
#include <QStringList>

namespace qDizid
{
namespace AlarmRole
{
enum : int
{
    KindTag = 33,       // column 4: "Filter" + kind, three digits at least
    Button = 134,       // columns 5, 6: the cell is a button of the table
    DeviceLSH = 139,    // column 5
    ChannelLSH = 140,   // column 5; all bits set for device-level alarms
    EditorLength = 153, // column 7: maximum comment length
    AlarmId = 232,      // column 5: the ID counter after the row was numbered
    AlarmTime = 233,    // column 5: seconds since 1970
    SortOrSource = 234, // column 0: ID + 1000; column 5: source
    Detail = 235,       // column 5
    Caption = 236,      // column 5
    StartRow = 240,     // column 5: true for a start row
    Kind = 332,         // column 5
};
} // namespace AlarmRole

// The columns of the alarm list.
enum AlarmColumn : int
{
    ColId = 0,
    ColTime = 1,
    ColSource = 2,
    ColDetail = 3,
    ColContent = 4,
    ColPreview = 5,
    ColEmail = 6,
    ColNotation = 7,
    AlarmColumnCount = 8,
};

// The filter groups of the panel, in the order of its check boxes.
enum AlarmGroup : int
{
    MotionGroup = 0,
    VideoGroup = 1,
    InputGroup = 2,
    DeviceGroup = 3,
    NoGroup = -1,
};

constexpr int kAlarmGroupCount = 4;

// "Filter003" for kind 3, "Filter1001" for kind 1001.
QString AlarmKindTag(int kind);
// The group of a kind; NoGroup for kinds outside the four (11 and unknown numbers).
AlarmGroup AlarmKindGroup(int kind);
// The kind tags of a group joined by "|".
QString AlarmGroupPattern(AlarmGroup group);
// The filter the panel sets for its ticked groups.  With every group ticked, kinds outside
// the four groups are shown too; with none ticked, nothing.
QString AlarmFilterPattern(const bool ticked[kAlarmGroupCount]);
// The sound group of a kind: its filter group, except that kind 13 plays nothing.
AlarmGroup AlarmSoundGroup(int kind);
} // namespace qDizid
