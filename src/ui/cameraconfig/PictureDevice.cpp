#include "ui/cameraconfig/PictureDevice.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilityApp.h"
#include "module/InfoMgr/ConfigService/DeviceCfgBusiness.h"
#include "module/InfoMgr/ConfigService/StreamCfgBusiness.h"
#include "ui/cameraconfig/PictureRules.h"

#include <array>
#include <cstring>

namespace qDizid
{
namespace CameraConfig
{

tagPictureDevice tagPictureDevice::Device()
{
    tagPictureDevice device;
    device.readCameraParams = [](int user, int channel, tagDEZ_CAMERAPARAMCFG& record)
    { return Dizid::CStreamCfgBusiness().GetCCDParameters(user, channel, &record); };
    device.writeCameraParams = [](int user, int channel, tagDEZ_CAMERAPARAMCFG& record)
    { return Dizid::CStreamCfgBusiness().SetCCDParameters(user, channel, &record); };
    device.readInputEffect = [](int user, int channel, tagDEZ_VIDEO_INPUT_EFFECT& record)
    { return Dizid::CStreamCfgBusiness().GetVideoInputEffect(user, channel, &record); };
    device.writeInputEffect = [](int user, int channel, tagDEZ_VIDEO_INPUT_EFFECT& record)
    { return Dizid::CStreamCfgBusiness().SetVideoInputEffect(user, channel, &record); };
    device.effectDefaults = [](int user, int channel, int mode, tagDEZ_VIDEO_EFFECT& values)
    {
        tagDEZ_DEFAULT_VIDEO_COND condition;
        std::memset(&condition, 0, sizeof(condition));
        condition.size = sizeof(condition);
        condition.channel = uint32_t(channel);
        condition.effectMode = uint32_t(mode);
        unsigned int status = 0;
        return Dizid::CStreamCfgBusiness().GetDefaultVideoEffect(user, 1, &condition, &values, status) == 0 &&
               status == 0;
    };
    device.writeSingleValue = [](int user, int channel, const tagDEZ_VIDEOPARA_V40& value)
    { return Dizid::CStreamCfgBusiness().SetSingleVideoEffect(user, channel, &value); };
    // The SDK's four-value call exchanges the device's bytes; the page works in levels.
    device.readFourValues = [](int user, int channel, Dizid::_tagPictureColor& colors)
    {
        Dizid::_tagPictureColor bytes = colors;
        const int result = Dizid::CStreamCfgBusiness().GetVideoPictureParameters(user, channel, &bytes);
        if (result != 0)
            return result;
        const std::array<int, 4> levels =
            LevelsInARow({int(bytes.brightness), int(bytes.contrast), int(bytes.saturation), int(bytes.hue)});
        colors.brightness = levels[0];
        colors.contrast = levels[1];
        colors.saturation = levels[2];
        colors.hue = levels[3];
        return 0;
    };
    // A value whose level did not change keeps the device's byte: a level covers many bytes, and
    // moving one slider must not shift the other three.
    device.writeFourValues = [](int user, int channel, const Dizid::_tagPictureColor& colors)
    {
        const Dizid::CStreamCfgBusiness service;
        Dizid::_tagPictureColor held;
        const bool read = service.GetVideoPictureParameters(user, channel, &held) == 0;
        const auto byteOf = [read](int32_t level, int32_t heldByte)
        {
            int heldLevel = 0;
            ExchangeValue(ByteToLevel, heldByte, heldLevel);
            return read && heldLevel == level ? heldByte : int32_t(LevelByte(level));
        };
        Dizid::_tagPictureColor bytes = colors;
        bytes.brightness = byteOf(colors.brightness, held.brightness);
        bytes.contrast = byteOf(colors.contrast, held.contrast);
        bytes.saturation = byteOf(colors.saturation, held.saturation);
        bytes.hue = byteOf(colors.hue, held.hue);
        return service.SetVideoPictureParameters(user, channel, &bytes);
    };
    device.videoPicAbility = [](int user, int channel, Dizid::VideoPicAbility& ability, unsigned int& error)
    { return Dizid::CCapabilityApp::GetVideoPicAbility(ability, error, user, channel, std::string()); };
    device.cameraParams = [](int user, int channel, Dizid::CameraPara& ability, unsigned int& error)
    { return Dizid::CCapabilityApp::GetCameraParam(ability, error, user, {channel}); };
    device.reboot = [](int user) { return Dizid::CDeviceCfgBusiness().RebootDevice(user) > 0; };
    device.rebootNeeds = [](int user, bool& localOutput, bool& lineCoding)
    {
        Dizid::BasicCapability basic;
        unsigned int error = 0;
        if (!Dizid::CCapabilityApp::GetBasicCapability(basic, error, user) ||
            !basic.SoftwareCapability.supported || !basic.SoftwareCapability.NeedReboot.supported)
            return false;
        localOutput = basic.SoftwareCapability.NeedReboot.LocalOutputEnableChange;
        lineCoding = basic.SoftwareCapability.NeedReboot.LineCodingEnableChange;
        return true;
    };
    return device;
}

} // namespace CameraConfig
} // namespace qDizid
