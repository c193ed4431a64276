#include "ui/alarms/panel/AlarmRoles.h"

#include <initializer_list>

namespace qDizid
{
namespace
{
const std::initializer_list<int> s_groupKinds[kAlarmGroupCount] = {
    {3, 901, 904, 1001},
    {2, 6, 9, 1101, 1102, 1201, 1202},
    {0},
    {1, 4, 5, 7, 8, 10, 12, 13},
};

// A pattern alternative that matches no tag: the list stays empty when nothing is ticked.
const char* const s_szNeverMatches = "Filter All Alarm.";
// Matches every tag: kinds of no group appear once every box is ticked.
const char* const s_szAnyKind = "Filter\\d+";
} // namespace

QString AlarmKindTag(int kind)
{
    return QStringLiteral("Filter%1").arg(kind, 3, 10, QLatin1Char('0'));
}

AlarmGroup AlarmKindGroup(int kind)
{
    for (int group = 0; group < kAlarmGroupCount; ++group)
    {
        for (int member : s_groupKinds[group])
        {
            if (member == kind)
                return AlarmGroup(group);
        }
    }
    return NoGroup;
}

QString AlarmGroupPattern(AlarmGroup group)
{
    QStringList tags;
    if (group >= 0 && group < kAlarmGroupCount)
    {
        for (int kind : s_groupKinds[group])
            tags << AlarmKindTag(kind);
    }
    return tags.join(QLatin1Char('|'));
}

QString AlarmFilterPattern(const bool ticked[kAlarmGroupCount])
{
    QString pattern = QString::fromLatin1(s_szNeverMatches);
    bool all = true;
    for (int group = 0; group < kAlarmGroupCount; ++group)
    {
        all = all && ticked[group];
        if (ticked[group])
            pattern += QLatin1Char('|') + AlarmGroupPattern(AlarmGroup(group));
    }
    if (all)
        pattern += QLatin1Char('|') + QString::fromLatin1(s_szAnyKind);
    // The whole tag must match one alternative ("Filter001" is no "Filter0010").
    return QStringLiteral("^(?:%1)$").arg(pattern);
}

AlarmGroup AlarmSoundGroup(int kind)
{
    return kind == 13 ? NoGroup : AlarmKindGroup(kind);
}
} // namespace qDizid
