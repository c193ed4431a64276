// The playback tests' simulator: one per suite on a given site, its dvr1 logged in through the
// device manager and shown as the group Site, the first camera that is no zero channel, and the
// page state the tests fill.  Also the window's part of a download: every notification of a
// window's controller handed, queued, to its download dialog.
#pragma once

#include "../BusinessRelated/SimulatorSiteFixture.h"

#include "module/Public/Observer.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/DialogDriver.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/playback/download/PlaybackDownLoad.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/widgets/dialogs/busy/HandOver.h"
#include "ui/widgets/dialogs/events/PlaybackRemoteEvent.h"

#include <QPointer>

#include <memory>
#include <string>

namespace DizidTest
{

class CPlaybackSimTest : public CSimulatorSiteTest
{
protected:
    static void TearDownTestSuite() { StopSimulator(); }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SetUpWithDevice("dvr1", m_live));
        m_site = AddGroup("Site", ChannelsOf(m_live));
        for (const auto& stream : StreamsOf(m_site))
            if (m_camera.Empty() && !StreamIsZeroChannel(stream))
                m_camera = stream;
        ASSERT_FALSE(m_camera.Empty());
    }
    void TearDown() override
    {
        m_state.ClearResults();
        CSimulatorSiteTest::TearDown();
    }

    Dizid::CHandle<Dizid::CDevice> m_live;
    Dizid::CHandle<Dizid::CGroup> m_site;
    Dizid::CHandle<Dizid::CStream> m_camera;
    CPlayBackWidgetPrivate m_state;
};

// Hands window's controller notifications to the dialog while it is registered.
class CDownloadRelay : public Dizid::CObserver
{
public:
    CDownloadRelay(CPlayBackWidgetPrivate& state, int window, CPlaybackDownLoad& dialog)
        : m_state(state), m_window(window), m_dialog(&dialog)
    {
    }
    ~CDownloadRelay() override { UnregisterWithAll(); }
    void Update() override
    {
        const qDizid::CPlaybackRemoteEvent event = m_state.GetPlaybackRemoteEvent(m_window, 1, 2);
        QPointer<CPlaybackDownLoad> target = m_dialog;
        CHandOver::Post(target,
                        [target, event]
                        {
                            if (target)
                                target->OnPlaybackRemoteEvent(event);
                        });
    }

private:
    CPlayBackWidgetPrivate& m_state;
    int m_window;
    QPointer<CPlaybackDownLoad> m_dialog;
};

} // namespace DizidTest
