#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/PreviewEx/WorkStateLinks.h"
#include "module/PreviewEx/WorkStateMgr.h"

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <map>

using namespace Dizid;
using DizidTest::CTestDatabase;
using DizidTest::QueryColumn;
using DizidTest::RunSql;

namespace
{
// Group 3 holds cameras 7 and 8 of device 100; group 4 holds camera 9 of device 200.
class CFakeLinks : public CWorkStateLinks
{
public:
    std::vector<unsigned int> FindGroupsByDeviceLSH(unsigned int deviceLSH) const override
    {
        if (deviceLSH == 100)
            return {3};
        return deviceLSH == 200 ? std::vector<unsigned int>{4} : std::vector<unsigned int>{};
    }
    bool GetGroupStreams(unsigned int groupLSH, std::vector<unsigned int>& streams) const override
    {
        const auto found = m_groups.find(groupLSH);
        if (found == m_groups.end())
            return false;
        streams = found->second;
        return true;
    }
    bool IsSMSWork(unsigned int smsLSH) const override
    {
        ++m_nSmsQuestions;
        return smsLSH == 5;
    }

    mutable int m_nSmsQuestions = 0;

private:
    std::map<unsigned int, std::vector<unsigned int>> m_groups{{3, {7, 8}}, {4, {9}}};
};

const tagWorkCamera kCamera7{7, 3, 100};
const tagWorkCamera kCamera8{8, 3, 100};

class PreviewWorkState : public ::testing::Test
{
protected:
    PreviewWorkState() : m_mgr(m_registry) { m_mgr.SetLinks(&m_links); }

    // What a live view showing cameras 7 (window 5) and 8 (window 0), cycling
    // group 3 every 20 s over windows 0-3, saves.
    void ShowSomething()
    {
        CPreviewWorkState& state = m_mgr.m_previewWorkState;
        ASSERT_TRUE(state.AddStreamPreview(kCamera7, 5));
        ASSERT_TRUE(state.AddStreamPreview(kCamera8, 0));
        state.AddGroupCycling(3, {20, 0, 1, 2, 3});
        state.SetParam("0-4_1-9_");
    }

    CTestDatabase m_database;
    CWorkState m_registry;
    CFakeLinks m_links;
    CWorkStateMgr m_mgr;
};
} // namespace

TEST_F(PreviewWorkState, FirstStartCreatesTheLayoutRowAndLoadsNothing)
{
    RunSql(m_database.Path(), "DELETE FROM TState_Module;");
    m_mgr.InitWorkStateMgr();
    EXPECT_EQ(QueryColumn(m_database.Path(), "SELECT Param2 FROM TState_Module WHERE ModuleNo = 1;"),
              std::vector<std::string>{""});
    EXPECT_TRUE(m_mgr.m_previewWorkState.m_lstStreamPreview.empty());
    EXPECT_TRUE(m_mgr.m_previewWorkState.m_lstGroupCycling.empty());
    EXPECT_EQ(m_mgr.m_previewWorkState.m_strParam, "");
}

// What is saved at shut-down comes back at the next start, texts as they were.
TEST_F(PreviewWorkState, SaveAndLoadRoundTrip)
{
    ShowSomething();
    m_mgr.m_previewWorkState.SetParam("0-4_1-9_'; DROP TABLE TState_Stream;--");
    m_mgr.UninitWorkStateMgr();
    EXPECT_EQ(QueryColumn(m_database.Path(), "SELECT Param2 FROM TState_Group WHERE ModuleNo = 1;"),
              std::vector<std::string>{"20,0,1,2,3"});

    CWorkState registry;
    CWorkStateMgr next(registry);
    next.InitWorkStateMgr();
    const CPreviewWorkState& loaded = next.m_previewWorkState;
    ASSERT_EQ(loaded.m_lstStreamPreview.size(), 2u);
    EXPECT_EQ(loaded.m_lstStreamPreview.front().StreamLSH, 7u);
    EXPECT_EQ(loaded.m_lstStreamPreview.front().Position, 5);
    EXPECT_EQ(loaded.m_lstStreamPreview.back().StreamLSH, 8u);
    ASSERT_EQ(loaded.m_lstGroupCycling.size(), 1u);
    EXPECT_EQ(loaded.m_lstGroupCycling.front().GroupLSH, 3u);
    EXPECT_EQ(loaded.m_lstGroupCycling.front().Params, (std::vector<int>{20, 0, 1, 2, 3}));
    EXPECT_EQ(loaded.m_strParam, "0-4_1-9_'; DROP TABLE TState_Stream;--");
    EXPECT_FALSE(registry.IsStreamWork(7)) << "loading does not count cameras";
}

// A statement failing in the middle of a save undoes the whole save: the
// tables keep the last good state and the shared connection is left outside
// any transaction.
TEST_F(PreviewWorkState, ErrorInTheMiddleOfASaveRollsEverythingBack)
{
    ShowSomething();
    ASSERT_TRUE(m_mgr.m_previewWorkState.Save());
    const std::string saved = DizidTest::DumpDatabase(m_database.Path());

    m_mgr.m_previewWorkState.DelStreamPreview(8);
    m_mgr.m_previewWorkState.SetParam("changed");
    RunSql(m_database.Path(), "CREATE TRIGGER TR_Refuse BEFORE INSERT ON TState_Group "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_FALSE(m_mgr.m_previewWorkState.Save());
    RunSql(m_database.Path(), "DROP TRIGGER TR_Refuse;");

    EXPECT_EQ(DizidTest::DumpDatabase(m_database.Path()), saved);
    EXPECT_FALSE(CBaseProcess::GetSQLite3Conn()->InTransaction());
    EXPECT_TRUE(m_mgr.m_previewWorkState.Save()) << "the connection still works";
    EXPECT_EQ(QueryColumn(m_database.Path(), "SELECT StreamLSH FROM TState_Stream WHERE ModuleNo = 1;"),
              std::vector<std::string>{"7"});
}

TEST_F(PreviewWorkState, WindowsCountTheirCamerasOnePerWindow)
{
    CPreviewWorkState& state = m_mgr.m_previewWorkState;
    state.AddStreamPreview(kCamera7, 0);
    state.AddStreamPreview(kCamera7, 1);
    state.DelStreamPreview(7);
    EXPECT_EQ(state.m_lstStreamPreview.size(), 1u);
    EXPECT_TRUE(m_mgr.IsStreamWork(7));
    state.DelStreamPreview(7);
    EXPECT_FALSE(m_mgr.IsStreamWork(7));
    state.DelStreamPreview(7); // not shown any more: nothing happens
    EXPECT_FALSE(m_mgr.IsStreamWork(7));

    state.AddGroupCycling(4, {});
    EXPECT_FALSE(state.IsGroupCycling(4)) << "an empty list is not stored";
}

// The facade: devices work through their cameras or through a cycling group
// holding one; servers through live connections; a deleted group is forgotten.
TEST_F(PreviewWorkState, FacadeAnswersAndForgetsDeletedGroups)
{
    ShowSomething();
    EXPECT_TRUE(m_mgr.IsDeviceWork(100));
    EXPECT_TRUE(m_mgr.IsGroupWork(3));
    m_mgr.m_previewWorkState.AddGroupCycling(4, {10, 2});
    EXPECT_TRUE(m_mgr.IsDeviceWork(200)) << "group 4 cycles with camera 9 of device 200";
    EXPECT_FALSE(m_mgr.IsDeviceWork(300));

    EXPECT_FALSE(m_mgr.IsSMSWork(0xFFFFFFFFu));
    EXPECT_EQ(m_links.m_nSmsQuestions, 0) << "no server: nothing to ask";
    EXPECT_TRUE(m_mgr.IsSMSWork(5));
    EXPECT_FALSE(m_mgr.IsSMSWork(6));

    m_mgr.m_previewWorkState.ClearStreamsByGroup(99); // does not cycle
    EXPECT_EQ(m_mgr.m_previewWorkState.m_lstStreamPreview.size(), 2u);
    m_mgr.ClearSpecifiedGroup(3);
    EXPECT_FALSE(m_mgr.m_previewWorkState.IsGroupCycling(3));
    EXPECT_TRUE(m_mgr.m_previewWorkState.m_lstStreamPreview.empty());
    EXPECT_FALSE(m_mgr.IsGroupWork(3));
    EXPECT_FALSE(m_mgr.IsStreamWork(7));
    EXPECT_EQ(m_mgr.Log(),
              "Group cycling: \nGroup LSH: 4\nCycline time and windows: 10,2\nStream work state: \n");
}

TEST_F(PreviewWorkState, ClearingTheLiveViewStateKeepsTheLayoutRow)
{
    ShowSomething();
    ASSERT_TRUE(m_mgr.m_previewWorkState.Save());
    m_mgr.m_previewWorkState.DelPreviewWorkState();
    EXPECT_TRUE(m_mgr.m_previewWorkState.m_lstStreamPreview.empty());
    EXPECT_TRUE(m_mgr.m_previewWorkState.m_lstGroupCycling.empty());
    EXPECT_FALSE(m_mgr.IsStreamWork(7));
    EXPECT_TRUE(QueryColumn(m_database.Path(), "SELECT StreamLSH FROM TState_Stream;").empty());
    EXPECT_TRUE(QueryColumn(m_database.Path(), "SELECT GroupLSH FROM TState_Group;").empty());
    EXPECT_EQ(QueryColumn(m_database.Path(), "SELECT Param2 FROM TState_Module WHERE ModuleNo = 1;"),
              std::vector<std::string>{"0-4_1-9_"});
}
