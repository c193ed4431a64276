// The simulator's twenty-channel recorder logged in and shown as the group Site (20 cameras) and
// the group Four (its first four cameras); op holds every camera right the live view asks for; a
// live-view container over the live-view tree of a model registry of the test's own, its page 0
// shown in a window of 1200 x 800 under the application style.
#pragma once

#include "../BusinessRelated/SimulatorSiteFixture.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/PinLoadedLibraries.h"
#include "support/TempDir.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/video/VideoSurface.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QGridLayout>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

class LiveViewOnSimulator : public DizidTest::CSimulatorSiteTest
{
protected:
    static void SetUpTestSuite()
    {
        QApplication::setStyle(new CDizidStyle);
        qApp->setStyleSheet(DizidStyleSheet());
        StartSimulator(DIZID_LIVEVIEW_PROFILE);
    }
    static void TearDownTestSuite()
    {
        StopSimulator();
        DizidTest::PinLoadedLibraries();
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SetUpWithDevice("dvr20", m_dvr));
        const auto channels = ChannelsOf(m_dvr);
        ASSERT_EQ(channels.size(), 20u);
        m_site = AddGroup("Site", channels);
        m_four = AddGroup("Four", {channels.begin(), channels.begin() + 4});
        std::vector<uint32_t> keys;
        for (const auto& stream : StreamsOf(m_site))
            keys.push_back(stream->GetLSH());
        for (const auto& stream : StreamsOf(m_four))
            keys.push_back(stream->GetLSH());
        keys.push_back(m_door->GetLSH()); // a camera of a device that never answers
        LetOpWatchAndRecord(keys);
        m_registry = std::make_unique<CModelManager>();
        m_container = std::make_unique<CMainViewContainer>(m_registry->GetMainviewGroupModel());
    }
    void TearDown() override
    {
        m_container.reset(); // its pages first: the shell is their parent
        m_shell.reset();
        m_registry.reset();
        CSimulatorSiteTest::TearDown();
    }

    // op may also play back, tag and download the cameras of Four; instant playback starts five
    // minutes back.
    void AllowInstantPlayback()
    {
        std::vector<uint32_t> keys;
        for (const auto& stream : StreamsOf(m_four))
            keys.push_back(stream->GetLSH());
        LetOpPlayBackInstantly(keys);
    }

    // The container makes its windows and pages from the event loop.
    bool WaitUntilBuilt() const
    {
        return QTest::qWaitFor([this] { return m_container->IsBuilt(); }, 60000);
    }

    // Opens page 0 in a top-level window, as the main window's tab would; unless told otherwise,
    // returns once the container has made every window.
    CMainViewMulit* ShowPage0(bool untilBuilt = true)
    {
        auto* page = static_cast<CMainViewMulit*>(m_container->OpenMainView(2));
        m_shell = std::make_unique<QWidget>();
        m_shell->setWindowTitle(QStringLiteral("Main View"));
        auto* layout = new QGridLayout(m_shell.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        m_shell->resize(1200, 800);
        m_shell->show();
        if (untilBuilt)
        {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_shell.get()));
            EXPECT_TRUE(WaitUntilBuilt());
        }
        return page;
    }

    // Pictures of the first n windows' next streams: each window's start notice marks where its
    // new stream's pictures begin, since a stop in the background lets the old ones run on.
    class CNewPictures
    {
    public:
        CNewPictures(CMainViewMulit* page, int n) : m_marks(static_cast<size_t>(n))
        {
            for (int i = 0; i < n; ++i)
            {
                CPreviewPlayWnd* window = page->PlayWnds()[i];
                m_windows.push_back(window);
                QObject::connect(window, &CPreviewPlayWnd::PreviewStartSig, &m_context,
                                 [this, i, window]
                                 { m_marks[i] = window->LiveSurface()->PaintedPictures(); });
            }
        }
        bool Shown(quint64 pictures = 2) const
        {
            for (size_t i = 0; i < m_windows.size(); ++i)
            {
                if (!m_marks[i] || m_windows[i]->LiveSurface()->PaintedPictures() < *m_marks[i] + pictures)
                    return false;
            }
            return true;
        }

    private:
        QObject m_context; // ends the connections with the watch
        std::vector<CPreviewPlayWnd*> m_windows;
        std::vector<std::optional<quint64>> m_marks;
    };

    // Every one of the first n windows of the page paints pictures.
    static bool ShowPictures(CMainViewMulit* page, int n, quint64 pictures = 2)
    {
        for (int i = 0; i < n; ++i)
        {
            if (page->PlayWnds()[i]->LiveSurface()->PaintedPictures() < pictures)
                return false;
        }
        return true;
    }

    Dizid::CHandle<Dizid::CDevice> m_dvr;
    Dizid::CHandle<Dizid::CGroup> m_site;
    Dizid::CHandle<Dizid::CGroup> m_four;
    std::unique_ptr<CModelManager> m_registry;
    std::unique_ptr<CMainViewContainer> m_container;
    std::unique_ptr<QWidget> m_shell;
};
