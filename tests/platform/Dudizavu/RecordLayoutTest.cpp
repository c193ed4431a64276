// The device records at their sizes and at the offsets their readers rely on.
#include "platform/Dudizavu/Dudizavu.h"
#include "support/RecordRoundTrip.h"

#include <gtest/gtest.h>

namespace Dizid::Test
{
namespace
{
const tagRecordLayout kAccountLayouts[] = {
    DIZID_RECORD_LAYOUT(DEZ_IP_PAIR, 144, DIZID_FIELD(DEZ_IP_PAIR, ipv4, 0),
                        DIZID_FIELD(DEZ_IP_PAIR, ipv6, 16)),
    DIZID_RECORD_LAYOUT(
        DEZ_USER_INFO_V30, 792, DIZID_FIELD(DEZ_USER_INFO_V30, name, 0),
        DIZID_FIELD(DEZ_USER_INFO_V30, password, 32), DIZID_FIELD(DEZ_USER_INFO_V30, localRights, 48),
        DIZID_FIELD(DEZ_USER_INFO_V30, remoteRights, 80),
        DIZID_FIELD(DEZ_USER_INFO_V30, remotePreviewChannels, 112),
        DIZID_FIELD(DEZ_USER_INFO_V30, localPlaybackChannels, 176),
        DIZID_FIELD(DEZ_USER_INFO_V30, remotePlaybackChannels, 240),
        DIZID_FIELD(DEZ_USER_INFO_V30, localRecordChannels, 304),
        DIZID_FIELD(DEZ_USER_INFO_V30, remoteRecordChannels, 368),
        DIZID_FIELD(DEZ_USER_INFO_V30, localPtzChannels, 432),
        DIZID_FIELD(DEZ_USER_INFO_V30, remotePtzChannels, 496),
        DIZID_FIELD(DEZ_USER_INFO_V30, localBackupChannels, 560),
        DIZID_FIELD(DEZ_USER_INFO_V30, boundAddress, 624), DIZID_FIELD(DEZ_USER_INFO_V30, boundMac, 768),
        DIZID_FIELD(DEZ_USER_INFO_V30, level, 774), DIZID_FIELD(DEZ_USER_INFO_V30, reserved, 775)),
    DIZID_RECORD_LAYOUT(DEZ_USER_V30, 25348, DIZID_FIELD(DEZ_USER_V30, recordLength, 0),
                        DIZID_FIELD(DEZ_USER_V30, users, 4), DIZID_FIELD(DEZ_USER_V30, users[1], 4 + 792),
                        DIZID_FIELD(DEZ_USER_V30, users[31].level, 4 + 792 * 31 + 774)),
};

const tagRecordLayout kDeviceLayouts[] = {
    DIZID_RECORD_LAYOUT(
        DEZ_DEVICECFG_V40, 180, DIZID_FIELD(DEZ_DEVICECFG_V40, devCfgSize, 0),
        DIZID_FIELD(DEZ_DEVICECFG_V40, devName, 4), DIZID_FIELD(DEZ_DEVICECFG_V40, devNumber, 36),
        DIZID_FIELD(DEZ_DEVICECFG_V40, devOverwrite, 40), DIZID_FIELD(DEZ_DEVICECFG_V40, devSerial, 44),
        DIZID_FIELD(DEZ_DEVICECFG_V40, devSoftwareVersion, 92),
        DIZID_FIELD(DEZ_DEVICECFG_V40, devDspVersion, 100),
        DIZID_FIELD(DEZ_DEVICECFG_V40, devPanelVersion, 108),
        DIZID_FIELD(DEZ_DEVICECFG_V40, devHardwareVersion, 112),
        DIZID_FIELD(DEZ_DEVICECFG_V40, devCounts[DEZ_DEVCOUNT_TYPE], 123),
        DIZID_FIELD(DEZ_DEVICECFG_V40, devCounts[DEZ_DEVCOUNT_ANALOG], 124),
        DIZID_FIELD(DEZ_DEVICECFG_V40, devType, 138), DIZID_FIELD(DEZ_DEVICECFG_V40, devTypeName, 140)),
    DIZID_RECORD_LAYOUT(DEZ_DEVICECFG, 132, DIZID_FIELD(DEZ_DEVICECFG, devCfgSize, 0),
                        DIZID_FIELD(DEZ_DEVICECFG, devName, 4), DIZID_FIELD(DEZ_DEVICECFG, devSerial, 44),
                        DIZID_FIELD(DEZ_DEVICECFG, devSoftwareVersion, 92),
                        DIZID_FIELD(DEZ_DEVICECFG, devCounts[DEZ_DEVCOUNT_ALARM_IN], 116),
                        DIZID_FIELD(DEZ_DEVICECFG, devCounts[DEZ_DEVCOUNT_ALARM_OUT], 117),
                        DIZID_FIELD(DEZ_DEVICECFG, devCounts[DEZ_DEVCOUNT_ANALOG], 124),
                        DIZID_FIELD(DEZ_DEVICECFG, devCounts[DEZ_DEVCOUNT_IP], 131)),
    DIZID_RECORD_LAYOUT(DEZ_VIDEOOUT_V30, 1372, DIZID_FIELD(DEZ_VIDEOOUT_V30, standard, 14)),
    DIZID_RECORD_LAYOUT(DEZ_PTZCFG, 4016, DIZID_FIELD(DEZ_PTZCFG, protocols, 4),
                        DIZID_FIELD(DEZ_PTZCFG, protocols[1], 24),
                        DIZID_FIELD(DEZ_PTZCFG, protocols[0].name, 8), DIZID_FIELD(DEZ_PTZCFG, count, 4004)),
};

const tagRecordLayout kScheduleLayouts[] = {
    DIZID_RECORD_LAYOUT(DEZ_RECORD_DAY, 4, DIZID_FIELD(DEZ_RECORD_DAY, allDay, 0),
                        DIZID_FIELD(DEZ_RECORD_DAY, allDayType, 2)),
    DIZID_RECORD_LAYOUT(
        DEZ_RECORD_SEGMENT, 8, DIZID_FIELD(DEZ_RECORD_SEGMENT, startHour, 0),
        DIZID_FIELD(DEZ_RECORD_SEGMENT, startMinute, 1), DIZID_FIELD(DEZ_RECORD_SEGMENT, stopHour, 2),
        DIZID_FIELD(DEZ_RECORD_SEGMENT, stopMinute, 3), DIZID_FIELD(DEZ_RECORD_SEGMENT, segmentType, 4)),
    DIZID_RECORD_LAYOUT(
        DEZ_RECORD_V30, 508, DIZID_FIELD(DEZ_RECORD_V30, recordEnabled, 4),
        DIZID_FIELD(DEZ_RECORD_V30, days, 8), DIZID_FIELD(DEZ_RECORD_V30, days[6], 32),
        DIZID_FIELD(DEZ_RECORD_V30, segments, 36), DIZID_FIELD(DEZ_RECORD_V30, segments[6][7], 476),
        DIZID_FIELD(DEZ_RECORD_V30, postRecordCode, 484), DIZID_FIELD(DEZ_RECORD_V30, preRecordCode, 488),
        DIZID_FIELD(DEZ_RECORD_V30, expiryDays, 492), DIZID_FIELD(DEZ_RECORD_V30, redundantRecord, 496),
        DIZID_FIELD(DEZ_RECORD_V30, audioRecord, 497)),
    DIZID_RECORD_LAYOUT(tagDEZ_HOLIDAY_RECORD, 92, DIZID_FIELD(tagDEZ_HOLIDAY_RECORD, day, 4),
                        DIZID_FIELD(tagDEZ_HOLIDAY_RECORD, segments, 8),
                        DIZID_FIELD(tagDEZ_HOLIDAY_RECORD, reserved, 72)),
    DIZID_RECORD_LAYOUT(tagDEZ_SCHED_CAPTURECFG, 596, DIZID_FIELD(tagDEZ_SCHED_CAPTURECFG, captureEnabled, 4),
                        DIZID_FIELD(tagDEZ_SCHED_CAPTURECFG, days, 8),
                        DIZID_FIELD(tagDEZ_SCHED_CAPTURECFG, segments, 36),
                        DIZID_FIELD(tagDEZ_SCHED_CAPTURECFG, holidayDay, 484),
                        DIZID_FIELD(tagDEZ_SCHED_CAPTURECFG, holidaySegments, 488),
                        DIZID_FIELD(tagDEZ_SCHED_CAPTURECFG, reserved2, 552)),
    DIZID_RECORD_LAYOUT(tagDEZ_STREAM_CABAC, 36, DIZID_FIELD(tagDEZ_STREAM_CABAC, cabacEnabled, 4)),
    DIZID_RECORD_LAYOUT(tagDEZ_JPEG_CAPTURE_CFG, 1840,
                        DIZID_FIELD(tagDEZ_JPEG_CAPTURE_CFG, timingPictureSize, 4),
                        DIZID_FIELD(tagDEZ_JPEG_CAPTURE_CFG, timingQuality, 6),
                        DIZID_FIELD(tagDEZ_JPEG_CAPTURE_CFG, timingInterval, 8),
                        DIZID_FIELD(tagDEZ_JPEG_CAPTURE_CFG, eventPictureSize, 24),
                        DIZID_FIELD(tagDEZ_JPEG_CAPTURE_CFG, eventQuality, 26),
                        DIZID_FIELD(tagDEZ_JPEG_CAPTURE_CFG, eventInterval, 28),
                        DIZID_FIELD(tagDEZ_JPEG_CAPTURE_CFG, eventCaptureCount, 1760)),
};

const tagRecordLayout kPictureLayouts[] = {
    DIZID_RECORD_LAYOUT(CompressionStreamBlock, 28, DIZID_FIELD(CompressionStreamBlock, streamType, 0),
                        DIZID_FIELD(CompressionStreamBlock, resolution, 1),
                        DIZID_FIELD(CompressionStreamBlock, bitrateType, 2),
                        DIZID_FIELD(CompressionStreamBlock, picQuality, 3),
                        DIZID_FIELD(CompressionStreamBlock, videoBitrate, 4),
                        DIZID_FIELD(CompressionStreamBlock, frameRate, 8),
                        DIZID_FIELD(CompressionStreamBlock, iFrameInterval, 12),
                        DIZID_FIELD(CompressionStreamBlock, frameType, 14),
                        DIZID_FIELD(CompressionStreamBlock, videoEncType, 16),
                        DIZID_FIELD(CompressionStreamBlock, audioEncType, 17),
                        DIZID_FIELD(CompressionStreamBlock, encComplexity, 18)),
    DIZID_RECORD_LAYOUT(DEZ_COMPRESSIONCFG_V30, 116, DIZID_FIELD(DEZ_COMPRESSIONCFG_V30, main, 4),
                        DIZID_FIELD(DEZ_COMPRESSIONCFG_V30, reserved, 32),
                        DIZID_FIELD(DEZ_COMPRESSIONCFG_V30, event, 60),
                        DIZID_FIELD(DEZ_COMPRESSIONCFG_V30, sub, 88)),
    DIZID_RECORD_LAYOUT(tagDEZ_VIDEO_INPUT_EFFECT, 248, DIZID_FIELD(tagDEZ_VIDEO_INPUT_EFFECT, effectMode, 4),
                        DIZID_FIELD(tagDEZ_VIDEO_INPUT_EFFECT, brightness, 152),
                        DIZID_FIELD(tagDEZ_VIDEO_INPUT_EFFECT, contrast, 156),
                        DIZID_FIELD(tagDEZ_VIDEO_INPUT_EFFECT, saturation, 160),
                        DIZID_FIELD(tagDEZ_VIDEO_INPUT_EFFECT, hue, 164),
                        DIZID_FIELD(tagDEZ_VIDEO_INPUT_EFFECT, sharpness, 168),
                        DIZID_FIELD(tagDEZ_VIDEO_INPUT_EFFECT, noiseReduction, 172)),
    DIZID_RECORD_LAYOUT(tagDEZ_DEFAULT_VIDEO_COND, 44, DIZID_FIELD(tagDEZ_DEFAULT_VIDEO_COND, channel, 4),
                        DIZID_FIELD(tagDEZ_DEFAULT_VIDEO_COND, effectMode, 8)),
    DIZID_RECORD_LAYOUT(
        tagDEZ_VIDEO_EFFECT, 36, DIZID_FIELD(tagDEZ_VIDEO_EFFECT, brightness, 0),
        DIZID_FIELD(tagDEZ_VIDEO_EFFECT, contrast, 4), DIZID_FIELD(tagDEZ_VIDEO_EFFECT, saturation, 8),
        DIZID_FIELD(tagDEZ_VIDEO_EFFECT, hue, 12), DIZID_FIELD(tagDEZ_VIDEO_EFFECT, sharpness, 16),
        DIZID_FIELD(tagDEZ_VIDEO_EFFECT, noiseReduction, 20)),
    DIZID_RECORD_LAYOUT(tagDEZ_VIDEOPARA_V40, 24, DIZID_FIELD(tagDEZ_VIDEOPARA_V40, channel, 0),
                        DIZID_FIELD(tagDEZ_VIDEOPARA_V40, effect, 4),
                        DIZID_FIELD(tagDEZ_VIDEOPARA_V40, value, 8)),
    DIZID_RECORD_LAYOUT(DEZ_PICCFG_V30, 7752, DIZID_FIELD(DEZ_PICCFG_V30, videoLoss, 112),
                        DIZID_FIELD(DEZ_PICCFG_V30, motion, 768),
                        DIZID_FIELD(DEZ_PICCFG_V30, tampering, 7304)),
    DIZID_RECORD_LAYOUT(
        DEZ_MOTION_V30, 6536, DIZID_FIELD(DEZ_MOTION_V30, cellFlags, 0),
        DIZID_FIELD(DEZ_MOTION_V30, sensitivity, 6144), DIZID_FIELD(DEZ_MOTION_V30, enabled, 6145),
        DIZID_FIELD(DEZ_MOTION_V30, linkageFlags, 6148), DIZID_FIELD(DEZ_MOTION_V30, alarmOutFlags, 6152),
        DIZID_FIELD(DEZ_MOTION_V30, armSchedule, 6248),
        DIZID_FIELD(DEZ_MOTION_V30, armSchedule[6][7], 6248 + 55 * 4),
        DIZID_FIELD(DEZ_MOTION_V30, recordChannelFlags, 6472)),
    DIZID_RECORD_LAYOUT(
        DEZ_HIDEALARM_V30, 336, DIZID_FIELD(DEZ_HIDEALARM_V30, sensitivity, 0),
        DIZID_FIELD(DEZ_HIDEALARM_V30, areaX, 4), DIZID_FIELD(DEZ_HIDEALARM_V30, areaY, 6),
        DIZID_FIELD(DEZ_HIDEALARM_V30, areaWidth, 8), DIZID_FIELD(DEZ_HIDEALARM_V30, areaHeight, 10),
        DIZID_FIELD(DEZ_HIDEALARM_V30, linkageFlags, 12), DIZID_FIELD(DEZ_HIDEALARM_V30, alarmOutFlags, 16),
        DIZID_FIELD(DEZ_HIDEALARM_V30, armSchedule, 112)),
    DIZID_RECORD_LAYOUT(DEZ_VILOST_V30, 328, DIZID_FIELD(DEZ_VILOST_V30, enabled, 0),
                        DIZID_FIELD(DEZ_VILOST_V30, linkageFlags, 4),
                        DIZID_FIELD(DEZ_VILOST_V30, alarmOutFlags, 8),
                        DIZID_FIELD(DEZ_VILOST_V30, armSchedule, 104)),
    DIZID_RECORD_LAYOUT(tagDEZ_HOLIDAY_HANDLE, 276, DIZID_FIELD(tagDEZ_HOLIDAY_HANDLE, size, 0),
                        DIZID_FIELD(tagDEZ_HOLIDAY_HANDLE, holidaySegments, 4)),
};

const tagRecordLayout kNetworkLayouts[] = {
    DIZID_RECORD_LAYOUT(
        DEZ_NETCFG_V30, 1956, DIZID_FIELD(DEZ_NETCFG_V30, netIpAddress, 4),
        DIZID_FIELD(DEZ_NETCFG_V30, netMask, 148), DIZID_FIELD(DEZ_NETCFG_V30, netNicType, 292),
        DIZID_FIELD(DEZ_NETCFG_V30, netPort, 296), DIZID_FIELD(DEZ_NETCFG_V30, netMac, 300),
        DIZID_FIELD(DEZ_NETCFG_V30, netAlarmHost, 900), DIZID_FIELD(DEZ_NETCFG_V30, netAlarmHostPort, 1048),
        DIZID_FIELD(DEZ_NETCFG_V30, netDhcp, 1050), DIZID_FIELD(DEZ_NETCFG_V30, netDns1, 1052),
        DIZID_FIELD(DEZ_NETCFG_V30, netDns2, 1196), DIZID_FIELD(DEZ_NETCFG_V30, netGateway, 1552),
        DIZID_FIELD(DEZ_NETCFG_V30, netGateway.ipv6, 1568), DIZID_FIELD(DEZ_NETCFG_V30, netPppoeEnable, 1696),
        DIZID_FIELD(DEZ_NETCFG_V30, netPppoeUser, 1700), DIZID_FIELD(DEZ_NETCFG_V30, netPppoePassword, 1732)),
    DIZID_RECORD_LAYOUT(
        DEZ_DDNS_ENTRY, 188, DIZID_FIELD(DEZ_DDNS_ENTRY, ddnsUserName, 0),
        DIZID_FIELD(DEZ_DDNS_ENTRY, ddnsPassword, 32), DIZID_FIELD(DEZ_DDNS_ENTRY, ddnsDomain, 48),
        DIZID_FIELD(DEZ_DDNS_ENTRY, ddnsServer, 112), DIZID_FIELD(DEZ_DDNS_ENTRY, ddnsPort, 176)),
    DIZID_RECORD_LAYOUT(DEZ_DDNSPARA_V30, 1900, DIZID_FIELD(DEZ_DDNSPARA_V30, ddnsEnable, 0),
                        DIZID_FIELD(DEZ_DDNSPARA_V30, ddnsType, 1),
                        DIZID_FIELD(DEZ_DDNSPARA_V30, ddnsEntries, 4),
                        DIZID_FIELD(DEZ_DDNSPARA_V30, ddnsEntries[4], 4 + 188 * 4),
                        DIZID_FIELD(DEZ_DDNSPARA_V30, reserved2, 944)),
    DIZID_RECORD_LAYOUT(DEZ_EXCEPTION_V30, 3204, DIZID_FIELD(DEZ_EXCEPTION_V30, handles, 4),
                        DIZID_FIELD(DEZ_EXCEPTION_V30, handles[2].excActions, 204),
                        DIZID_FIELD(DEZ_EXCEPTION_V30, handles[4].excActions, 404)),
};

const tagRecordLayout kStorageLayouts[] = {
    DIZID_RECORD_LAYOUT(DEZ_SINGLE_HD, 144, DIZID_FIELD(DEZ_SINGLE_HD, diskNumber, 0),
                        DIZID_FIELD(DEZ_SINGLE_HD, capacity, 4), DIZID_FIELD(DEZ_SINGLE_HD, freeSpace, 8),
                        DIZID_FIELD(DEZ_SINGLE_HD, diskStatus, 12), DIZID_FIELD(DEZ_SINGLE_HD, diskType, 17),
                        DIZID_FIELD(DEZ_SINGLE_HD, diskDriver, 18)),
    DIZID_RECORD_LAYOUT(DEZ_HDCFG, 4760, DIZID_FIELD(DEZ_HDCFG, diskCount, 4),
                        DIZID_FIELD(DEZ_HDCFG, disks, 8), DIZID_FIELD(DEZ_HDCFG, disks[32], 8 + 144 * 32)),
};
} // namespace

TEST(CRecordLayoutTest, ScheduleRecords)
{
    ExpectLayouts(kScheduleLayouts);
}

TEST(CRecordLayoutTest, PictureRecords)
{
    ExpectLayouts(kPictureLayouts);
}

TEST(CRecordLayoutTest, NetworkRecords)
{
    ExpectLayouts(kNetworkLayouts);
}

TEST(CRecordLayoutTest, StorageRecords)
{
    ExpectLayouts(kStorageLayouts);
}

TEST(CRecordLayoutTest, DeviceRecords)
{
    ExpectLayouts(kDeviceLayouts);
}

TEST(CRecordLayoutTest, AccountRecords)
{
    ExpectLayouts(kAccountLayouts);
}
} // namespace Dizid::Test
