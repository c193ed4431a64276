// Keyboard messages from a simulated device, through the device SDK's keyboard callback and
// the UI thread's event loop, move the selection and steer the camera of the selected window
// with the core's PTZ engine.
#include "KeyboardTestSupport.h"

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/PreviewEx/PTZCtrl.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/HandOff.h"
#include "support/DevSimTestSuite.h"
#include "support/TestDatabase.h"
#include "support/UiThreadWatch.h"
#include "support/WaitFor.h"
#include "ui/shell/startup/KBCmdReceverMgr.h"
#include "ui/shell/startup/KBMsgProcThread.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace KeyboardTest;

namespace
{
std::string StartupProfile()
{
    return Dizid::Test::CDevSimProcess::TestProfile("startup-site.xml");
}

// The camera of channel 1 of a device, as a PTZ panel would point at it.
class CChannelOne : public Dizid::CPTZCtrlImpl
{
public:
    explicit CChannelOne(Dizid::CHandle<Dizid::CDevice> device) : m_device(std::move(device)) {}
    int GetUserID() const override { return m_device->GetUserID(); }
    int GetChannelNo() const override { return 1; }

private:
    Dizid::CHandle<Dizid::CDevice> m_device;
};

// Keeps the values of the keyboard events it receives.
class CEventRecorder : public QObject
{
public:
    QList<QVariantList> events;

protected:
    void customEvent(QEvent* event) override
    {
        Dizid::HandOff::Take(event);
        const auto* keyboard = static_cast<const qDizid::CCustomEvent*>(event);
        QVariantList values{int(event->type())};
        for (int key = qDizid::KeySecond; key <= qDizid::KeySixth; ++key)
            values.append(keyboard->GetData(key));
        events.append(values);
    }
};

class KeyboardSim : public Dizid::Test::CDevSimSuiteOn<Dizid::Test::tagProfileSite<&StartupProfile>>
{
protected:
    static constexpr int kTarget = 3;

    void SetUp() override
    {
        ASSERT_TRUE(DEZ_Init());
        DEZ_SetConnectTime(3000, 0);
        const auto& end = Sim().Device("dvr00");
        m_device = Devices().CreateDeviceByIP("dvr00", end.address, end.port, "admin", "dvr00-admin", "");
        ASSERT_FALSE(m_device.Empty());
        ASSERT_TRUE(DizidTest::OffUiThread([this] { return m_device->Login(); }));
        ASSERT_GE(DizidTest::OffUiThread([this] { return DEZ_SetupAlarmChan_V30(m_device->GetUserID()); }),
                  0);
        ASSERT_TRUE(DizidTest::WaitFor([] { return Sim().Command("armed dvr00") == "ok 1"; }));
        m_target = std::make_unique<CChannelOne>(m_device);
        m_ptz.SetPTZCtrlImpl(m_target.get());
        // Stands in for the live view's PTZ panel, which sends off the UI thread.
        m_view.onPtz = [this](int command, int stop, int speed)
        {
            DizidTest::OffUiThread(
                [&]
                {
                    if (command == DEZ_PTZ_GOTO_PRESET)
                        m_ptz.Preset(static_cast<unsigned>(command), static_cast<unsigned>(stop));
                    else if (command > 0)
                        m_ptz.Control(static_cast<unsigned>(command), stop != 0, speed);
                });
        };
        m_processor.SetLiveView(&m_view);
        Receiver().m_bLocked = false;
        Receiver().SetCurPreviewWndIndex(kTarget);
        DEZ_SetKeyboardMessageCallBack(g_MsgCallBack_VUR, &m_processor);
    }
    void TearDown() override
    {
        DEZ_SetKeyboardMessageCallBack(nullptr, nullptr);
        m_ptz.SetPTZCtrlImpl(nullptr);
        m_device = Dizid::CHandle<Dizid::CDevice>();
        Devices().ClearWithoutDB();
        DEZ_Cleanup();
    }
    static Dizid::CDeviceMgr& Devices() { return *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance(); }
    static CKBCmdReceverMgr& Receiver() { return *Dizid::CSingleton<CKBCmdReceverMgr>::Instance(); }
    static int Pan()
    {
        return std::stoi(Dizid::Test::CDevSimProcess::AnswerFields(Sim().Command("ptz dvr00 1")).at("pan"));
    }
    // The UI thread's loop runs until the condition holds.
    static bool ProcessUntil(const std::function<bool()>& condition)
    {
        return DizidTest::WaitFor(
            [&]
            {
                QCoreApplication::processEvents();
                return condition();
            });
    }
    // A key pressed on the keyboard wired to dvr00, handled by the UI thread.
    bool Press(const std::string& words)
    {
        const size_t before = m_view.ptz.size() + m_view.moves.size();
        return Sim().Command("keyboard dvr00 " + words) == "ok 1" &&
               ProcessUntil([&] { return m_view.ptz.size() + m_view.moves.size() > before; });
    }

    DizidTest::CTestDatabase m_db;
    Dizid::CHandle<Dizid::CDevice> m_device;
    std::unique_ptr<CChannelOne> m_target;
    Dizid::CPTZCtrl m_ptz;
    CRecordingLiveView m_view;
    CKBMsgProcThread m_processor;
};
} // namespace

TEST_F(KeyboardSim, KeysPanTheSelectedCameraAndMoveTheSelection)
{
    const int start = Pan();
    ASSERT_TRUE(Press("3024 4")); // pan right at speed 4
    EXPECT_EQ(m_view.ptz.back(), (tagPtzCall{kTarget, 24, 0, 4}));
    ASSERT_TRUE(DizidTest::WaitFor([&] { return Pan() != start; }));
    ASSERT_TRUE(Press("3041 4")); // stop
    EXPECT_EQ(m_view.ptz.back(), (tagPtzCall{kTarget, 24, 1, 4}));

    ASSERT_EQ(Sim().Command("keyboard dvr00 3044 0"), "ok 1");
    ASSERT_TRUE(ProcessUntil([&] { return m_processor.IsSwitchWndMode(); }));
    ASSERT_EQ(Sim().Command("keyboard dvr00 3023 0"), "ok 1");
    ASSERT_TRUE(ProcessUntil([&] { return !m_view.moves.empty(); }));
    EXPECT_EQ(m_view.moves, (std::vector<tagMoveCall>{{kTarget, CKeyboardLiveView::MoveLeft}}));
    EXPECT_EQ(m_view.ptz.size(), 2u);
}

// The device's numbers and texts arrive in the event as the keyboard sent them.
TEST_F(KeyboardSim, EventCarriesTheMessageFields)
{
    CEventRecorder recorder;
    DEZ_SetKeyboardMessageCallBack(g_MsgCallBack_VUR, &recorder);
    ASSERT_EQ(Sim().Command("keyboard dvr00 3002 1 9 K7 cam-3"), "ok 1");
    ASSERT_TRUE(ProcessUntil([&] { return !recorder.events.isEmpty(); }));
    const QVariantList expected{qDizid::EventKeyboardMessage, 3002u, 1u, 9u, QStringLiteral("K7"),
                                QStringLiteral("cam-3")};
    ASSERT_EQ(recorder.events.size(), 1);
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(recorder.events[0][i].toString(), expected[i].toString()) << i;
}
