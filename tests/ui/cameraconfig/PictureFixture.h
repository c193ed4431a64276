// A camera configuration page on fake record calls, a fake picture device and a one-camera
// information model: the Picture page's and the preview's tests and the page tour use it.
#pragma once

#include "module/Public/ClientCodes.h"
#include "support/FakeConfigSdk.h"
#include "ui/cameraconfig/PictureDevice.h"
#include "ui/cameraconfig/PictureRules.h"
#include "ui/cameraconfig/StreamConfig.h"
#include "ui/cameraconfig/StreamConfigForm.h"

#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>

namespace DizidTest
{

using namespace qDizid::CameraConfig;

inline const int s_nPictureCamera = 31;
inline const int s_nPictureChannel = 2;
inline const int s_nPictureUser = 9;

// The picture calls of one device; a held device answers no write until released.
struct tagFakePictureDevice
{
    std::mutex lock;
    std::condition_variable released;
    bool held = false;
    bool readsHeld = false; // the stream's values answer only once released
    std::vector<tagDEZ_VIDEOPARA_V40> singles;
    std::vector<Dizid::_tagPictureColor> fours;
    std::vector<tagDEZ_VIDEO_INPUT_EFFECT> effectWrites;
    std::vector<int> defaultsAsked;
    int writeResult = 0;
    bool defaultsAnswer = true;
    tagDEZ_VIDEO_INPUT_EFFECT effect{};
    Dizid::_tagPictureColor four;
    Dizid::VideoPicAbility ability;
    Dizid::CameraPara cameraAbility;
    unsigned int cameraAbilityError = 0;
    // The camera parameter record: the channels it was read from, the records written.
    tagDEZ_CAMERAPARAMCFG cameraParams{};
    std::vector<int> cameraParamReads;
    std::vector<tagDEZ_CAMERAPARAMCFG> cameraParamWrites;
    bool rebootAnswer = true;
    int reboots = 0;

    void Hold(bool hold)
    {
        std::lock_guard<std::mutex> guard(lock);
        held = hold;
        released.notify_all();
    }

    void HoldReads(bool hold)
    {
        std::lock_guard<std::mutex> guard(lock);
        readsHeld = hold;
        released.notify_all();
    }

    template <class Call>
    int Write(std::vector<Call>& calls, const Call& call)
    {
        std::unique_lock<std::mutex> guard(lock);
        released.wait(guard, [this] { return !held; });
        calls.push_back(call);
        return writeResult;
    }

    template <class Call>
    size_t Count(const std::vector<Call>& calls)
    {
        std::lock_guard<std::mutex> guard(lock);
        return calls.size();
    }

    tagPictureDevice Bind()
    {
        tagPictureDevice device;
        device.readCameraParams = [this](int, int channel, tagDEZ_CAMERAPARAMCFG& record)
        {
            std::lock_guard<std::mutex> guard(lock);
            cameraParamReads.push_back(channel);
            record = cameraParams;
            return 0;
        };
        device.writeCameraParams = [this](int, int, tagDEZ_CAMERAPARAMCFG& record)
        { return Write(cameraParamWrites, record); };
        device.readInputEffect = [this](int, int, tagDEZ_VIDEO_INPUT_EFFECT& record)
        {
            record = effect;
            return 0;
        };
        device.writeInputEffect = [this](int, int, tagDEZ_VIDEO_INPUT_EFFECT& record)
        { return Write(effectWrites, record); };
        device.effectDefaults = [this](int, int, int mode, tagDEZ_VIDEO_EFFECT& values)
        {
            std::lock_guard<std::mutex> guard(lock);
            defaultsAsked.push_back(mode);
            values = tagDEZ_VIDEO_EFFECT{};
            values.brightness = values.contrast = values.saturation = values.hue = 192;
            values.sharpness = 40;
            values.noiseReduction = 3;
            return defaultsAnswer;
        };
        device.writeSingleValue = [this](int, int, const tagDEZ_VIDEOPARA_V40& value)
        { return Write(singles, value); };
        device.readFourValues = [this](int, int, Dizid::_tagPictureColor& colors)
        {
            std::unique_lock<std::mutex> guard(lock);
            released.wait(guard, [this] { return !readsHeld; });
            colors = four;
            return 0;
        };
        device.writeFourValues = [this](int, int, const Dizid::_tagPictureColor& colors)
        { return Write(fours, colors); };
        device.videoPicAbility = [this](int, int, Dizid::VideoPicAbility& answer, unsigned int&)
        {
            answer = ability;
            return ability.supported;
        };
        device.cameraParams = [this](int, int, Dizid::CameraPara& answer, unsigned int& error)
        {
            answer = cameraAbility;
            error = cameraAbilityError;
            return cameraAbility.supported;
        };
        device.reboot = [this](int)
        {
            std::lock_guard<std::mutex> guard(lock);
            ++reboots;
            return rebootAnswer;
        };
        device.rebootNeeds = [](int, bool& localOutput, bool& lineCoding)
        {
            localOutput = lineCoding = true;
            return true;
        };
        return device;
    }
};

// A camera with sharpness and noise reduction and no custom mode.
inline void MakeNewEffectCamera(tagFakePictureDevice& device)
{
    device.ability.supported = true;
    Dizid::VideoInputEffect& effect = device.ability.VideoInputEffect;
    effect.supported = true;
    effect.mode.opt = {"standard", "mode1"};
    effect.sharpness.supported = true;
    effect.sharpness.min = 0;
    effect.sharpness.max = 100;
    effect.denoising.supported = true;
    effect.denoising.min = 0;
    effect.denoising.max = 5;
    device.effect.size = sizeof(device.effect);
    device.effect.effectMode = EffectStandard;
    // Bytes at the edges of their nearest levels: 5, 6, 9 and 10.
    device.effect.brightness = 113;
    device.effect.contrast = 114;
    device.effect.saturation = 239;
    device.effect.hue = 240;
    device.effect.sharpness = 50;
    device.effect.noiseReduction = 2;
}

struct tagPictureFixture
{
    CFakeConfigSdk fake;
    tagFakePictureDevice device;
    std::vector<int> logs;
    std::vector<QString> notices;
    std::unique_ptr<CStreamConfig> page;
    // The client's own rights (recording schedule and the like); none unless a test gives them.
    std::function<bool(int)> clientRight;
    // The channel's audio and video compression capability; none unless a test gives one.
    std::function<bool(int, int, Dizid::AudioVideoCompressInfo&)> compressCapability;

    explicit tagPictureFixture(int deviceType)
    {
        DEZ_DEVICECFG_V40 record;
        std::memset(&record, 0, sizeof(record));
        record.devType = uint16_t(deviceType);
        fake.Seed(DEZ_GET_DEVICECFG_V40, 0, record);
    }

    void Open()
    {
        tagCameraEnv env;
        env.facts = [](int camera, bool login)
        {
            tagCameraFacts facts;
            facts.found = camera == s_nPictureCamera;
            facts.channelEnabled = true;
            facts.userId = login ? s_nPictureUser : -1;
            facts.channelNo = s_nPictureChannel;
            facts.name = QStringLiteral("Yard");
            facts.deviceName = QStringLiteral("Recorder");
            return facts;
        };
        // No live view: the tests tell the page when the preview runs.
        env.permitted = [](int right, int, QWidget*, bool) { return right != Dizid::Right::Preview; };
        env.permittedOnDevice = [](int, int) { return true; };
        env.groupCameras = [](int) { return std::vector<int>(); };
        env.clientRight = clientRight;
        env.compressCapability = compressCapability;
        env.operationLog = [this](int, int code, const QString&) { logs.push_back(code); };
        env.notice = [this](const QString& text, QWidget*, bool) { notices.push_back(text); };
        env.ptzProtocols = [](int, int, bool, DEZ_PTZCFG& list)
        {
            list = DEZ_PTZCFG{};
            list.count = 1;
            list.protocols[0] = {0, "ProtoA"};
            return true;
        };
        env.readConnection = [](int, tagConnection& connection)
        {
            connection = tagConnection();
            return true;
        };
        env.writeConnection = [](int, const tagConnection&) { return true; };
        tagConfigSdk sdk;
        sdk.get = [this](int user, unsigned int command, int channel, void* buffer, unsigned int size,
                         unsigned int* returned)
        { return fake.Get(user, command, channel, buffer, size, returned); };
        sdk.set = [this](int user, unsigned int command, int channel, const void* buffer, unsigned int size)
        { return fake.Set(user, command, channel, buffer, size); };
        sdk.lastError = [] { return CFakeConfigSdk::LastError(); };
        page = std::make_unique<CStreamConfig>(nullptr, env, sdk, 0);
        page->SetPictureDevice(device.Bind());
        page->ShowInTab();
        page->SelectCamera(s_nPictureCamera);
    }

    DizidUiForMac::Ui_CStreamConfigClass& Ui() { return page->Form(); }
};

} // namespace DizidTest
