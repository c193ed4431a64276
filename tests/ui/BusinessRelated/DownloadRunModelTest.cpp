// The run of a record download dialog: which ticked rows go to the downloader, the status each
// row shows as the downloader's states arrive, and the space check with its disk error.
#include "ui/BusinessRelated/DownloadRunModel.h"

#include <QEventLoop>
#include <QStandardItemModel>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

using RunModel = CDownloadRunModel;
constexpr int kStatusColumn = 3;

// A dialog's list: a tick cell, two text cells and a status cell per row.
void FillRows(QStandardItemModel& model, const std::vector<bool>& ticks)
{
    for (int row = 0; row < int(ticks.size()); ++row)
    {
        QStandardItem* tick = RunModel::NewTickCell(row + 1);
        tick->setCheckState(ticks[size_t(row)] ? Qt::Checked : Qt::Unchecked);
        model.appendRow(
            {tick, new QStandardItem("begin"), new QStandardItem("end"), RunModel::NewStatusCell()});
    }
}

QStringList Statuses(const QStandardItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.item(row, kStatusColumn)->text();
    return texts;
}

std::vector<bool> Ticks(const QStandardItemModel& model)
{
    std::vector<bool> ticks;
    for (int row = 0; row < model.rowCount(); ++row)
        ticks.push_back(model.item(row, RunModel::kTickColumn)->checkState() != Qt::Unchecked);
    return ticks;
}

// One downloader notice: a state for a run position, or a completed file (state ignored).
struct tagStep
{
    int position;
    RunModel::RowState state;
    bool fileDone;
    bool applied;
};

struct tagRunCase
{
    const char* name;
    std::vector<bool> ticks;
    int rowLimit;
    std::vector<int> runRows;
    std::vector<tagStep> steps;
    QStringList statuses;
    std::vector<bool> ticksAfter;
};

const QString W = "Wait";
const QString D = "Downloading";
const QString C = "Download Completed";
const QString M = "Manual Stop";
const QString E = "Download Exception";
const QString F = "Disk Full";

const std::vector<tagRunCase> s_runCases = {
    {"NothingTickedMakesAnEmptyRun",
     {false, false},
     2,
     {},
     {{0, RunModel::RowDownloading, false, false}},
     {W, W},
     {false, false}},
    {"TickedRowsInListOrder",
     {true, false, true, true},
     4,
     {0, 2, 3},
     {},
     {W, W, W, W},
     {true, false, true, true}},
    {"RowsPastTheFileListAreLeftOut",
     {true, true, true},
     2,
     {0, 1},
     {{2, RunModel::RowDownloading, false, false}},
     {W, W, W},
     {true, true, true}},
    {"CompletedFilesAreUntickedAndTheStoppedOneSaysSo",
     {false, true, true, true},
     4,
     {1, 2, 3},
     {{0, RunModel::RowDownloading, false, true},
      {0, RunModel::RowCompleted, true, true},
      {1, RunModel::RowDownloading, false, true},
      {1, RunModel::RowManualStop, false, true}},
     {W, C, M, W},
     {false, false, true, true}},
    {"AnExceptionAndAFullDiskMarkTheirRows",
     {true, true},
     2,
     {0, 1},
     {{0, RunModel::RowException, false, true}, {1, RunModel::RowDiskFull, false, true}},
     {E, F},
     {true, true}},
    // The device went on past the asked span: the file is complete but stays ticked.
    {"ACompletedStateWithoutTheFileDoneKeepsTheTick",
     {true},
     1,
     {0},
     {{0, RunModel::RowCompleted, false, true}},
     {C},
     {true}},
    {"PositionsOutsideTheRunChangeNothing",
     {true, true},
     2,
     {0, 1},
     {{-1, RunModel::RowDiskFull, false, false},
      {2, RunModel::RowDiskFull, false, false},
      {5, RunModel::RowCompleted, true, false}},
     {W, W},
     {true, true}},
};

class DownloadRunModelCases : public ::testing::TestWithParam<tagRunCase>
{
};

} // namespace

TEST_P(DownloadRunModelCases, RowsAndStatuses)
{
    const tagRunCase& c = GetParam();
    QStandardItemModel model;
    FillRows(model, c.ticks);
    RunModel run(kStatusColumn);

    EXPECT_EQ(RunModel::AnyTicked(&model), std::find(c.ticks.begin(), c.ticks.end(), true) != c.ticks.end());
    EXPECT_EQ(run.Start(&model, c.rowLimit), c.runRows);
    EXPECT_EQ(run.Size(), int(c.runRows.size()));
    for (const tagStep& step : c.steps)
    {
        const bool applied =
            step.fileDone ? run.CompleteFile(step.position) : run.SetState(step.position, step.state);
        EXPECT_EQ(applied, step.applied) << "position " << step.position;
    }
    EXPECT_EQ(Statuses(model), c.statuses);
    EXPECT_EQ(Ticks(model), c.ticksAfter);
}

INSTANTIATE_TEST_SUITE_P(DownloadRunModel, DownloadRunModelCases, ::testing::ValuesIn(s_runCases),
                         [](const ::testing::TestParamInfo<tagRunCase>& info) { return info.param.name; });

// Rows of the list are removed (a tag deleted, the list rebuilt) while notices of the run may
// still arrive: a removed row is never reached, a moved one is followed.
TEST(DownloadRunModel, RemovedRowsAreNoLongerReached)
{
    QStandardItemModel model;
    FillRows(model, {true, true, true});
    RunModel run(kStatusColumn);
    ASSERT_EQ(run.Start(&model, 3).size(), 3u);
    model.removeRow(0);
    EXPECT_FALSE(run.SetState(0, RunModel::RowManualStop));
    EXPECT_TRUE(run.CompleteFile(1));
    EXPECT_EQ(Statuses(model), QStringList({C, W}));
    EXPECT_EQ(Ticks(model), std::vector<bool>({false, true}));

    model.removeRows(0, model.rowCount());
    EXPECT_EQ(run.StatusAt(2), nullptr);
    EXPECT_FALSE(run.SetState(2, RunModel::RowDiskFull));

    FillRows(model, {true});
    ASSERT_EQ(run.Start(&model, 1).size(), 1u);
    run.Clear();
    EXPECT_EQ(run.Size(), 0);
    EXPECT_FALSE(run.SetState(0, RunModel::RowDownloading));
}

TEST(DownloadRunModel, TheSpaceCheckKeepsItsErrorUntilTaken)
{
    RunModel run(kStatusColumn);
    int answer = 0;
    run.SetSpaceCheck([&answer] { return answer; });

    struct tagCheck
    {
        int answer;
        unsigned int kept;
    };
    for (const tagCheck check : {tagCheck{0, 0}, tagCheck{2, 2}, tagCheck{3, 3}, tagCheck{0, 0}})
    {
        answer = check.answer;
        EXPECT_EQ(run.CheckSpace(), check.kept);
        EXPECT_EQ(run.DiskError(), check.kept);
    }
    answer = 2;
    run.CheckSpace();
    EXPECT_EQ(run.TakeDiskError(), 2u);
    EXPECT_EQ(run.DiskError(), 0u);
    run.SetDiskError(2);
    EXPECT_EQ(run.TakeDiskError(), 2u);
}

TEST(DownloadRunModel, ChecksRunEverySecondWhileStarted)
{
    RunModel run(kStatusColumn);
    int checks = 0;
    QEventLoop loop;
    QObject::connect(&run, &RunModel::SignalCheck, &loop,
                     [&]
                     {
                         ++checks;
                         loop.quit();
                     });
    EXPECT_FALSE(run.CheckTimer()->isActive());
    run.StartChecks();
    EXPECT_TRUE(run.CheckTimer()->isActive());
    EXPECT_EQ(run.CheckTimer()->interval(), RunModel::kCheckIntervalMs);
    // Waits for the first check; the guard only ends a wait that would otherwise never end.
    QTimer::singleShot(10 * RunModel::kCheckIntervalMs, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(checks, 1);
    run.StopChecks();
    EXPECT_FALSE(run.CheckTimer()->isActive());
}
