#include "ui/cameraconfig/DetectionLogic.h"

#include "ui/cameraconfig/CameraConfigRules.h"
#include "ui/cameraconfig/ScheduleLogic.h"
#include "ui/timewidgets/schedule/ScheduleWidget.h"

#include <QCoreApplication>
#include <QTime>

#include <algorithm>
#include <cstring>

namespace qDizid
{
namespace CameraConfig
{
namespace
{

const int s_nDetectionOwnOutputs = 32;
const int s_nDetectionIpOutputs = 64;
const int s_nDetectionRecordFlags = 64;
const int s_nArmSegments = 8;

const tagDetectionTraits s_detectionTraits[] = {
    {Detection::Motion, PageMotion, offsetof(DEZ_PICCFG_V30, motion), sizeof(DEZ_MOTION_V30),
     DEZ_GET_MOTION_HOLIDAY_HANDLE, DEZ_SET_MOTION_HOLIDAY_HANDLE, ScheduleWidget::MotionKind,
     ScheduleTimeItem::Motion, 605, QT_TRANSLATE_NOOP("CStreamConfig", "Motion Detection configuration"),
     QT_TRANSLATE_NOOP("CStreamConfig", "Motion settings modified, do you want to save now?"), true, false},
    {Detection::Tampering, PageTampering, offsetof(DEZ_PICCFG_V30, tampering), sizeof(DEZ_HIDEALARM_V30),
     DEZ_GET_HIDE_HOLIDAY_HANDLE, DEZ_SET_HIDE_HOLIDAY_HANDLE, ScheduleWidget::TamperKind,
     ScheduleTimeItem::Tamper, 606, QT_TRANSLATE_NOOP("CStreamConfig", "Tampering Detection configuration"),
     QT_TRANSLATE_NOOP("CStreamConfig", "Tampering settings modified, do you want to save now?"), false,
     false},
    {Detection::VideoLoss, PageVideoLoss, offsetof(DEZ_PICCFG_V30, videoLoss), sizeof(DEZ_VILOST_V30),
     DEZ_GET_VILOST_HOLIDAY_HANDLE, DEZ_SET_VILOST_HOLIDAY_HANDLE, ScheduleWidget::VideoLossKind,
     ScheduleTimeItem::VideoLoss, 607,
     QT_TRANSLATE_NOOP("CStreamConfig", "Video Loss Detection configuration"),
     QT_TRANSLATE_NOOP("CStreamConfig", "Video Loss settings modified, do you want to save now?"), false,
     true},
};

QTime SegmentStop(const DEZ_SCHEDTIME& segment)
{
    return segment.stopHour >= 24 ? QTime(23, 59, 59) : QTime(segment.stopHour, segment.stopMinute);
}

} // namespace

const tagDetectionTraits& Traits(Detection kind)
{
    return s_detectionTraits[size_t(kind)];
}

const tagDetectionTraits* TraitsOfBlockSize(size_t size)
{
    for (const tagDetectionTraits& traits : s_detectionTraits)
    {
        if (traits.blockSize == size)
            return &traits;
    }
    return nullptr;
}

tagDetectionView ViewOf(Detection kind, void* block)
{
    switch (kind)
    {
    case Detection::Motion:
    {
        auto* motion = static_cast<DEZ_MOTION_V30*>(block);
        return {&motion->linkageFlags, motion->alarmOutFlags, motion->armSchedule};
    }
    case Detection::Tampering:
    {
        auto* cover = static_cast<DEZ_HIDEALARM_V30*>(block);
        return {&cover->linkageFlags, cover->alarmOutFlags, cover->armSchedule};
    }
    case Detection::VideoLoss:
    default:
    {
        auto* loss = static_cast<DEZ_VILOST_V30*>(block);
        return {&loss->linkageFlags, loss->alarmOutFlags, loss->armSchedule};
    }
    }
}

bool StoredEnable(Detection kind, const void* block)
{
    switch (kind)
    {
    case Detection::Motion:
        return static_cast<const DEZ_MOTION_V30*>(block)->enabled != 0;
    case Detection::Tampering:
        return static_cast<const DEZ_HIDEALARM_V30*>(block)->sensitivity != 0;
    case Detection::VideoLoss:
    default:
        return static_cast<const DEZ_VILOST_V30*>(block)->enabled != 0;
    }
}

std::vector<ScheduleData> ArmSpans(const DEZ_SCHEDTIME* segments, ScheduleTimeItem::ScheduleItemType type)
{
    std::vector<ScheduleData> spans;
    for (int i = 0; i < s_nArmSegments; ++i)
    {
        const DEZ_SCHEDTIME& segment = segments[i];
        spans.push_back({QTime(segment.startHour, segment.startMinute), SegmentStop(segment), type});
    }
    return spans;
}

ScheduleWeek ArmToWeek(const DEZ_SCHEDTIME (*arm)[8], const DEZ_SCHEDTIME* holiday,
                       ScheduleTimeItem::ScheduleItemType type)
{
    ScheduleWeek week;
    for (int day = 0; day < 7; ++day)
        week[day] = ArmSpans(arm[day], type);
    if (holiday != nullptr)
        week[s_nHolidayRow] = ArmSpans(holiday, type);
    return week;
}

void SpansToArm(const std::vector<ScheduleData>& spans, DEZ_SCHEDTIME* segments)
{
    std::memset(segments, 0, sizeof(DEZ_SCHEDTIME) * s_nArmSegments);
    const size_t count = std::min(spans.size(), size_t(s_nArmSegments));
    for (size_t i = 0; i < count; ++i)
    {
        const ScheduleData& span = spans[i];
        DEZ_SCHEDTIME& segment = segments[i];
        segment.startHour = uint8_t(span.timeStart.hour());
        segment.startMinute = uint8_t(span.timeStart.minute());
        const bool dayEnd = span.timeStop == QTime(23, 59, 59);
        segment.stopHour = uint8_t(dayEnd ? 24 : span.timeStop.hour());
        segment.stopMinute = uint8_t(dayEnd ? 0 : span.timeStop.minute());
    }
}

void DefaultArm(DEZ_SCHEDTIME (*arm)[8])
{
    for (int day = 0; day < 7; ++day)
    {
        std::memset(arm[day], 0, sizeof(DEZ_SCHEDTIME) * s_nArmSegments);
        arm[day][0].stopHour = 24;
    }
}

tagLinkage LinkageChecks(uint32_t word)
{
    tagLinkage checks;
    checks.monitor = (word & DEZ_LINK_MONITOR) != 0;
    checks.audio = (word & DEZ_LINK_AUDIO) != 0;
    checks.center = (word & DEZ_LINK_CENTER) != 0;
    checks.alarmOut = (word & DEZ_LINK_ALARMOUT) != 0;
    checks.email = (word & DEZ_LINK_EMAIL) != 0;
    checks.pictureFtp = (word & DEZ_LINK_PICTURE_FTP) != 0;
    return checks;
}

uint32_t LinkageWord(const tagLinkage& checks, bool withPictureFtp, uint32_t stored)
{
    const uint32_t own = DEZ_LINK_MONITOR | DEZ_LINK_AUDIO | DEZ_LINK_CENTER | DEZ_LINK_ALARMOUT |
                         DEZ_LINK_EMAIL | (withPictureFtp ? DEZ_LINK_PICTURE_FTP : 0u);
    uint32_t word = stored & ~own;
    word |= checks.monitor ? DEZ_LINK_MONITOR : 0u;
    word |= checks.audio ? DEZ_LINK_AUDIO : 0u;
    word |= checks.center ? DEZ_LINK_CENTER : 0u;
    word |= checks.alarmOut ? DEZ_LINK_ALARMOUT : 0u;
    word |= checks.email ? DEZ_LINK_EMAIL : 0u;
    word |= withPictureFtp && checks.pictureFtp ? DEZ_LINK_PICTURE_FTP : 0u;
    return word;
}

std::vector<tagAlarmOutRow> AlarmOutRows(const std::vector<bool>& ownPresent,
                                         const std::vector<QString>& ipNames)
{
    std::vector<tagAlarmOutRow> rows;
    const size_t own = std::min(ownPresent.size(), size_t(s_nDetectionOwnOutputs));
    for (size_t i = 0; i < own; ++i)
    {
        if (ownPresent[i])
            rows.push_back({QStringLiteral("A->%1").arg(i + 1), int(i)});
    }
    const size_t ip = std::min(ipNames.size(), size_t(s_nDetectionIpOutputs));
    for (size_t j = 0; j < ip; ++j)
    {
        if (!ipNames[j].isEmpty())
            rows.push_back({ipNames[j], s_nDetectionOwnOutputs + int(j)});
    }
    return rows;
}

void GatherByFlag(const std::vector<tagAlarmOutRow>& rows, const std::vector<bool>& checks, uint8_t* flags,
                  bool clearUnlisted)
{
    if (clearUnlisted)
        std::memset(flags, 0, DEZ_DETECTION_ALARMOUTS);
    for (size_t row = 0; row < rows.size() && row < checks.size(); ++row)
    {
        const int flag = rows[row].flag;
        if (flag >= 0 && flag < DEZ_DETECTION_ALARMOUTS)
            flags[flag] = checks[row] ? 1 : 0;
    }
}

std::vector<tagRecordChannelRow> RecordChannelRows(int analogCount, const std::vector<bool>& ipSourced,
                                                   int ipChanStart, const QString& cameraText,
                                                   const QString& ipCameraText)
{
    std::vector<tagRecordChannelRow> rows;
    const int analog = std::clamp(analogCount, 0, s_nDetectionRecordFlags);
    for (int k = 0; k < analog; ++k)
        rows.push_back({cameraText + QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0')), k});
    for (size_t c = 0; c < ipSourced.size(); ++c)
    {
        const int flag = ipChanStart + int(c) - 1;
        if (ipSourced[c] && flag >= 0 && flag < s_nDetectionRecordFlags)
            rows.push_back({ipCameraText + QStringLiteral("%1").arg(c + 1, 2, 10, QLatin1Char('0')), flag});
    }
    return rows;
}

} // namespace CameraConfig
} // namespace qDizid
