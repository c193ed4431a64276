// The camera state window against the simulator: samples from the channel-state record, the
// ten-row cap, polling on while hidden by Return, a fresh table after Escape, a deleted camera; and its
// screenshot.
#include "VideoWindowFixture.h"

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "ui/videowindows/StreamStateWnd.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/views/view/TableView.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

class StateWindow : public VideoWindowsOnSimulator
{
protected:
    void SetUp() override
    {
        VideoWindowsOnSimulator::SetUp();
        // The first channel reports 1.5 Mbit/s taken by three clients, one of them an IP camera.
        ASSERT_EQ(s_sim->Command("chanstate dvr1 0 1536000 3 1"), "ok");
        m_window = std::make_unique<CStreamStateWnd>();
        m_window->SetHStream(m_camera);
    }
    void TearDown() override
    {
        m_window.reset();
        VideoWindowsOnSimulator::TearDown();
    }
    // One more sample through the periodic path, told apart by its link count.
    bool Sample(int links)
    {
        if (s_sim->Command("chanstate dvr1 0 1536000 " + std::to_string(links) + " 1") != "ok")
            return false;
        m_window->UpdateStreamState();
        return QTest::qWaitFor([&] { return m_window->Table()->GetText(0, 5) == QString::number(links); },
                               5000);
    }

    std::unique_ptr<CStreamStateWnd> m_window;
};

TEST_F(StateWindow, IntegrationFirstSampleShowsTheChannelState)
{
    ASSERT_TRUE(m_window->StartUpdate());
    CTableView* table = m_window->Table();
    ASSERT_EQ(table->GetRowCount(), 1);
    EXPECT_EQ(table->GetText(0, 1), "Record");
    EXPECT_EQ(table->GetText(0, 2), "Normal");
    EXPECT_EQ(table->GetText(0, 3), "Normal");
    EXPECT_EQ(table->GetText(0, 4), "1500");
    EXPECT_EQ(table->GetText(0, 5), "3");
    EXPECT_EQ(table->GetText(0, 6), "1");
    EXPECT_EQ(m_window->findChild<QLabel*>("m_pGroupNameLabel")->text(), "Site");
    EXPECT_TRUE(m_window->IsPolling());
}

TEST_F(StateWindow, IntegrationKeepsTheTenNewestSamples)
{
    ASSERT_TRUE(m_window->StartUpdate());
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(Sample(10 + i)) << i;
    EXPECT_EQ(m_window->Table()->GetRowCount(), CStreamStateWnd::s_nMaxRows);
}

TEST_F(StateWindow, IntegrationWindowHiddenByReturnKeepsPollingAndEscapeStartsAFreshTable)
{
    m_window->show();
    ASSERT_TRUE(m_window->StartUpdate());
    ASSERT_TRUE(Sample(4));
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_TRUE(m_window->IsPolling());
    ASSERT_TRUE(Sample(5)); // collected while hidden
    EXPECT_EQ(m_window->Table()->GetRowCount(), 3);

    m_window->SetHStream(m_camera); // the same camera again keeps the rows
    ASSERT_TRUE(m_window->StartUpdate());
    m_window->show();
    EXPECT_TRUE(m_window->IsPolling());
    EXPECT_EQ(m_window->Table()->GetRowCount(), 3);

    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_FALSE(m_window->IsPolling());
    EXPECT_EQ(m_window->Table()->GetRowCount(), 0);
    ASSERT_TRUE(m_window->StartUpdate());
    EXPECT_EQ(m_window->Table()->GetRowCount(), 1);
}

TEST_F(StateWindow, IntegrationDeletedCameraStopsPollingAndBlanksTheNames)
{
    ASSERT_TRUE(m_window->StartUpdate());
    m_site->Delete(m_camera);
    m_window->UpdateStreamState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->IsPolling(); }, 5000));
    EXPECT_EQ(m_window->Table()->GetRowCount(), 0);
    EXPECT_TRUE(m_window->findChild<QLabel*>("m_pCameraNameLabel")->text().isEmpty());
    // Names from users and devices are shown as they are, never as markup.
    for (const char* name : {"m_pGroupNameLabel", "m_pCameraNameLabel"})
        EXPECT_EQ(m_window->findChild<QLabel*>(name)->textFormat(), Qt::PlainText) << name;
}

TEST_F(StateWindow, IntegrationScreenshot)
{
    // Made as the program makes it: under its style from the start.
    ApplyAppStyle();
    m_window = std::make_unique<CStreamStateWnd>();
    m_window->SetHStream(m_camera);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    ASSERT_TRUE(m_window->StartUpdate());
    ASSERT_TRUE(Sample(2));
    ASSERT_TRUE(Sample(1));
    const QImage shot = m_window->grab().toImage();
    ASSERT_TRUE(QDir().mkpath(DIZID_SCREENSHOT_DIR));
    ASSERT_TRUE(shot.save(QDir(DIZID_SCREENSHOT_DIR).filePath("camera-state-window.png")));
    const QStringList cuts = qDizid::CutTexts(m_window.get());
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(" ; ").toStdString();
    // The window holds the whole row: every caption shows without scrolling sideways.
    CTableView* table = m_window->Table();
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    EXPECT_LE(table->header()->length(), table->viewport()->width());
}
