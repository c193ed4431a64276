#include "ui/widgets/base/ClientReaderProperty.h"
#include "ui/widgets/base/ClientRestoreMgr.h"
#include "ui/widgets/base/UiSingleton.h"

#include "XmlFixture.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

using Type = qDizid::struFrameTypeData;

namespace
{

// A detached window frame: it takes itself out of the store when it is destroyed.
class CFrame : public QWidget
{
public:
    CFrame(ClientRestoreMgr& mgr, int id, QWidget* parent = nullptr) : QWidget(parent), m_mgr(mgr), m_id(id)
    {
    }
    ~CFrame() override { m_mgr.RemoveWnd(m_id); }

private:
    ClientRestoreMgr& m_mgr;
    int m_id;
};

std::vector<int> Ints(const std::vector<Type::FrameType>& values)
{
    return std::vector<int>(values.begin(), values.end());
}

std::vector<int> Ints(const QList<Type::FrameType>& values)
{
    return std::vector<int>(values.begin(), values.end());
}

} // namespace

TEST(ClientRestore, RoundTripOfTwoWindows)
{
    CXmlFiles files;
    QWidget mainWindow;
    mainWindow.move(100, 50);
    mainWindow.resize(800, 600);
    QPointer<QWidget> detached;
    {
        ClientRestoreMgr live;
        QWidget* mainFrame = new QWidget(&mainWindow);
        detached = new CFrame(live, 1);
        detached->move(2000, 120);
        detached->resize(640, 480);
        live.RecordWnd(0, mainFrame, &mainWindow);
        live.RecordWnd(1, detached, detached);
        live.InsertValue(0, 0, Type::ControlPanel);
        live.InsertValue(0, 1, Type::MainView);
        live.InsertValue(0, 9, Type::EventSearch);
        live.InsertValue(1, 0, Type::Playback);
        live.InsertValue(1, 0, Type::EventSearch); // moves from window 0 to window 1
        live.SetCurrentValue(0, Type::MainView);
        live.SetCurrentValue(1, Type::Playback);
        ASSERT_TRUE(live.SaveXml(files.Path("ClientRestore.xml")));
        live.Clear();
    }
    EXPECT_TRUE(detached.isNull()) << "clearing deletes a detached frame";

    const std::string saved = files.Read("ClientRestore.xml");
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Dizid>\n<Views", 0), 0u) << saved;

    ClientRestoreMgr restored;
    ASSERT_TRUE(restored.LoadXml(files.Path("ClientRestore.xml")));
    EXPECT_TRUE(restored.IsLoaded());
    ASSERT_EQ(restored.GetReaderCount(), 2);
    const CClientReaderProperty* first = restored.GetAvailableReaderProperty(0);
    EXPECT_EQ(first->m_nScreenNumber, 0);
    EXPECT_EQ(QRect(first->m_nXPos, first->m_nYPos, first->m_nWidth, first->m_nHeight),
              QRect(100, 50, 800, 600));
    EXPECT_FALSE(first->m_bWindowMaximized);
    EXPECT_FALSE(first->m_bWindowFullScreen);
    EXPECT_EQ(first->m_eCurrentValue, Type::MainView);
    EXPECT_EQ(Ints(first->m_vecValues), std::vector<int>({1, 2}));
    const CClientReaderProperty* second = restored.GetAvailableReaderProperty(1);
    EXPECT_EQ(second->m_nScreenNumber, 1);
    EXPECT_EQ(QRect(second->m_nXPos, second->m_nYPos, second->m_nWidth, second->m_nHeight),
              QRect(2000, 120, 640, 480));
    EXPECT_EQ(second->m_eCurrentValue, Type::Playback);
    EXPECT_EQ(Ints(second->m_vecValues), std::vector<int>({4, 5}));
    EXPECT_TRUE(restored.IsHasValue(Type::EventSearch));
    EXPECT_FALSE(restored.IsHasValue(Type::AlarmEvent));
}

TEST(ClientRestore, ReadingRules)
{
    CXmlFiles files;
    const QString path = files.Write(
        "ClientRestore.xml", "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Other>\n"
                             "<Views Screen=\"0\" ViewType=\"2\" WindowFullScreen=\"0\" X=\"10\" Y=\"2000\" "
                             "Width=\"300\" Height=\"200\"><View>1</View><View>2</View><View>2</View>"
                             "<Page>3</Page><View/></Views>\n"
                             "<Something><View>9</View></Something>\n"
                             "<Views Screen=\"1\" ViewType=\"x\" WindowMaximized=\"0\" Y=\"1200\">"
                             "<View>2</View><View>4</View><View>-1</View></Views>\n"
                             "<Views Screen=\"7\" Y=\"1500\" WindowMaximized=\"\"/>\n"
                             "<Views Y=\"1079\"/>\n"
                             "</Other>\n");
    ClientRestoreMgr mgr;
    ASSERT_TRUE(mgr.LoadXml(path));
    ASSERT_EQ(mgr.GetReaderCount(), 4);
    struct Expected
    {
        int screen, x, y, width, height;
        bool fullScreen, maximized;
        int current;
        std::vector<int> values;
    } expected[] = {
        // Y beyond the 1080 of screen 0; no "WindowMaximized" reads as maximized; repeats
        // inside one element stay; any child element is a page; no text is -1.
        {0, 10, 0, 300, 200, false, true, 2, {1, 2, 2, 3, -1}},
        // Y checked against the 1600 of screen 1; an earlier window's pages are dropped.
        {1, -1, 1200, -1, -1, true, false, 0, {4}},
        // Screen 7 is checked against the last screen; an empty attribute reads -1.
        {7, -1, 1500, -1, -1, true, true, -1, {}},
        {-1, -1, 1079, -1, -1, true, true, -1, {}},
    };
    for (int i = 0; i < 4; ++i)
    {
        const CClientReaderProperty* r = mgr.GetReaderProperty(i);
        const Expected& e = expected[i];
        EXPECT_EQ(r->m_nScreenNumber, e.screen) << i;
        EXPECT_EQ(QRect(r->m_nXPos, r->m_nYPos, r->m_nWidth, r->m_nHeight),
                  QRect(e.x, e.y, e.width, e.height))
            << i;
        EXPECT_EQ(r->m_bWindowFullScreen, e.fullScreen) << i;
        EXPECT_EQ(r->m_bWindowMaximized, e.maximized) << i;
        EXPECT_EQ(r->m_eCurrentValue, e.current) << i;
        EXPECT_EQ(Ints(r->m_vecValues), e.values) << i;
    }
    EXPECT_EQ(mgr.GetReaderProperty(4), nullptr);
    EXPECT_EQ(mgr.GetReaderProperty(-1), nullptr);

    // Loading again appends, and a failed load keeps what is there.
    ASSERT_TRUE(mgr.LoadXml(path));
    EXPECT_EQ(mgr.GetReaderCount(), 8);
    EXPECT_EQ(Ints(mgr.GetReaderProperty(5)->m_vecValues), std::vector<int>({4}))
        << "only this file's windows count";
    EXPECT_FALSE(mgr.LoadXml(files.Path("missing.xml")));
    EXPECT_FALSE(mgr.IsLoaded());
    EXPECT_FALSE(mgr.LoadXml(files.Write("broken.xml", "<Dizid><Views>")));
    EXPECT_EQ(mgr.GetReaderCount(), 8);
}

TEST(ClientRestore, OffScreenWindowComesBackOnTheFirstScreen)
{
    CXmlFiles files;
    ClientRestoreMgr mgr;
    ASSERT_TRUE(mgr.LoadXml(
        files.Write("r.xml", "<Dizid>"
                             "<Views Screen=\"0\" X=\"5000\" Y=\"10\" Width=\"400\" Height=\"300\"/>"
                             "<Views Screen=\"1\" X=\"2000\" Y=\"10\" Width=\"400\" Height=\"300\"/>"
                             "<Views Screen=\"1\" X=\"10\" Y=\"10\" Width=\"400\" Height=\"300\"/>"
                             "</Dizid>")));
    struct Expected
    {
        int screen, x, y;
    } expected[] = {{0, 0, 0}, {1, 2000, 10}, {0, 0, 0}};
    for (int i = 0; i < 3; ++i)
    {
        const CClientReaderProperty* r = mgr.GetAvailableReaderProperty(i);
        EXPECT_EQ(QPoint(r->m_nXPos, r->m_nYPos), QPoint(expected[i].x, expected[i].y)) << i;
        EXPECT_EQ(r->m_nScreenNumber, expected[i].screen) << i;
        EXPECT_EQ(r->m_nWidth, 400);
    }
    EXPECT_EQ(mgr.GetAvailableReaderProperty(3), nullptr);
}

TEST(ClientRestore, ScreenHelpers)
{
    ClientRestoreMgr mgr;
    EXPECT_EQ(mgr.GetYByScreenNum(0, 1079), 1079);
    EXPECT_EQ(mgr.GetYByScreenNum(0, 1080), 0);
    EXPECT_EQ(mgr.GetYByScreenNum(1, 1500), 1500);
    EXPECT_EQ(mgr.GetYByScreenNum(9, 1500), 1500);
    EXPECT_EQ(mgr.GetPointByScreenNum(0, QPoint(5, 6)), QPoint(5, 6));
    EXPECT_EQ(mgr.GetPointByScreenNum(0, QPoint(2000, 6)), QPoint(0, 0));
    EXPECT_EQ(mgr.GetPointByScreenNum(1, QPoint(2000, 6)), QPoint(2000 + 1920, 6));
    EXPECT_EQ(mgr.GetPointByScreenNum(1, QPoint(5, 6)), QPoint(1920, 0));
}

TEST(ClientRestore, LiveRecordsFollowTheTabs)
{
    ClientRestoreMgr mgr;
    QWidget main, detached;
    QWidget* frame0 = new QWidget(&main);
    QWidget* frame5 = new QWidget(&detached);
    mgr.RecordWnd(0, frame0, &main);
    mgr.RecordWnd(5, frame5, &detached);
    mgr.InsertValue(0, 0, Type::EmapView);
    mgr.InsertValue(0, 0, Type::ControlPanel);
    mgr.InsertValue(5, 0, Type::Playback);
    mgr.InsertValue(5, 0, Type::EmapView); // taken from window 0, which comes first
    EXPECT_EQ(Ints(mgr.Values(0)), std::vector<int>({1}));
    EXPECT_EQ(Ints(mgr.Values(5)), std::vector<int>({3, 5}));
    mgr.InsertValue(0, 5, Type::Playback); // window 5 comes after 0: not searched
    EXPECT_EQ(Ints(mgr.Values(0)), std::vector<int>({1, 5}));
    EXPECT_EQ(Ints(mgr.Values(5)), std::vector<int>({3, 5}));
    mgr.InsertValue(7, 0, Type::ControlPanel); // no such window: only removed
    EXPECT_EQ(Ints(mgr.Values(0)), std::vector<int>({5}));
    EXPECT_TRUE(mgr.Values(7).isEmpty());

    EXPECT_EQ(mgr.FindValue(Type::Playback), 0);
    EXPECT_EQ(mgr.FindValue(Type::EmapView), 5);
    EXPECT_EQ(mgr.FindValue(Type::AlarmEvent), -1);
    EXPECT_EQ(mgr.GetWndByValue(Type::EmapView), frame5);
    EXPECT_EQ(mgr.GetParentWndByValue(Type::Playback), &main);
    EXPECT_EQ(mgr.GetWndByValue(Type::AlarmEvent), nullptr);
    EXPECT_EQ(mgr.GetWndById(0), frame0);
    EXPECT_EQ(mgr.GetParentWndById(0), &main);
    EXPECT_EQ(mgr.GetWndById(3), nullptr);

    mgr.InsertValue(5, 1, Type::UserManagement);
    mgr.MoveValue(5, 0, 2);
    EXPECT_EQ(Ints(mgr.Values(5)), std::vector<int>({8, 5, 3}));
    mgr.MoveValue(5, -1, 0);
    mgr.MoveValue(5, 0, 3);
    EXPECT_EQ(Ints(mgr.Values(5)), std::vector<int>({8, 5, 3}));
    mgr.RemoveValue(5, Type::Playback);
    mgr.RemoveValue(5, Type::AlarmEvent);
    EXPECT_EQ(Ints(mgr.Values(5)), std::vector<int>({8, 3}));

    EXPECT_EQ(mgr.GetCurrentValue(5), Type::ControlPanel);
    mgr.SetCurrentValue(5, Type::EmapView);
    EXPECT_EQ(mgr.GetCurrentValue(5), Type::EmapView);
    EXPECT_EQ(mgr.GetCurrentValue(4), Type::InvalidType);

    mgr.RemoveWnd(5);
    EXPECT_EQ(mgr.GetWndById(5), nullptr);
    mgr.Clear();
    EXPECT_EQ(mgr.GetWndById(0), nullptr);
}

TEST(ClientRestore, ClearDeletesOnlyDetachedFrames)
{
    ClientRestoreMgr mgr;
    QWidget main;
    QPointer<QWidget> inMain = new CFrame(mgr, 0, &main);
    QPointer<QWidget> detached = new CFrame(mgr, 1);
    QPointer<QWidget> removed = new CFrame(mgr, 2);
    mgr.RecordWnd(0, inMain, &main);
    mgr.RecordWnd(1, detached, detached);
    mgr.RecordWnd(2, removed, removed);
    mgr.RemoveWnd(2);
    EXPECT_FALSE(removed.isNull()) << "forgetting a record leaves its window";
    mgr.Clear();
    EXPECT_TRUE(detached.isNull());
    EXPECT_FALSE(inMain.isNull());
    EXPECT_EQ(mgr.GetWndById(0), nullptr);
    delete removed;
}

TEST(ClientRestore, FailedSaveIsReported)
{
    CXmlFiles files;
    ClientRestoreMgr mgr;
    EXPECT_FALSE(mgr.SaveXml(files.Path("no-such-folder/ClientRestore.xml")));
    EXPECT_TRUE(mgr.SaveXml(files.Path("ClientRestore.xml")));
}

TEST(ClientRestore, OneSharedStore)
{
    ClientRestoreMgr* store = CUiSingleton<ClientRestoreMgr>::Instance();
    EXPECT_NE(store, nullptr);
    EXPECT_EQ(store, CUiSingleton<ClientRestoreMgr>::Instance());
}
