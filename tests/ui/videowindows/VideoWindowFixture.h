// The live site of the simulator (dvr1: two small analog channels and a zero channel) logged in
// and shown as the group Site; op holds every camera right the windows ask for, a folder for
// pictures and recordings, and the video windows' resources.
#pragma once

#include "../BusinessRelated/SimulatorSiteFixture.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/DevSimTestSuite.h"
#include "support/PinLoadedLibraries.h"
#include "support/TempDir.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/widgets/dialogs/busy/BackgroundCall.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>

#include <memory>

class VideoWindowsOnSimulator : public DizidTest::CSimulatorSiteTest
{
protected:
    static void SetUpTestSuite() { StartSimulator(Dizid::Test::tagLiveSite::Profile()); }
    static void TearDownTestSuite()
    {
        StopSimulator();
        DizidTest::PinLoadedLibraries();
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SetUpWithDevice("dvr1", m_live));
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
        LetOpWatchAndRecord(keys);
    }
    // Call after the windows are gone: a closed window may leave its stream's end to a worker,
    // which must be done before the managers and the SDK below it are taken down.
    void TearDown() override
    {
        ASSERT_TRUE(CBackgroundCall::Pool().waitForDone(60000));
        QCoreApplication::sendPostedEvents();
        DizidTest::CSimulatorSiteTest::TearDown();
    }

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
};
