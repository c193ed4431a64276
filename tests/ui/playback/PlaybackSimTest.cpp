// The record search thread and the tag list against the simulator's sample site: dvr1 logged in,
// its channels shown as the group Site; the fixture's own device is offline.
#include "PlaybackSimFixture.h"

#include "ProfileLoader.h"
#include "RecordingPlan.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/Playback/DVRLabelFile.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/Private/DezTime.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Vudove/Vudove.h"
#include "support/DevSimProcess.h"
#include "support/StallProbe.h"
#include "support/UiThreadWatch.h"
#include "support/WaitFor.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/search/PlaybackSearchThread.h"
#include "ui/playback/tags/PlaybackEditTag.h"
#include "ui/timewidgets/chart/LineEditDialog.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"

#include <QApplication>
#include <QBrush>
#include <QLineEdit>
#include <QSignalSpy>

#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <atomic>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>

using Dizid::CHandle;
using Dizid::CPlaybackFile;
using Dizid::CStream;

namespace
{

long Now()
{
    return static_cast<long>(std::time(nullptr));
}
long DayBegin()
{
    return Dizid::LocalMidnight(Dizid::LocalMidnight(Now()) - 1);
}
long DayEnd()
{
    return Dizid::LocalMidnight(Now()) - 1;
}

} // namespace

class PlaybackOnSimulator : public DizidTest::CPlaybackSimTest
{
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        ASSERT_TRUE(
            DevSim::CProfileLoader::LoadFile(Dizid::Test::CDevSimProcess::SampleProfile(), s_site, error))
            << error;
        StartSimulator(Dizid::Test::CDevSimProcess::SampleProfile());
    }
    void SetUp() override
    {
        CPlaybackSimTest::SetUp();
        m_state.m_tmSearchStart = DayBegin();
        m_state.m_tmSearchStop = DayEnd();
    }
    void TearDown() override
    {
        // The simulator serves the whole suite: a stall ends with the test that made it.
        if (m_stalled)
        {
            EXPECT_TRUE(s_sim->Stall("dvr1", 0));
        }
        CPlaybackSimTest::TearDown();
    }
    // Every answer of dvr1 waits milliseconds first, until the end of the test.
    bool StallDvr1(unsigned milliseconds)
    {
        m_stalled = true;
        return s_sim->Stall("dvr1", milliseconds);
    }
    Dizid::CPlaybackRemote* Bind(int window, const CHandle<CStream>& camera)
    {
        auto* remote = new Dizid::CPlaybackRemote;
        if (!camera.Empty())
            remote->SetStream(camera);
        m_state.SetPlaybackRemote(window, remote);
        return remote;
    }
    std::vector<DevSim::tagPlanSegment> PlanOf(const CHandle<CStream>& camera) const
    {
        const uint32_t channel = static_cast<uint32_t>(camera->GetChannel()->GetData().ChannelNo);
        for (const auto& device : s_site.devices)
            if (device.name == "dvr1")
                return DevSim::CRecordingPlan::ForDevice(device).Segments(channel, DayBegin(), DayEnd(),
                                                                          Now());
        return {};
    }

    static inline DevSim::tagSiteProfile s_site;
    bool m_stalled = false;
};

// Window 0 finds the plan with tags searched, window 1 has no camera and keeps what it had,
// window 2's camera is offline and is named in the one summary.
TEST_F(PlaybackOnSimulator, IntegrationSearchFindsThePlanAndSummarisesFailures)
{
    Bind(0, m_camera);
    Bind(1, CHandle<CStream>());
    Bind(2, m_door);
    m_state.m_mapRecordSegments[1] = {CDateTimePair()};
    m_state.m_iSearchStartWnd = 0;
    m_state.m_iSearchCount = 3;

    CPlaybackSearchThread thread(&m_state, CPlaybackSearchThread::SearchAll);
    QSignalSpy over(&thread, &CPlaybackSearchThread::SendWriteOver);
    ASSERT_TRUE(thread.ExecWithBusyBox(nullptr));
    EXPECT_EQ(over.count(), 1);

    std::vector<DevSim::tagPlanSegment> plan = PlanOf(m_camera);
    while (!plan.empty() && plan.front().end <= DayBegin())
        plan.erase(plan.begin());
    const auto files = m_state.m_mapRecordFiles.value(0);
    const auto spans = m_state.m_mapRecordSegments.value(0);
    ASSERT_FALSE(plan.empty());
    ASSERT_EQ(files.size(), plan.size());
    ASSERT_EQ(spans.size(), static_cast<int>(plan.size()));
    for (size_t i = 0; i < plan.size(); ++i)
    {
        EXPECT_EQ(files[i]->m_tEndTime, plan[i].end) << i;
        EXPECT_EQ(spans[int(i)].EndTime().toSecsSinceEpoch(), plan[i].end) << i;
        EXPECT_EQ(spans[int(i)].GetData(132).toInt(), static_cast<int>(plan[i].kind)) << i;
    }
    EXPECT_TRUE(m_state.m_mapTagFiles.contains(0)); // dvr1 keeps tags: searched
    EXPECT_EQ(m_state.m_mapRecordSegments.value(1).size(), 1);
    EXPECT_TRUE(m_state.m_mapRecordFiles.contains(2));
    EXPECT_TRUE(m_state.m_mapRecordFiles.value(2).empty());

    ASSERT_TRUE(DizidTest::WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return !m_rows.isEmpty();
        }));
    ASSERT_EQ(m_rows.size(), 1) << m_rows.join("|").toStdString();
    EXPECT_TRUE(m_rows[0].startsWith("Failed to find file camera(s) are:\nHall: Door "))
        << m_rows[0].toStdString();
    EXPECT_TRUE(m_rows[0].endsWith("\n"));
    EXPECT_EQ(m_rows[0].count('\n'), 2);
}

// A device that answers later than the time-out: the summary names the camera with the cause,
// that the device did not answer in time, never a bare number or a busy device's words alone.
TEST_F(PlaybackOnSimulator, IntegrationSearchOnAStalledDeviceSaysItDidNotAnswer)
{
    Bind(0, m_camera);
    m_state.m_iSearchStartWnd = 0;
    m_state.m_iSearchCount = 1;
    ASSERT_TRUE(StallDvr1(8000));
    {
        CPlaybackSearchThread thread(&m_state, CPlaybackSearchThread::SearchRecord);
        ASSERT_TRUE(thread.ExecWithBusyBox(nullptr));
    }
    ASSERT_TRUE(DizidTest::WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return !m_rows.isEmpty();
        }));
    ASSERT_EQ(m_rows.size(), 1) << m_rows.join("|").toStdString();
    EXPECT_TRUE(m_rows[0].startsWith("Failed to find file camera(s) are:\n")) << m_rows[0].toStdString();
    EXPECT_TRUE(m_rows[0].contains("did not answer in time")) << m_rows[0].toStdString();
    // The next test finds the device answering again.
    ASSERT_TRUE(s_sim->Stall("dvr1", 0));
    EXPECT_TRUE(QTest::qWaitFor([] { return !DizidTest::HoldsStalledAnswer(*s_sim, "dvr1"); }, 20000));
}

// A stop while the first of three windows is searched: that window is finished and stored, the
// others are not searched, no summary is shown and the end is signalled once.
TEST_F(PlaybackOnSimulator, IntegrationStopEndsAtTheNextWindow)
{
    int window = 0;
    for (const auto& stream : StreamsOf(m_site))
        if (window < 3 && !StreamIsZeroChannel(stream))
            Bind(window++, stream);
    ASSERT_EQ(window, 3);
    m_state.m_iSearchStartWnd = 0;
    m_state.m_iSearchCount = 3;
    ASSERT_TRUE(StallDvr1(1500));
    CPlaybackSearchThread thread(&m_state, CPlaybackSearchThread::SearchAll);
    // Emitted on the worker: counted there (a signal spy is not for other threads' signals).
    std::atomic<int> over{0};
    QObject::connect(
        &thread, &CPlaybackSearchThread::SendWriteOver, &thread, [&over] { ++over; }, Qt::DirectConnection);
    thread.StartThread();
    // The first window's search waits for the stalled device.
    const auto held = []
    {
        const std::string answer = s_sim->Command("held dvr1");
        return answer.rfind("ok ", 0) == 0 ? std::atoi(answer.c_str() + 3) : -1;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return held() > 0; }, 10000));
    thread.OnStopThread();
    ASSERT_TRUE(QTest::qWaitFor([&over] { return over.load() > 0; }, 30000));
    QTest::qWait(100);
    EXPECT_EQ(over.load(), 1);
    EXPECT_TRUE(m_state.m_mapRecordFiles.contains(0));
    EXPECT_FALSE(m_state.m_mapRecordFiles.contains(1));
    EXPECT_FALSE(m_state.m_mapRecordFiles.contains(2));
    EXPECT_TRUE(m_rows.isEmpty()) << m_rows.join("|").toStdString();
    EXPECT_FALSE(m_toasts.contains("Searching completed."));
}

TEST_F(PlaybackOnSimulator, IntegrationSmartSearchOverTheWholeAreaFindsMotion)
{
    Bind(4, m_camera);
    m_state.m_iSearchStartWnd = 4;
    m_state.m_iSearchCount = 1;
    {
        CPlaybackSearchThread records(&m_state, CPlaybackSearchThread::SearchAll);
        ASSERT_TRUE(records.ExecWithBusyBox(nullptr));
    }
    ASSERT_FALSE(m_state.m_mapRecordFiles.value(4).empty());
    m_state.m_iSensitivity = 3;
    CPlaybackSearchThread::SmartArea area;
    std::memset(area, 1, sizeof area);
    CPlaybackSearchThread smart(&m_state, CPlaybackSearchThread::SearchSmart);
    smart.SetSmartArea(area);
    // The busy box says what it waits for.
    QStringList titles;
    QTimer peek;
    QObject::connect(&peek, &QTimer::timeout,
                     [&titles]
                     {
                         for (QWidget* top : QApplication::topLevelWidgets())
                             if (auto* busy = qobject_cast<ChaseDialog*>(top); busy && busy->isVisible())
                                 titles << busy->GetTitle();
                     });
    peek.start(10);
    ASSERT_TRUE(smart.ExecWithBusyBox(nullptr));
    peek.stop();
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.front(), "Search...");
    const auto spans = m_state.m_mapSmartSegments.value(4);
    ASSERT_FALSE(spans.isEmpty());
    EXPECT_EQ(spans.size(), static_cast<int>(m_state.m_mapSmartFiles.value(4).size()));
    EXPECT_EQ(spans[0].GetData(132).toInt(), 100);
}

// A tag set at the picture shown is renamed and deleted through the tag list; the device keeps
// each change.
TEST_F(PlaybackOnSimulator, IntegrationTagRenamedAndDeletedThroughTheList)
{
    Dizid::CPlaybackRemote* remote = Bind(0, m_camera);
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(DizidTest::OffUiThread(
        [&]
        { return remote->FindRocordFiles(files, DayBegin(), DayEnd(), 255, Dizid::LockedType::All, ""); }));
    ASSERT_FALSE(files.empty());
    int window = 0;
    ASSERT_NE(RDX_RegisterSurface(&window, nullptr, nullptr), 0);
    ASSERT_TRUE(DizidTest::OffUiThread(
        [&] { return remote->StartPlayback(&window, files.front()->m_tBeginTime + 10); }))
        << remote->GetLastErrorCode();
    ASSERT_TRUE(DizidTest::WaitFor([&] { return remote->m_player.GetOSDTime() > 0; }));
    CPlaybackFile* tag = DizidTest::OffUiThread([&] { return remote->InsertLabelFile("door"); });
    ASSERT_NE(tag, nullptr) << remote->GetLastErrorCode();
    const long time = tag->m_tBeginTime;
    remote->StopPlayback();
    RDX_UnregisterSurface(&window);

    auto deviceTags = [&]
    {
        Dizid::CPlaybackRemote probe;
        probe.SetStream(m_camera);
        std::vector<CPlaybackFile*> tags;
        EXPECT_TRUE(
            DizidTest::OffUiThread([&] { return probe.FindLabelFiles(tags, time - 5, time + 5, ""); }));
        std::vector<std::string> names;
        for (const CPlaybackFile* found : tags)
            names.push_back(found->m_strFileName);
        return names;
    };
    ASSERT_EQ(deviceTags(), std::vector<std::string>{"door"});

    m_state.m_mapTagFiles[0] = {tag};
    CPlaybackEditTag list(&m_state, 0);
    QStandardItemModel* model = list.Model();
    ASSERT_EQ(model->rowCount(), 1);

    const auto named = DizidTest::OnDialog<CLineEditDialog>(
        [](CLineEditDialog* dialog)
        {
            dialog->NameField()->setText("gate");
            dialog->accept();
        });
    list.OnClickAction(model->index(0, CPlaybackEditTag::ColumnEdit));
    ASSERT_TRUE(named.Answered());
    EXPECT_EQ(model->index(0, CPlaybackEditTag::ColumnName).data().toString(), "gate");
    EXPECT_EQ(deviceTags(), std::vector<std::string>{"gate"});

    QSignalSpy deleted(&list, &CPlaybackEditTag::SignalDeleteTag);
    const auto confirmed = DizidTest::OnDialog<QDialog>([](QDialog* question) { question->accept(); });
    list.OnClickAction(model->index(0, CPlaybackEditTag::ColumnDelete));
    ASSERT_TRUE(confirmed.Answered());
    EXPECT_EQ(model->rowCount(), 0);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(deviceTags().empty());
}
