// What the Picture page and the image parameter dialog ask of a camera's device: the camera
// parameter and video input effect records, the effect defaults per mode, single and four-value
// picture writes and the two capabilities.  Every function runs on a worker (never the UI
// thread); each returns 0 or true on success.  Tests bind their own; Device() binds the
// configuration services.
#pragma once

#include "module/InfoMgr/CapabilitySet/Documents/CameraPara.h"
#include "module/InfoMgr/CapabilitySet/Documents/VideoPicAbility.h"
#include "module/InfoMgr/ConfigService/StreamCfgRecords.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <functional>

namespace qDizid
{
namespace CameraConfig
{

struct tagPictureDevice
{
    std::function<int(int user, int channel, tagDEZ_CAMERAPARAMCFG& record)> readCameraParams;
    std::function<int(int user, int channel, tagDEZ_CAMERAPARAMCFG& record)> writeCameraParams;
    std::function<int(int user, int channel, tagDEZ_VIDEO_INPUT_EFFECT& record)> readInputEffect;
    std::function<int(int user, int channel, tagDEZ_VIDEO_INPUT_EFFECT& record)> writeInputEffect;
    // The device's values of a mode: true only when the request and its status succeeded.
    std::function<bool(int user, int channel, int mode, tagDEZ_VIDEO_EFFECT& values)> effectDefaults;
    std::function<int(int user, int channel, const tagDEZ_VIDEOPARA_V40& value)> writeSingleValue;
    // The four first values as levels 1 to 10 (Device() turns them into the device's bytes by the
    // level table); the write answers the SDK's error.
    std::function<int(int user, int channel, Dizid::_tagPictureColor& colors)> readFourValues;
    std::function<int(int user, int channel, const Dizid::_tagPictureColor& colors)> writeFourValues;
    std::function<bool(int user, int channel, Dizid::VideoPicAbility& ability, unsigned int& error)>
        videoPicAbility;
    std::function<bool(int user, int channel, Dizid::CameraPara& ability, unsigned int& error)> cameraParams;
    std::function<bool(int user)> reboot;
    // Whether a changed local output or line encode takes effect only after a restart (the
    // basic capability's restart flags); false when the device did not answer.
    std::function<bool(int user, bool& localOutput, bool& lineCoding)> rebootNeeds;

    static tagPictureDevice Device();
};

} // namespace CameraConfig
} // namespace qDizid
