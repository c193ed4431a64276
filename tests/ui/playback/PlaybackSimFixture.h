// The playback tests' simulator: one per suite on a given site, its dvr1 logged in through the
// device manager and shown as the group Site, the first camera that is no zero channel, and the
// page state the tests fill.  Also the window's part of a download: every notification of a
// window's controller handed, queued, to its download dialog.
#pragma once

#include "../BusinessRelated/BusinessFixture.h"

#include "module/Public/Observer.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/playback/download/PlaybackDownLoad.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/widgets/dialogs/events/PlaybackRemoteEvent.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

#include <memory>
#include <string>

namespace DizidTest
{

// Answers the next modal dialog (or pop-up menu) that opens with act, once.
inline void AnswerNextModal(const std::function<void(QWidget*)>& act)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, act]
                     {
                         QWidget* open = QApplication::activeModalWidget();
                         if (open == nullptr)
                             open = QApplication::activePopupWidget();
                         if (open != nullptr)
                         {
                             timer->stop();
                             timer->deleteLater();
                             act(open);
                         }
                     });
    timer->start();
}

class CPlaybackSimTest : public CBusinessTest
{
protected:
    static void StartSite(const std::string& profile)
    {
        s_sim = std::make_unique<Dizid::Test::CDevSimProcess>(profile);
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }
    static void TearDownTestSuite() { s_sim.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(DEZ_Init());
        ASSERT_TRUE(DEZ_SetConnectTime(3000, 0));
        CBusinessTest::SetUp();
        const auto& endpoint = s_sim->Device("dvr1");
        m_live =
            Devices().CreateDeviceByIP("dvr1", endpoint.address, endpoint.port, "admin", "dvr1-admin", "");
        ASSERT_TRUE(m_live->Login());
        m_site = AddGroup("Site", ChannelsOf(m_live));
        for (const auto& stream : StreamsOf(m_site))
            if (m_camera.Empty() && !StreamIsZeroChannel(stream))
                m_camera = stream;
        ASSERT_FALSE(m_camera.Empty());
    }
    void TearDown() override
    {
        m_state.ClearResults();
        CBusinessTest::TearDown();
        DEZ_Cleanup();
    }

    static inline std::unique_ptr<Dizid::Test::CDevSimProcess> s_sim;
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
        QMetaObject::invokeMethod(target,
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
