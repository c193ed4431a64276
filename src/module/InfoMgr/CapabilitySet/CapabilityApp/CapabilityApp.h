// The capability fetcher: asks a logged-in device for one capability document and parses it
// into the caller's record.
#pragma once

#include "module/InfoMgr/CapabilitySet/Documents/AlarmAbility.h"
#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "module/InfoMgr/CapabilitySet/Documents/BasicCapability.h"
#include "module/InfoMgr/CapabilitySet/Documents/CameraPara.h"
#include "module/InfoMgr/CapabilitySet/Documents/CurrentCompressInfo.h"
#include "module/InfoMgr/CapabilitySet/Documents/DynChannelAbility.h"
#include "module/InfoMgr/CapabilitySet/Documents/JpegCaptureAbility.h"
#include "module/InfoMgr/CapabilitySet/Documents/NetAppAbility.h"
#include "module/InfoMgr/CapabilitySet/Documents/NetworkSetting.h"
#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "module/InfoMgr/CapabilitySet/Documents/VideoPicAbility.h"

#include <string>
#include <vector>

namespace Dizid
{
// Static operations only; each call stands alone.
//
// Every operation first resets the record (assigns it one built from an empty text), sets error
// to 0, then asks the device SDK for its ability with the request text the operation builds, in
// an answer buffer that starts at the operation's first size and doubles while the SDK reports
// 43 (the answer does not fit), up to the operation's largest size.
//
// Result: true when an answer was received and parsed into the record (true says nothing of the
// content: an answer without the expected elements leaves an unsupported record).  False with
// error set and the record left empty: the SDK's error; 43 when the largest buffer was too small
// or the fetch used up its calls (kMaxCallsPerFetch); DEZ_ERR_TIMEOUT when it used up its time
// (kMaxFetchTime); DEZ_ERR_PARAMETER for a part name that is not [A-Za-z0-9_]+ (nothing is
// asked); DEZ_ERR_NO_MEMORY when a buffer or the record could not be allocated.  Every failure
// writes one line to the debug output and the log (two for the long form of
// GetAudioVideoCompressInfo when its fallback fails too).  Nothing is thrown.
//
// Threads: any thread; the call blocks while the SDK answers (each SDK call is bounded by the
// SDK's connect time-out).  No shared state, no locks.
class CCapabilityApp
{
public:
    CCapabilityApp() = delete;

    // Ability 1.
    static bool GetBasicCapability(BasicCapability& record, unsigned int& error, int userId);
    // Ability 2.
    static bool GetNetworkSetting(NetworkSetting& record, unsigned int& error, int userId);
    // Ability 3: every channel of the device.
    static bool GetAudioVideoCompressInfo(AudioVideoCompressInfo& record, unsigned int& error, int userId);
    // Ability 8 for the listed channels; when the device refuses it (an error other than 43), the
    // short form above.
    static bool GetAudioVideoCompressInfo(AudioVideoCompressInfo& record, std::vector<int> audioChannels,
                                          std::vector<int> talkChannels, std::vector<int> videoChannels,
                                          unsigned int& error, int userId);
    // Ability 4: the choices at one encoding type and resolution.
    static bool GetCurrentCompressInfo(CurrentCompressInfo& record, int channel, int videoEncodeType,
                                       int videoResolution, unsigned int& error, int userId);
    // Ability 9 for the listed channels (every channel when empty); when the device refuses it
    // (an error other than 43), ability 5.  Only ability 5's error reaches the caller.
    static bool GetCameraParam(CameraPara& record, unsigned int& error, int userId,
                               std::vector<int> channels);
    // Ability 7.
    static bool GetDeviceRAIDParam(RAID& record, unsigned int& error, int userId);
    // Ability 10 for the listed channels (every channel when empty).
    static bool GetAlarmAbility(AlarmAbility& record, unsigned int& error, int userId,
                                std::vector<int> channels);
    // Ability 11 for one channel.
    static bool GetDynChannelAbility(DynChannelAbility& record, unsigned int& error, int userId, int channel);
    // Ability 13, one part of the document (the part name must not be empty).
    static bool GetNetAppAbility(NetAppAbility& record, unsigned int& error, int userId, std::string part);
    // Ability 14 for one channel; one part of the document, or all of it when part is empty.
    static bool GetVideoPicAbility(VideoPicAbility& record, unsigned int& error, int userId, int channel,
                                   std::string part);
    // Ability 15 for one channel; one part of the document, or all of it when part is empty.
    static bool GetJpegCaptureAbility(JpegCaptureAbility& record, unsigned int& error, int userId,
                                      int channel, std::string part);
};
} // namespace Dizid
