// Channel records by command, the picture-parameter subsets and the IP-camera
// encoding helpers (the last in IPCEncodeInfo).
#include "StreamCfgBusiness.h"

#include "ConfigRequest.h"
#include "IPCEncodeInfo.h"

#include <vector>

namespace Dizid
{
using namespace ConfigRequest;

namespace
{
constexpr int kPassed = kChannelAsPassed;

constexpr tagRecordOp kCCD{DEZ_GET_CCDPARAMCFG, DEZ_SET_CCDPARAMCFG, kPassed, sizeof(tagDEZ_CAMERAPARAMCFG),
                           kSizeWordOnGet};
constexpr tagRecordOp kCompression{DEZ_GET_COMPRESSCFG_V30, DEZ_SET_COMPRESSCFG_V30, kPassed,
                                   sizeof(DEZ_COMPRESSIONCFG_V30), 0};
constexpr tagRecordOp kRecord{DEZ_GET_RECORDCFG_V30, DEZ_SET_RECORDCFG_V30, kPassed, sizeof(DEZ_RECORD_V30),
                              kSizeWordOnSet};
constexpr tagRecordOp kRecordHoliday{DEZ_GET_HOLIDAY_RECORD, DEZ_SET_HOLIDAY_RECORD, kPassed,
                                     sizeof(tagDEZ_HOLIDAY_RECORD), kSizeWordOnSet};
constexpr tagRecordOp kSnapshotSched{DEZ_GET_SCHED_CAPTURECFG, DEZ_SET_SCHED_CAPTURECFG, kPassed,
                                     sizeof(tagDEZ_SCHED_CAPTURECFG), kSizeWordOnSet};
constexpr tagRecordOp kSnapshotCfg{DEZ_GET_JPEG_CAPTURE_CFG, DEZ_SET_JPEG_CAPTURE_CFG, kPassed,
                                   sizeof(tagDEZ_JPEG_CAPTURE_CFG), kSizeWordOnSet};
constexpr tagRecordOp kHolidayTable{DEZ_GET_HOLIDAY_PARAM_CFG, 0, kWholeDevice,
                                    sizeof(tagDEZ_HOLIDAY_PARAM_CFG), 0};
// The picture parameters travel whole, without a size word either way.
constexpr tagRecordOp kPicture{DEZ_GET_PICCFG_V30, DEZ_SET_PICCFG_V30, kPassed, sizeof(DEZ_PICCFG_V30), 0};
constexpr tagRecordOp kShowString{DEZ_GET_SHOWSTRING_V30, DEZ_SET_SHOWSTRING_V30, kPassed,
                                  sizeof(DEZ_SHOWSTRING_V30), 0};
constexpr tagRecordOp kDecoder{DEZ_GET_DECODERCFG_V30, DEZ_SET_DECODERCFG_V30, kPassed,
                               sizeof(DEZ_DECODERCFG_V30), 0};
constexpr tagRecordOp kQuota{DEZ_GET_DISK_QUOTA_CFG, DEZ_SET_DISK_QUOTA_CFG, kPassed,
                             sizeof(tagDEZ_DISK_QUOTA_CFG), 0};
constexpr tagRecordOp kInputEffect{DEZ_GET_VIDEO_INPUT_EFFECT, DEZ_SET_VIDEO_INPUT_EFFECT, kPassed,
                                   sizeof(tagDEZ_VIDEO_INPUT_EFFECT), 0};
constexpr tagRecordOp kAccessCamera{DEZ_GET_ACCESS_CAMERA_INFO, 0, kPassed, sizeof(tagDEZ_ACCESS_CAMERA_INFO),
                                    kSizeWordOnGet};
constexpr tagRecordOp kAudio{DEZ_GET_COMPRESSCFG_AUD, DEZ_SET_COMPRESSCFG_AUD, kPassed,
                             sizeof(tagDEZ_COMPRESSION_AUDIO), 0};
constexpr tagRecordOp kAudioInput{DEZ_GET_AUDIO_INPUT, DEZ_SET_AUDIO_INPUT, kPassed,
                                  sizeof(tagDEZ_AUDIO_INPUT_PARAM), 0};
constexpr tagRecordOp kCabac{DEZ_GET_STREAM_CABAC, DEZ_SET_STREAM_CABAC, kPassed, sizeof(tagDEZ_STREAM_CABAC),
                             kSizeWordOnSet};
constexpr tagRecordOp kPoeAddMode{DEZ_GET_POE_CHANNEL_ADD_MODE, DEZ_SET_POE_CHANNEL_ADD_MODE, kPassed,
                                  sizeof(tagDEZ_POE_CHANNEL_ADD_MODE), 0};

constexpr tagRecordOp HolidayHandle(int command)
{
    return {static_cast<unsigned int>(command), static_cast<unsigned int>(command), kPassed,
            sizeof(tagDEZ_HOLIDAY_HANDLE), kSizeWordOnSet};
}

// The colour values travel as unsigned words.
unsigned int* WordOf(int32_t& value)
{
    return reinterpret_cast<unsigned int*>(&value);
}

unsigned int AsWord(int32_t value)
{
    return static_cast<unsigned int>(value);
}

// Reads the channel's whole picture parameters; false (nothing read) on failure.
bool ReadPicture(int userId, int channel, DEZ_PICCFG_V30& picture)
{
    return Get(kPicture, userId, channel, &picture) == 0;
}

// Reads the picture parameters, lets change() replace its part and writes them back.
template <class Change>
int ChangePicture(int userId, int channel, const void* part, Change change)
{
    if (userId < 0 || channel < 0 || part == nullptr)
    {
        return -1;
    }
    auto picture = std::make_unique<DEZ_PICCFG_V30>();
    if (!ReadPicture(userId, channel, *picture))
    {
        return -1;
    }
    change(*picture);
    return Set(kPicture, userId, channel, picture.get());
}

// Reads the picture parameters and lets take() copy its part out.
template <class Take>
int TakeFromPicture(int userId, int channel, const void* part, Take take)
{
    if (part == nullptr)
    {
        return -1;
    }
    auto picture = std::make_unique<DEZ_PICCFG_V30>();
    if (!ReadPicture(userId, channel, *picture))
    {
        return -1;
    }
    take(*picture);
    return 0;
}
} // namespace

int CStreamCfgBusiness::GetPictureColors(int handle, _tagPictureColor* colors) const
{
    if (handle < 0 || colors == nullptr)
    {
        return -1;
    }
    return ConfigSdk().clientGetVideoEffect(handle, WordOf(colors->brightness), WordOf(colors->contrast),
                                            WordOf(colors->saturation), WordOf(colors->hue))
               ? 0
               : -1;
}

int CStreamCfgBusiness::SetPictureColors(int handle, const _tagPictureColor* colors) const
{
    if (handle < 0 || colors == nullptr)
    {
        return -1;
    }
    return ConfigSdk().clientSetVideoEffect(handle, AsWord(colors->brightness), AsWord(colors->contrast),
                                            AsWord(colors->saturation), AsWord(colors->hue))
               ? 0
               : -1;
}

int CStreamCfgBusiness::GetVideoPictureParameters(int userId, int channel, _tagPictureColor* colors) const
{
    if (userId < 0 || channel < 0 || colors == nullptr)
    {
        return -1;
    }
    return ConfigSdk().getVideoEffect(userId, channel, WordOf(colors->brightness), WordOf(colors->contrast),
                                      WordOf(colors->saturation), WordOf(colors->hue))
               ? 0
               : -1;
}

int CStreamCfgBusiness::SetVideoPictureParameters(int userId, int channel,
                                                  const _tagPictureColor* colors) const
{
    if (userId < 0 || channel < 0 || colors == nullptr)
    {
        return -1;
    }
    return ConfigSdk().setVideoEffect(userId, channel, AsWord(colors->brightness), AsWord(colors->contrast),
                                      AsWord(colors->saturation), AsWord(colors->hue))
               ? 0
               : ErrorNumber();
}

int CStreamCfgBusiness::GetCCDParameters(int userId, int channel, tagDEZ_CAMERAPARAMCFG* record) const
{
    return Get(kCCD, userId, channel, record);
}

int CStreamCfgBusiness::SetCCDParameters(int userId, int channel, tagDEZ_CAMERAPARAMCFG* record) const
{
    return Set(kCCD, userId, channel, record);
}

int CStreamCfgBusiness::GetCompressionParameters(int userId, int channel,
                                                 DEZ_COMPRESSIONCFG_V30* record) const
{
    return Get(kCompression, userId, channel, record);
}

int CStreamCfgBusiness::SetCompressionParameters(int userId, int channel,
                                                 DEZ_COMPRESSIONCFG_V30* record) const
{
    return Set(kCompression, userId, channel, record);
}

int CStreamCfgBusiness::GetRecordParameters(int userId, int channel, DEZ_RECORD_V30* record) const
{
    return Get(kRecord, userId, channel, record);
}

int CStreamCfgBusiness::SetRecordParameters(int userId, int channel, DEZ_RECORD_V30* record) const
{
    return Set(kRecord, userId, channel, record);
}

int CStreamCfgBusiness::GetRecordHolidayParameters(int userId, int channel,
                                                   tagDEZ_HOLIDAY_RECORD* record) const
{
    return Get(kRecordHoliday, userId, channel, record);
}

int CStreamCfgBusiness::SetRecordHolidayParameters(int userId, int channel,
                                                   tagDEZ_HOLIDAY_RECORD* record) const
{
    return Set(kRecordHoliday, userId, channel, record);
}

int CStreamCfgBusiness::GetSnapshotSchedParameters(int userId, int channel,
                                                   tagDEZ_SCHED_CAPTURECFG* record) const
{
    return Get(kSnapshotSched, userId, channel, record);
}

int CStreamCfgBusiness::SetSnapshotSchedParameters(int userId, int channel,
                                                   tagDEZ_SCHED_CAPTURECFG* record) const
{
    return Set(kSnapshotSched, userId, channel, record);
}

int CStreamCfgBusiness::GetSnapshotCfgParameters(int userId, int channel,
                                                 tagDEZ_JPEG_CAPTURE_CFG* record) const
{
    return Get(kSnapshotCfg, userId, channel, record);
}

int CStreamCfgBusiness::SetSnapshotCfgParameters(int userId, int channel,
                                                 tagDEZ_JPEG_CAPTURE_CFG* record) const
{
    return Set(kSnapshotCfg, userId, channel, record);
}

bool CStreamCfgBusiness::ParaseAllHolidayEnable(int userId) const
{
    auto table = std::make_unique<tagDEZ_HOLIDAY_PARAM_CFG>();
    if (Get(kHolidayTable, userId, 0, table.get()) != 0)
    {
        return false;
    }
    for (const tagDEZ_HOLIDAY_PARAM& holiday : table->holidayEntries)
    {
        if (holiday.holidayEnabled != 0)
        {
            return true;
        }
    }
    return false;
}

int CStreamCfgBusiness::GetOSDParameters(int userId, int channel, _tagOSDParameters* osd) const
{
    return TakeFromPicture(userId, channel, osd,
                           [osd](const DEZ_PICCFG_V30& picture)
                           {
                               osd->showName = picture.showName;
                               osd->nameX = picture.namePositionX;
                               osd->nameY = picture.namePositionY;
                               std::memcpy(osd->name, picture.channelName, sizeof picture.channelName);
                               // A name of 32 bytes comes without its terminator.
                               osd->name[sizeof picture.channelName] = '\0';
                               osd->showOSD = picture.showTime;
                               osd->osdX = picture.timePositionX;
                               osd->osdY = picture.timePositionY;
                               osd->dateFormat = picture.dateFormat;
                               osd->showWeek = picture.showWeekDay;
                               osd->osdAttribute = picture.osdAttribute;
                               osd->timeFormat = picture.timeFormat;
                               osd->fontSize = picture.osdFontSize;
                           });
}

int CStreamCfgBusiness::SetOSDParameters(int userId, int channel, const _tagOSDParameters* osd,
                                         bool keepName) const
{
    return ChangePicture(userId, channel, osd,
                         [osd, keepName](DEZ_PICCFG_V30& picture)
                         {
                             picture.showName = osd->showName;
                             picture.namePositionX = osd->nameX;
                             picture.namePositionY = osd->nameY;
                             picture.showTime = osd->showOSD;
                             if (!keepName)
                             {
                                 std::memcpy(picture.channelName, osd->name, sizeof picture.channelName);
                             }
                             picture.timePositionX = osd->osdX;
                             picture.timePositionY = osd->osdY;
                             picture.dateFormat = osd->dateFormat;
                             picture.showWeekDay = osd->showWeek;
                             picture.osdAttribute = osd->osdAttribute;
                             picture.timeFormat = osd->timeFormat;
                             picture.osdFontSize = osd->fontSize;
                         });
}

int CStreamCfgBusiness::GetMotionParameters(int userId, int channel, DEZ_MOTION_V30* motion) const
{
    return TakeFromPicture(userId, channel, motion,
                           [motion](const DEZ_PICCFG_V30& picture)
                           { std::memcpy(motion, picture.motion, sizeof *motion); });
}

int CStreamCfgBusiness::SetMotionParameters(int userId, int channel, const DEZ_MOTION_V30* motion) const
{
    return ChangePicture(userId, channel, motion,
                         [motion](DEZ_PICCFG_V30& picture)
                         { std::memcpy(picture.motion, motion, sizeof *motion); });
}

int CStreamCfgBusiness::GetVideoLossParameters(int userId, int channel, DEZ_VILOST_V30* loss) const
{
    return TakeFromPicture(userId, channel, loss,
                           [loss](const DEZ_PICCFG_V30& picture)
                           { std::memcpy(loss, picture.videoLoss, sizeof *loss); });
}

int CStreamCfgBusiness::SetVideoLossParameters(int userId, int channel, const DEZ_VILOST_V30* loss) const
{
    return ChangePicture(userId, channel, loss,
                         [loss](DEZ_PICCFG_V30& picture)
                         { std::memcpy(picture.videoLoss, loss, sizeof *loss); });
}

int CStreamCfgBusiness::GetCoverParameters(int userId, int channel, DEZ_HIDEALARM_V30* cover) const
{
    return TakeFromPicture(userId, channel, cover,
                           [cover](const DEZ_PICCFG_V30& picture)
                           { std::memcpy(cover, picture.tampering, sizeof *cover); });
}

int CStreamCfgBusiness::SetCoverParameters(int userId, int channel, const DEZ_HIDEALARM_V30* cover) const
{
    return ChangePicture(userId, channel, cover,
                         [cover](DEZ_PICCFG_V30& picture)
                         { std::memcpy(picture.tampering, cover, sizeof *cover); });
}

int CStreamCfgBusiness::GetPrivacyParameters(int userId, int channel, _tagPrivacyParameters* privacy) const
{
    static_assert(sizeof privacy->areas == sizeof(DEZ_PICCFG_V30::privacyMasks), "four areas of four words");
    return TakeFromPicture(userId, channel, privacy,
                           [privacy](const DEZ_PICCFG_V30& picture)
                           {
                               privacy->enabled = picture.privacyMaskEnabled;
                               std::memcpy(privacy->areas, picture.privacyMasks, sizeof privacy->areas);
                           });
}

int CStreamCfgBusiness::SetPrivacyParameters(int userId, int channel,
                                             const _tagPrivacyParameters* privacy) const
{
    return ChangePicture(userId, channel, privacy,
                         [privacy](DEZ_PICCFG_V30& picture)
                         {
                             picture.privacyMaskEnabled = privacy->enabled;
                             std::memcpy(picture.privacyMasks, privacy->areas, sizeof privacy->areas);
                         });
}

int CStreamCfgBusiness::GetShowString(int userId, int channel, DEZ_SHOWSTRING_V30* record) const
{
    return Get(kShowString, userId, channel, record);
}

int CStreamCfgBusiness::SetShowString(int userId, int channel, DEZ_SHOWSTRING_V30* record) const
{
    return Set(kShowString, userId, channel, record);
}

int CStreamCfgBusiness::GetMotionHolidayParameters(int userId, int channel, int command,
                                                   tagDEZ_HOLIDAY_HANDLE* record) const
{
    return command < 0 ? -1 : Get(HolidayHandle(command), userId, channel, record);
}

int CStreamCfgBusiness::SetMotionHolidayParameters(int userId, int channel, int command,
                                                   tagDEZ_HOLIDAY_HANDLE* record) const
{
    return command < 0 ? -1 : Set(HolidayHandle(command), userId, channel, record);
}

int CStreamCfgBusiness::GetPTZProtocol(int userId, DEZ_PTZCFG* protocols) const
{
    return GetWhole(ConfigSdk().getPTZProtocol, userId, protocols);
}

int CStreamCfgBusiness::GetPTZProtocolEx(int userId, int channel, DEZ_PTZCFG* protocols) const
{
    return GetWholeWith(ConfigSdk().getPTZProtocolEx, userId, channel, protocols);
}

int CStreamCfgBusiness::GetPTZParameters(int userId, int channel, DEZ_DECODERCFG_V30* record) const
{
    return Get(kDecoder, userId, channel, record);
}

int CStreamCfgBusiness::SetPTZParameters(int userId, int channel, DEZ_DECODERCFG_V30* record) const
{
    return Set(kDecoder, userId, channel, record);
}

int CStreamCfgBusiness::GetCompressionAbility(int userId, int channel,
                                              tagDEZ_COMPRESSIONCFG_ABILITY* ability) const
{
    if (userId < 0 || channel < 0 || ability == nullptr)
    {
        return -1;
    }
    std::vector<char> answer(sizeof *ability, 0);
    const int32_t input = channel;
    if (!ConfigSdk().getDeviceAbility(userId, DEZ_COMPRESSIONCFG_ABILITY,
                                      reinterpret_cast<const char*>(&input), sizeof input, answer.data(),
                                      static_cast<unsigned int>(answer.size())))
    {
        return -1;
    }
    std::memcpy(ability, answer.data(), answer.size());
    return 0;
}

int CStreamCfgBusiness::GetQuotaSettings(int userId, int channel, tagDEZ_DISK_QUOTA_CFG* record) const
{
    return Get(kQuota, userId, channel, record);
}

int CStreamCfgBusiness::SetQuotaSettings(int userId, int channel, tagDEZ_DISK_QUOTA_CFG* record) const
{
    return Set(kQuota, userId, channel, record);
}

int CStreamCfgBusiness::GetVideoInputEffect(int userId, int channel, tagDEZ_VIDEO_INPUT_EFFECT* record) const
{
    return Get(kInputEffect, userId, channel, record);
}

int CStreamCfgBusiness::SetVideoInputEffect(int userId, int channel, tagDEZ_VIDEO_INPUT_EFFECT* record) const
{
    return Set(kInputEffect, userId, channel, record);
}

int CStreamCfgBusiness::GetAccessCameraInfo(int userId, int channel, tagDEZ_ACCESS_CAMERA_INFO* record) const
{
    return Get(kAccessCamera, userId, channel, record);
}

int CStreamCfgBusiness::GetAudioParameters(int userId, int channel, tagDEZ_COMPRESSION_AUDIO* record) const
{
    return Get(kAudio, userId, channel, record);
}

int CStreamCfgBusiness::SetAudioParameters(int userId, int channel, tagDEZ_COMPRESSION_AUDIO* record) const
{
    return Set(kAudio, userId, channel, record);
}

int CStreamCfgBusiness::GetAudioInputParameters(int userId, int channel,
                                                tagDEZ_AUDIO_INPUT_PARAM* record) const
{
    return Get(kAudioInput, userId, channel, record);
}

int CStreamCfgBusiness::SetAudioInputParameters(int userId, int channel,
                                                tagDEZ_AUDIO_INPUT_PARAM* record) const
{
    return Set(kAudioInput, userId, channel, record);
}

int CStreamCfgBusiness::GetCabacPatameters(int userId, int channel, tagDEZ_STREAM_CABAC* record) const
{
    return Get(kCabac, userId, channel, record);
}

int CStreamCfgBusiness::SetCabacPatameters(int userId, int channel, tagDEZ_STREAM_CABAC* record) const
{
    return Set(kCabac, userId, channel, record);
}

int CStreamCfgBusiness::GetPOEAdapterTypeInfo(int userId, int channel,
                                              tagDEZ_POE_CHANNEL_ADD_MODE* record) const
{
    return Get(kPoeAddMode, userId, channel, record);
}

int CStreamCfgBusiness::SetPOEAdapterTypeInfo(int userId, int channel,
                                              tagDEZ_POE_CHANNEL_ADD_MODE* record) const
{
    return Set(kPoeAddMode, userId, channel, record);
}

int CStreamCfgBusiness::GetDefaultVideoEffect(int userId, int count,
                                              const tagDEZ_DEFAULT_VIDEO_COND* condition,
                                              tagDEZ_VIDEO_EFFECT* effect, unsigned int& status) const
{
    if (userId < 0 || count != 1 || condition == nullptr || effect == nullptr)
    {
        return -1;
    }
    tagDEZ_VIDEO_EFFECT answer;
    std::memset(&answer, 0, sizeof answer);
    if (!ConfigSdk().getDeviceConfig(userId, DEZ_GET_DEFAULT_VIDEO_EFFECT, static_cast<unsigned int>(count),
                                     condition, sizeof *condition, &status, &answer, sizeof answer))
    {
        return -1;
    }
    *effect = answer;
    return 0;
}

int CStreamCfgBusiness::SetSingleVideoEffect(int userId, int channel, const tagDEZ_VIDEOPARA_V40* value) const
{
    if (userId < 0 || channel < 0 || value == nullptr)
    {
        return -1;
    }
    return ConfigSdk().remoteControl(userId, DEZ_SET_SINGLE_VIDEO_EFFECT, value, sizeof *value) ? 0 : -1;
}

int CStreamCfgBusiness::GetIPCEncodeParameters(int userId, int channel, _tagIPCEncodeParameters* out) const
{
    return IPCEncode::Fetch(userId, channel, out);
}

void CStreamCfgBusiness::ParseIPCEncodeInfo(const std::string& document,
                                            _tagIPCEncodeParameters& record) const
{
    IPCEncode::ParseDocument(document, record);
}

void CStreamCfgBusiness::PraseStrIndex(const std::string& text, int32_t (&out)[kIPCListSlots],
                                       int limit) const
{
    IPCEncode::SplitIndexList(text, out, limit);
}

std::string CStreamCfgBusiness::TransResolution(const std::string& name, bool pal) const
{
    return IPCEncode::ResolutionLabel(name, pal);
}

std::string CStreamCfgBusiness::TransResolutionByValue(int number) const
{
    return IPCEncode::ResolutionLabelByValue(number);
}

int CStreamCfgBusiness::TransCompresstoNum(unsigned int value) const
{
    return IPCEncode::BitrateKbps(value);
}
} // namespace Dizid
