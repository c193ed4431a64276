#include "CameraPagesFuzzInput.h"

#include "CameraFuzzDevice.h"

#include "support/FakeConfigSdk.h"
#include "support/FuzzApplication.h"
#include "support/TestDatabase.h"
#include "ui/cameraconfig/PictureDevice.h"
#include "ui/cameraconfig/StreamConfig.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/configkit/KitFixture.h"
#include "ui/models/ModelManager.h"

#include "module/Public/Singleton.h"

#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "module/InfoMgr/CapabilitySet/Documents/JpegCaptureAbility.h"

#include <QToolButton>

#include <cstdlib>
#include <cstring>

namespace DizidTest
{
using namespace qDizid::CameraConfig;

namespace
{
constexpr int s_nUser = 5;

// The input's bytes repeated over an answer buffer.
void Fill(const std::vector<std::uint8_t>& pattern, void* answer, std::size_t size)
{
    auto* bytes = static_cast<std::uint8_t*>(answer);
    for (std::size_t at = 0; at < size; ++at)
        bytes[at] = pattern[at % pattern.size()];
}
} // namespace

// A camera the user may configure on a logged-in device; its channel type from the input.
tagCameraEnv CameraFuzzEnv(const std::vector<std::uint8_t>& pattern)
{
    const std::string text(pattern.begin(), pattern.end());
    tagCameraEnv env;
    env.facts = [pattern](int camera, bool)
    {
        tagCameraFacts facts;
        facts.found = camera == s_nFuzzCamera;
        facts.channelEnabled = true;
        facts.userId = s_nUser;
        facts.channelNo = 1 + pattern[0] % 64;
        facts.channelType = (pattern[0] & 0x80) != 0 ? ChannelIp : ChannelAnalog;
        facts.hostDeviceType = pattern.size() > 1 ? pattern[1] : 0;
        facts.deviceKey = 1;
        facts.name = QStringLiteral("Gate");
        facts.deviceName = QStringLiteral("DVR-7");
        return facts;
    };
    env.permitted = [](int, int, QWidget*, bool) { return true; };
    env.permittedOnDevice = [](int, int) { return true; };
    env.groupCameras = [](int) { return std::vector<int>(); };
    env.operationLog = [](int, int, const QString&) {};
    env.readConnection = [](int, tagConnection& connection)
    {
        connection = tagConnection();
        return true;
    };
    env.writeConnection = [](int, const tagConnection&) { return true; };
    env.ptzProtocols = [pattern](int, int, bool, DEZ_PTZCFG& list)
    {
        Fill(pattern, &list, sizeof(list));
        return true;
    };
    env.remotePanel = [](int, int, QWidget*) { return false; };
    env.deviceLog = [](int, int, const QString&) {};
    env.notice = [](const QString&, QWidget*, bool) {};
    env.compressionAbility = [pattern](int, int, tagDEZ_COMPRESSIONCFG_ABILITY& ability)
    {
        Fill(pattern, &ability, sizeof(ability));
        return true;
    };
    env.compressCapability = [text](int, int, Dizid::AudioVideoCompressInfo& capability)
    {
        capability.Parse(text);
        return true;
    };
    env.streamAbility = [pattern](int, const void*, unsigned, void* answer, unsigned answerSize)
    {
        Fill(pattern, answer, answerSize);
        return true;
    };
    env.clientRight = [](int) { return true; };
    env.holidaysEnabled = [](int) { return false; };
    env.snapshotCapability = [text](int, int, Dizid::JpegCaptureAbility& capability)
    {
        capability.Parse(text);
        return true;
    };
    env.redundantRecord = [](int) { return true; };
    env.snapshotSizes = [pattern](int, int, void* answer, unsigned answerSize)
    {
        Fill(pattern, answer, answerSize);
        return true;
    };
    env.nvrName = [](int) { return QString(); };
    env.accessWrite = [](int, int, const tagDEZ_ACCESS_CAMERA_INFO&, DEZ_LONGCFG_CALLBACK, void*)
    { return -1L; };
    env.closeLongCfg = [](long) {};
    return env;
}
// The Picture page's device calls: records of the input's bytes, abilities of its text.
tagPictureDevice CameraFuzzPicture(const std::vector<std::uint8_t>& pattern)
{
    const std::string text(pattern.begin(), pattern.end());
    tagPictureDevice device;
    device.readCameraParams = [pattern](int, int, tagDEZ_CAMERAPARAMCFG& record)
    {
        Fill(pattern, &record, sizeof(record));
        return 0;
    };
    device.writeCameraParams = [](int, int, tagDEZ_CAMERAPARAMCFG&) { return 0; };
    device.readInputEffect = [pattern](int, int, tagDEZ_VIDEO_INPUT_EFFECT& record)
    {
        Fill(pattern, &record, sizeof(record));
        return 0;
    };
    device.writeInputEffect = [](int, int, tagDEZ_VIDEO_INPUT_EFFECT&) { return 0; };
    device.effectDefaults = [pattern](int, int, int, tagDEZ_VIDEO_EFFECT& values)
    {
        Fill(pattern, &values, sizeof(values));
        return true;
    };
    device.writeSingleValue = [](int, int, const tagDEZ_VIDEOPARA_V40&) { return 0; };
    device.readFourValues = [pattern](int, int, Dizid::_tagPictureColor& colors)
    {
        Fill(pattern, &colors, sizeof(colors));
        return 0;
    };
    device.writeFourValues = [](int, int, const Dizid::_tagPictureColor&) { return 0; };
    device.videoPicAbility = [text](int, int, Dizid::VideoPicAbility& ability, unsigned int&)
    {
        ability.Parse(text);
        return true;
    };
    device.cameraParams = [text](int, int, Dizid::CameraPara& ability, unsigned int&)
    {
        ability.Parse(text);
        return true;
    };
    device.reboot = [](int) { return false; };
    device.rebootNeeds = [](int, bool& localOutput, bool& lineCoding)
    {
        localOutput = lineCoding = false;
        return true;
    };
    return device;
}

int RunCameraPagesFuzzInput(const std::uint8_t* data, std::size_t size)
{
    PrepareFuzzApplication("dizid_camerapages_fuzz");
    if (size == 0)
        return 0;
    const CModalCloser closer; // nothing may wait for an answer
    const std::vector<std::uint8_t> pattern(data, data + size);
    const CTestDatabase templates; // the schedule editor's template store
    CFakeConfigSdk fake;
    fake.AnswerUnseeded(pattern);
    CStreamConfig page(nullptr, CameraFuzzEnv(pattern), KitTest::Bind(fake), 0);
    page.SetPictureDevice(CameraFuzzPicture(pattern));
    // The page reaches the model registry; its models go before the managers they observe, as at
    // the application's shut-down (registered once they exist, so it runs before they go).
    static const bool s_bClearAtExit = []
    {
        Dizid::CSingleton<CModelManager>::Instance(); // made now, so the clearing below runs first
        return std::atexit([] { Dizid::CSingleton<CModelManager>::Instance()->Clear(); }) == 0;
    }();
    (void)s_bClearAtExit;
    page.ShowInTab();
    // Never shown: laying out and painting the pages' widgets took most of each input's time,
    // and that is Qt's work on the texts, not the pages' on the records.
    page.SelectCamera(s_nFuzzCamera);
    QCoreApplication::processEvents();
    if (page.CurrentCamera() != s_nFuzzCamera)
        return 0;
    auto& form = page.Form();
    int shown = 0;
    for (QToolButton* button :
         {form.btnPicture, form.btnQuality, form.btnShedule, form.btnOSD, form.btnMotion, form.btnCover,
          form.btnVideoLoss, form.btnPTZ, form.btnConnection, form.btnPrivacy, form.btnHostDevice})
    {
        if (button == nullptr || !button->isVisibleTo(&page) || !button->isEnabled())
            continue;
        button->click();
        QCoreApplication::processEvents();
        ++shown;
    }
    page.SelectCamera(-1);
    return shown;
}

std::vector<std::string> CameraPagesFuzzSeeds()
{
    return {
        std::string(4, '\0'),
        std::string(4, '\x01'),
        std::string("\xff\xff\xff\xff\x40\x00\x00\x00", 8),
        std::string("\x83\xc2\x10\x00", 4),
        std::string("<b>\x01\x1b</b>\xff\x7f", 10),
        std::string(
            "<JpegCaptureAbility><ManualCapture><ResolutionEntry><resolutionName>"
            "<img src=/dev/zero></resolutionName></ResolutionEntry></ManualCapture></JpegCaptureAbility>"),
    };
}
} // namespace DizidTest
