// The live site of the simulator (dvr1: two small analog channels and a zero channel) logged in
// and shown as the group Site; op holds every camera right the windows ask for, a folder for
// pictures and recordings, and the video windows' resources.
#pragma once

#include "../BusinessRelated/BusinessFixture.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/DevSimTestSuite.h"
#include "support/PinLoadedLibraries.h"
#include "support/TempDir.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>

#include <memory>

class VideoWindowsOnSimulator : public DizidTest::CBusinessTest
{
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<Dizid::Test::CDevSimProcess>(Dizid::Test::tagLiveSite::Profile());
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }
    static void TearDownTestSuite()
    {
        s_sim.reset();
        DizidTest::PinLoadedLibraries();
    }

    void SetUp() override
    {
        ASSERT_TRUE(DEZ_Init());
        ASSERT_TRUE(DEZ_SetConnectTime(3000, 0));
        CBusinessTest::SetUp();
        const auto& endpoint = s_sim->Device("dvr1");
        m_live = DizidTest::Devices().CreateDeviceByIP("dvr1", endpoint.address, endpoint.port, "admin",
                                                       "dvr1-admin", "");
        ASSERT_FALSE(m_live.Empty());
        ASSERT_TRUE(m_live->Login());
        m_site = AddGroup("Site", ChannelsOf(m_live));
        std::vector<uint32_t> keys;
        for (const auto& stream : StreamsOf(m_site))
        {
            keys.push_back(stream->GetLSH());
            if (StreamIsZeroChannel(stream))
                m_zero = stream;
            else if (m_camera.Empty())
                m_camera = stream;
        }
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
    void TearDown() override
    {
        CBusinessTest::TearDown();
        DEZ_Cleanup();
    }

    static inline std::unique_ptr<Dizid::Test::CDevSimProcess> s_sim;
    Dizid::CHandle<Dizid::CDevice> m_live;
    Dizid::CHandle<Dizid::CGroup> m_site;
    Dizid::CHandle<Dizid::CStream> m_camera; // the first analog channel
    Dizid::CHandle<Dizid::CStream> m_zero;
    // The application's style and style sheet, as the program shows its windows.
    static void ApplyAppStyle()
    {
        QApplication::setStyle(new CDizidStyle);
        qApp->setStyleSheet(DizidStyleSheet());
    }
    static DizidTest::CTempDir& Media()
    {
        static DizidTest::CTempDir s_media;
        return s_media;
    }
};
