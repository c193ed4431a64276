// The business fixture against a site of the simulator: one simulator per test suite, the SDK
// started for each test and one device of the site logged in as admin; the operator's camera
// rights and a media folder for the suites that show and record video.
#pragma once

#include "BusinessFixture.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/TempDir.h"
#include "support/UiThreadWatch.h"

#include <memory>
#include <string>
#include <vector>

namespace DizidTest
{
class CSimulatorSiteTest : public CBusinessTest
{
protected:
    static void StartSimulator(const std::string& profile)
    {
        s_sim = std::make_unique<Dizid::Test::CDevSimProcess>(profile);
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }
    static void StopSimulator() { s_sim.reset(); }

    // The SDK started (3 s to connect), the business fixture set up and the site's device name
    // logged in as admin (password "<name>-admin").  Call under ASSERT_NO_FATAL_FAILURE.
    void SetUpWithDevice(const std::string& name, Dizid::CHandle<Dizid::CDevice>& device)
    {
        ASSERT_TRUE(DEZ_Init());
        ASSERT_TRUE(DEZ_SetConnectTime(3000, 0));
        CBusinessTest::SetUp();
        const auto& endpoint = s_sim->Device(name);
        device =
            Devices().CreateDeviceByIP(name, endpoint.address, endpoint.port, "admin", name + "-admin", "");
        ASSERT_FALSE(device.Empty());
        ASSERT_TRUE(DizidTest::OffUiThread([&] { return device->Login(); }));
    }
    void TearDown() override
    {
        CBusinessTest::TearDown();
        DEZ_Cleanup();
    }

    // op logged in with every camera right the video windows ask for over keys; pictures and
    // recordings go to Media().
    void LetOpWatchAndRecord(const std::vector<uint32_t>& keys)
    {
        std::vector<Dizid::tagPermissionWrap> rights;
        for (int code : {1, 2, 3, 4, 5, 7, 10, 12})
            rights.push_back({Dizid::tagPermissionData::PermissionTypes(code), keys});
        Grant("op", rights);
        LoginAs("op");
        auto* config = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
        config->SetCaptureFile(Media().Path() + "/");
        // The process has one recording store, set up at the first recording with the folder
        // then configured: one folder for the whole run.
        config->SetVideoFile(Media().Path() + "/");
    }

    // op logged in with the camera rights instant playback asks for over keys (besides watching:
    // play back, tag and download); instant playback starts five minutes back.
    void LetOpPlayBackInstantly(const std::vector<uint32_t>& keys)
    {
        std::vector<Dizid::tagPermissionWrap> rights;
        for (int code : {1, 2, 3, 4, 5, 7, 8, 9, 10, 12})
            rights.push_back({Dizid::tagPermissionData::PermissionTypes(code), keys});
        Grant("op", rights);
        LoginAs("op");
        Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetInstantPlaybackTime(300);
    }

    static CTempDir& Media()
    {
        static CTempDir s_media;
        return s_media;
    }

    static inline std::unique_ptr<Dizid::Test::CDevSimProcess> s_sim;
};
} // namespace DizidTest
