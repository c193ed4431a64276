// The keyboard intake without devices: the message callback, the action mapping of the
// command processor in both modes, the target and the lock.
#include "KeyboardTestSupport.h"

#include "module/Public/Singleton.h"
#include "ui/shell/startup/KBCmdReceverMgr.h"
#include "ui/shell/startup/KBMsgProcThread.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"
#include "ui/widgets/dialogs/message/InformationDlg.h"

#include <QCoreApplication>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace KeyboardTest;

namespace
{
CKBCmdReceverMgr& Receiver()
{
    return *Dizid::CSingleton<CKBCmdReceverMgr>::Instance();
}

class KeyboardIntake : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Receiver().m_bLocked = false;
        Receiver().SetCurPreviewWndIndex(kTarget);
        m_processor.SetLiveView(&m_view);
    }
    // A message as the driver gives it, handled as the UI thread's event loop would.
    int Press(unsigned int action, unsigned int number, unsigned int command = 1324)
    {
        char code[] = "K1";
        char param[] = "";
        const int result = g_MsgCallBack_VUR(command, action, number, 0, code, param, &m_processor);
        QCoreApplication::sendPostedEvents(&m_processor, qDizid::EventKeyboardMessage);
        return result;
    }
    static QString Notice()
    {
        CInformationDlg* notice = CInformationDlg::SharedInstance();
        if (notice == nullptr)
            return QString();
        QString texts;
        for (const QTextBrowser* box : notice->findChildren<QTextBrowser*>())
            texts += box->toPlainText();
        return texts;
    }

    static constexpr int kTarget = 6;
    CRecordingLiveView m_view;
    CKBMsgProcThread m_processor;
};
} // namespace

TEST(KeyboardTarget, NoneUntilAWindowIsSelectedThenTheLastOne)
{
    CKBCmdReceverMgr receiver;
    EXPECT_EQ(receiver.GetCurPreviewWndIndex(), -1);
    receiver.SetCurPreviewWndIndex(-1);
    EXPECT_EQ(receiver.GetCurPreviewWndIndex(), -1);
    receiver.SetCurPreviewWndIndex(5);
    receiver.SetCurPreviewWndIndex(5);
    EXPECT_EQ(receiver.GetCurPreviewWndIndex(), 5);
    receiver.SetCurPreviewWndIndex(7);
    EXPECT_EQ(receiver.GetCurPreviewWndIndex(), 7);
    EXPECT_FALSE(receiver.m_bLocked);
}

// Every action of PTZ control mode and the command, stop and speed it reaches the
// selected window with; a stop stops the command started last.
TEST_F(KeyboardIntake, MapsActionsToPtzCommandsOfTheSelectedWindow)
{
    struct tagCase
    {
        unsigned int action;
        unsigned int number;
        tagPtzCall expected;
    };
    const tagCase cases[] = {
        {3002, 0, {kTarget, 2, 0, 0}},  {3003, 0, {kTarget, 3, 0, 0}},     {3011, 5, {kTarget, 11, 0, 5}},
        {3012, 5, {kTarget, 12, 0, 5}}, {3013, 1, {kTarget, 13, 0, 1}},    {3014, 1, {kTarget, 14, 0, 1}},
        {3015, 2, {kTarget, 15, 0, 2}}, {3016, 2, {kTarget, 16, 0, 2}},    {3022, 3, {kTarget, 22, 0, 3}},
        {3023, 3, {kTarget, 23, 0, 3}}, {3024, 3, {kTarget, 24, 0, 3}},    {3029, 0, {kTarget, 29, 0, 0}},
        {3052, 0, {kTarget, 29, 0, 0}}, {4021, 7, {kTarget, 21, 0, 7}},    {4022, 7, {kTarget, 22, 0, 7}},
        {4023, 7, {kTarget, 23, 0, 7}}, {4024, 7, {kTarget, 24, 0, 7}},    {3021, 4, {kTarget, 21, 0, 4}},
        {3041, 4, {kTarget, 21, 1, 4}}, {5000, 12, {kTarget, 39, 12, 12}}, {3041, 0, {kTarget, 21, 1, 0}},
        {3005, 2, {kTarget, -1, 0, 2}}, {3041, 2, {kTarget, -1, 1, 2}},    {3028, 0, {kTarget, -1, 0, 0}},
    };
    for (const tagCase& c : cases)
    {
        m_view.ptz.clear();
        EXPECT_EQ(Press(c.action, c.number), 1);
        ASSERT_EQ(m_view.ptz.size(), 1u) << c.action;
        EXPECT_EQ(m_view.ptz[0], c.expected) << c.action;
    }
    EXPECT_TRUE(m_view.moves.empty());
}

// Messages of another command, a locked client and a keyboard without target do nothing.
TEST_F(KeyboardIntake, IgnoresOtherCommandsTheLockAndNoTarget)
{
    EXPECT_EQ(Press(3021, 4, 1323), 0);
    Receiver().m_bLocked = true;
    EXPECT_EQ(Press(3021, 4), 1);
    EXPECT_TRUE(m_view.ptz.empty());
    Receiver().m_bLocked = false;
    Press(3021, 4);
    ASSERT_EQ(m_view.ptz.size(), 1u);
    EXPECT_EQ(m_view.ptz[0], (tagPtzCall{kTarget, 21, 0, 4}));

    CKBCmdReceverMgr unselected;
    std::swap(Receiver(), unselected);
    Press(3021, 4);
    std::swap(Receiver(), unselected);
    EXPECT_EQ(m_view.ptz.size(), 1u);
}

// The mode key switches to moving the selection and back, saying so each time; in window
// mode the four directions move the selection and nothing else acts.
TEST_F(KeyboardIntake, ModeKeySwitchesBetweenPtzAndWindowSelection)
{
    Press(3044, 0);
    EXPECT_TRUE(m_processor.IsSwitchWndMode());
    EXPECT_EQ(Notice(), QStringLiteral("The keyboard is currently switch window mode."));
    for (unsigned int action : {3021u, 3022u, 3023u, 3024u, 3041u, 5000u, 3011u})
        Press(action, 3);
    const std::vector<tagMoveCall> moves{{kTarget, 0}, {kTarget, 1}, {kTarget, 2}, {kTarget, 3}};
    EXPECT_EQ(m_view.moves, moves);
    EXPECT_TRUE(m_view.ptz.empty());

    Press(3044, 0);
    EXPECT_FALSE(m_processor.IsSwitchWndMode());
    EXPECT_EQ(Notice(), QStringLiteral("The keyboard is currently PTZ control mode."));
    // Back in PTZ mode the mode key itself reaches the window as a command it ignores.
    ASSERT_EQ(m_view.ptz.size(), 1u);
    EXPECT_EQ(m_view.ptz[0], (tagPtzCall{kTarget, -1, 0, 0}));
}
