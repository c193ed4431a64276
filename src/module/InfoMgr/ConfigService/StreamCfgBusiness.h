// CStreamCfgBusiness: reads and writes the parameter records of one camera channel of
// a logged-in device through the device SDK (one request per operation; the
// picture-parameter subsets read the whole record and write it back), and condenses
// an IP camera's compression capabilities for the encoding pages.
//
// Stateless: an instance holds nothing, any number of them may serve any devices,
// and every operation may be called from any thread.  Two read-modify-write
// operations on the same channel at the same time are the callers' matter.
//
// Results: 0 on success, -1 on failure, except where a member says otherwise.  A
// negative user id or channel (where the operation tests it) or a null record gives
// -1 without any request.  A failed read leaves the caller's record as it was.
// Nothing is logged: a caller that wants the SDK's error of a -1 result asks
// DEZ_GetLastError right after the call.  Records are the SDK's (Dudizavu.h); setters
// marked "size word" write the record's size into its first word before the request,
// and the caller's record keeps it whatever the result.
#pragma once

#include "StreamCfgRecords.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <string>

namespace Dizid
{
class CStreamCfgBusiness
{
public:
    // Live-view colours (handle: a live-view handle, not a user id).  The SDK's
    // failure is -1.
    int GetPictureColors(int handle, _tagPictureColor* colors) const;
    int SetPictureColors(int handle, const _tagPictureColor* colors) const;
    // The colours the device encodes with.  The setter returns the SDK's error number
    // on failure (never 0).
    int GetVideoPictureParameters(int userId, int channel, _tagPictureColor* colors) const;
    int SetVideoPictureParameters(int userId, int channel, const _tagPictureColor* colors) const;

    int GetCCDParameters(int userId, int channel, tagDEZ_CAMERAPARAMCFG* record) const; // size word
    int SetCCDParameters(int userId, int channel, tagDEZ_CAMERAPARAMCFG* record) const;
    int GetCompressionParameters(int userId, int channel, DEZ_COMPRESSIONCFG_V30* record) const;
    int SetCompressionParameters(int userId, int channel, DEZ_COMPRESSIONCFG_V30* record) const;
    int GetRecordParameters(int userId, int channel, DEZ_RECORD_V30* record) const;
    int SetRecordParameters(int userId, int channel, DEZ_RECORD_V30* record) const; // size word
    int GetRecordHolidayParameters(int userId, int channel, tagDEZ_HOLIDAY_RECORD* record) const;
    int SetRecordHolidayParameters(int userId, int channel, tagDEZ_HOLIDAY_RECORD* record) const; // size word
    int GetSnapshotSchedParameters(int userId, int channel, tagDEZ_SCHED_CAPTURECFG* record) const;
    int SetSnapshotSchedParameters(int userId, int channel,
                                   tagDEZ_SCHED_CAPTURECFG* record) const; // size word
    int GetSnapshotCfgParameters(int userId, int channel, tagDEZ_JPEG_CAPTURE_CFG* record) const;
    int SetSnapshotCfgParameters(int userId, int channel, tagDEZ_JPEG_CAPTURE_CFG* record) const; // size word

    // True when at least one of the device's 32 holidays is enabled; false when none
    // is, when the table cannot be read, or for a negative user id.
    bool ParaseAllHolidayEnable(int userId) const;

    // Picture-parameter subsets.  A setter reads the whole record first; when that
    // fails it writes nothing.  Every byte outside the subset is written back as read.
    // GetOSDParameters copies the 32 name bytes and terminates the name after them.
    int GetOSDParameters(int userId, int channel, _tagOSDParameters* osd) const;
    // keepName: the device's camera name stays as it is (copying display settings to
    // other cameras).
    int SetOSDParameters(int userId, int channel, const _tagOSDParameters* osd, bool keepName) const;
    int GetMotionParameters(int userId, int channel, DEZ_MOTION_V30* motion) const;
    int SetMotionParameters(int userId, int channel, const DEZ_MOTION_V30* motion) const;
    int GetVideoLossParameters(int userId, int channel, DEZ_VILOST_V30* loss) const;
    int SetVideoLossParameters(int userId, int channel, const DEZ_VILOST_V30* loss) const;
    int GetCoverParameters(int userId, int channel, DEZ_HIDEALARM_V30* cover) const;
    int SetCoverParameters(int userId, int channel, const DEZ_HIDEALARM_V30* cover) const;
    int GetPrivacyParameters(int userId, int channel, _tagPrivacyParameters* privacy) const;
    int SetPrivacyParameters(int userId, int channel, const _tagPrivacyParameters* privacy) const;

    int GetShowString(int userId, int channel, DEZ_SHOWSTRING_V30* record) const;
    int SetShowString(int userId, int channel, DEZ_SHOWSTRING_V30* record) const;
    // command: 1242 / 1243 motion, 1244 / 1245 video loss, 1246 / 1247 tampering
    // (a negative command gives -1).  The setter sets the size word.
    int GetMotionHolidayParameters(int userId, int channel, int command, tagDEZ_HOLIDAY_HANDLE* record) const;
    int SetMotionHolidayParameters(int userId, int channel, int command, tagDEZ_HOLIDAY_HANDLE* record) const;

    // The device's PTZ protocols; the _Ex form asks for one channel (the channel goes
    // to the SDK untested).
    int GetPTZProtocol(int userId, DEZ_PTZCFG* protocols) const;
    int GetPTZProtocolEx(int userId, int channel, DEZ_PTZCFG* protocols) const;
    int GetPTZParameters(int userId, int channel, DEZ_DECODERCFG_V30* record) const;
    int SetPTZParameters(int userId, int channel, DEZ_DECODERCFG_V30* record) const;
    int GetCompressionAbility(int userId, int channel, tagDEZ_COMPRESSIONCFG_ABILITY* ability) const;
    int GetQuotaSettings(int userId, int channel, tagDEZ_DISK_QUOTA_CFG* record) const;
    int SetQuotaSettings(int userId, int channel, tagDEZ_DISK_QUOTA_CFG* record) const;
    int GetVideoInputEffect(int userId, int channel, tagDEZ_VIDEO_INPUT_EFFECT* record) const;
    int SetVideoInputEffect(int userId, int channel, tagDEZ_VIDEO_INPUT_EFFECT* record) const;
    int GetAccessCameraInfo(int userId, int channel, tagDEZ_ACCESS_CAMERA_INFO* record) const; // size word
    int GetAudioParameters(int userId, int channel, tagDEZ_COMPRESSION_AUDIO* record) const;
    int SetAudioParameters(int userId, int channel, tagDEZ_COMPRESSION_AUDIO* record) const;
    int GetAudioInputParameters(int userId, int channel, tagDEZ_AUDIO_INPUT_PARAM* record) const;
    int SetAudioInputParameters(int userId, int channel, tagDEZ_AUDIO_INPUT_PARAM* record) const;
    int GetCabacPatameters(int userId, int channel, tagDEZ_STREAM_CABAC* record) const;
    int SetCabacPatameters(int userId, int channel, tagDEZ_STREAM_CABAC* record) const; // size word
    int GetPOEAdapterTypeInfo(int userId, int channel, tagDEZ_POE_CHANNEL_ADD_MODE* record) const;
    int SetPOEAdapterTypeInfo(int userId, int channel, tagDEZ_POE_CHANNEL_ADD_MODE* record) const;

    // One condition, one answer, one status word: count must be 1 (anything else
    // would let the SDK write past them).  status is written by the SDK.
    int GetDefaultVideoEffect(int userId, int count, const tagDEZ_DEFAULT_VIDEO_COND* condition,
                              tagDEZ_VIDEO_EFFECT* effect, unsigned int& status) const;
    // The channel is tested for its sign only; the record names the channel itself.
    int SetSingleVideoEffect(int userId, int channel, const tagDEZ_VIDEOPARA_V40* value) const;

    // ---- IP-camera encoding parameters ------------------------------------------------
    // Asks for the channel's compression capabilities (the whole device's when the
    // channel's request fails) and condenses them into out, which is always written
    // whole.  0 when a document came, -1 when both requests failed.  Blocks while the
    // device answers; takes a 3 MiB answer buffer for the call.
    int GetIPCEncodeParameters(int userId, int channel, _tagIPCEncodeParameters* out) const;
    // Fills the record from a capability document; a document that is not well-formed
    // or not a compression document leaves it unchanged.
    void ParseIPCEncodeInfo(const std::string& document, _tagIPCEncodeParameters& record) const;
    // Stores the comma-separated numbers of text into consecutive slots of out: a piece
    // that is no number stores 0, the first piece outside 0..limit-1 ends the list,
    // numbers beyond the 30 slots are ignored.
    void PraseStrIndex(const std::string& text, int32_t (&out)[kIPCListSlots], int limit) const;
    // The display label of a resolution name (pal: 625-line sizes) or number.
    std::string TransResolution(const std::string& name, bool pal) const;
    std::string TransResolutionByValue(int number) const;
    // A bitrate choice in kilobits per second.
    int TransCompresstoNum(unsigned int value) const;
};
} // namespace Dizid
