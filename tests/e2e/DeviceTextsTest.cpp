// What devices send, through the running program and the simulator: names a device chose
// (markup and a CR/LF) show as the literal text in the camera trees with their tool tips, the
// alarm panel and the event search page, at once; and a control-keyboard message of an armed
// device moves neither the live view's selection nor a PTZ head.
#include "DeviceTextsTest.h"

#include <QtTest>
#include <cstring>
#include <memory>

#include "ProgramRun.h"
#include "SiteSeed.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/UiThreadWatch.h"
#include "support/WaitFor.h"

namespace
{
const char* const kSuperUser = "admin";
const char* const kSuperPassword = "texts-secret";
// What dvr1 calls its first channel and its first alarm input.
const char kDeviceChosenName[] = "<b>x</b>\r\n<img src=/dev/zero>";
// The same as the client keeps it: control characters dropped at the field.
const QString kNameAsKept = QStringLiteral("<b>x</b><img src=/dev/zero>");
// The camera's name after the import page took the channel's name from the device.
const QString kCameraName = "dvr1_" + kNameAsKept;

template <size_t N>
void PutName(char (&field)[N])
{
    std::memset(field, 0, N);
    std::memcpy(field, kDeviceChosenName, sizeof kDeviceChosenName - 1);
}

// Names dvr1's first channel and first alarm input through the SDK, as its owner would.
bool NameDeviceTexts(const Dizid::Test::tagSimEndpoint& dvr, QString& error)
{
    DEZ_Init();
    DEZ_SetConnectTime(3000, 0);
    unsigned int sdkError = 0;
    const bool named = DizidTest::OffUiThread(
        [&]
        {
            const int login = DEZ_Login_V30(dvr.address.c_str(), dvr.port, "admin", "dvr1-admin", nullptr);
            bool done = login >= 0;
            if (done)
            {
                DEZ_ALARMINCFG_V30 input;
                auto picture = std::make_unique<DEZ_PICCFG_V30>();
                done =
                    DEZ_GetDVRConfig(login, DEZ_GET_ALARMINCFG_V30, 0, &input, sizeof input, nullptr) &&
                    DEZ_GetDVRConfig(login, DEZ_GET_PICCFG_V30, 1, picture.get(), sizeof *picture, nullptr);
                PutName(input.name);
                PutName(picture->channelName);
                done = done && DEZ_SetDVRConfig(login, DEZ_SET_ALARMINCFG_V30, 0, &input, sizeof input) &&
                       DEZ_SetDVRConfig(login, DEZ_SET_PICCFG_V30, 1, picture.get(), sizeof *picture);
                DEZ_Logout_V30(login);
            }
            if (!done)
                sdkError = DEZ_GetLastError();
            return done;
        });
    if (!named)
        error = QString("cannot name dvr1's texts: SDK error %1").arg(sdkError);
    DEZ_Cleanup();
    return named;
}

int AnswerNumber(const QString& answer)
{
    return answer.startsWith("ok ") ? answer.mid(3).toInt() : -2;
}
} // namespace

DeviceTextsTest::DeviceTextsTest() = default;
DeviceTextsTest::~DeviceTextsTest() = default;

QString DeviceTextsTest::Command(const QString& line)
{
    return m_pRun->Command(line);
}

std::string DeviceTextsTest::Sim(const std::string& line)
{
    return m_pSim->Command(line);
}

QString DeviceTextsTest::WaitForOk(const QString& line)
{
    QString answer;
    DizidTest::WaitFor(
        [&]
        {
            answer = Command(line);
            return answer.startsWith("ok");
        },
        std::chrono::seconds(20));
    return answer;
}

// dvr1 named its texts, one camera of it in a group, armed; the program logged in to it.
void DeviceTextsTest::initTestCase()
{
    m_pSim = std::make_unique<Dizid::Test::CDevSimProcess>(Dizid::Test::CDevSimProcess::SampleProfile());
    std::string error;
    QVERIFY2(m_pSim->Start(&error), error.c_str());
    const Dizid::Test::tagSimEndpoint& dvr = m_pSim->Device("dvr1");
    QString named;
    QVERIFY2(NameDeviceTexts(dvr, named), qPrintable(named));

    m_pRun = std::make_unique<CProgramRun>(DIZID_BIN_DIR);
    DizidTest::tagSeedSite site{kSuperUser, kSuperPassword, {}, {}};
    DizidTest::tagSeedDevice device{"dvr1", dvr.address, dvr.port, "admin", "dvr1-admin", 1};
    device.armed = true;
    site.devices.push_back(device);
    QVERIFY2(DizidTest::SeedProgramFolder(m_pRun->Folder().toStdString(), site, error), error.c_str());
    QVERIFY(m_pRun->Start());
    QVERIFY2(m_pRun->WaitForWindow("CUserLoginDialog"), qPrintable(Command("windows")));
    QCOMPARE(Command(QString("set pUserComboBox ") + kSuperUser), QString("ok"));
    QCOMPARE(Command(QString("set pPassword ") + kSuperPassword), QString("ok"));
    QCOMPARE(Command("click pLoginBtn"), QString("ok"));
    QVERIFY2(m_pRun->WaitForWindow("CMainWindow"), qPrintable(Command("windows")));
    // Armed: the program holds dvr1's alarm channel open.
    QVERIFY(DizidTest::WaitFor([&] { return Sim("armed dvr1") == "ok 1"; }, std::chrono::seconds(30)));
}

// Each answer of the agent comes within its ten seconds, so a view that read the markup (and
// with it /dev/zero) would fail here rather than freeze.
void DeviceTextsTest::deviceNamesShowAsTheirText()
{
    // The import page takes the camera's name from the device.
    QVERIFY(Command("trigger CMainWindow/Camera Import").startsWith("ok"));
    QCOMPARE(WaitForOk("choose CMainWindow/m_pGroupView dvr1 Camera 1"), QString("ok"));
    QVERIFY(Command("trigger CMainWindow/Update Camera Name").startsWith("ok"));
    QCOMPARE(WaitForOk("tip CMainWindow/m_pGroupView " + kNameAsKept), "ok " + kCameraName);

    // The live view's camera tree.
    QVERIFY(Command("trigger CMainWindow/Main View").startsWith("ok"));
    QCOMPARE(WaitForOk("tip CMainWindow/CMainviewGroupView " + kNameAsKept), "ok " + kCameraName);

    // The alarm preview a camera's alarm opens names the camera.
    QCOMPARE(Command("click CMainWindow/btnShowHideContent"), QString("ok"));
    QVERIFY2(m_pRun->WaitForWindow("CAlarmEvent"), qPrintable(Command("windows")));
    QCOMPARE(Command("click CAlarmEvent/m_pAlarmAutoPreviewBtn"), QString("ok"));
    QCOMPARE(QString::fromStdString(Sim("alarm dvr1 motion channel=1")).left(2), QString("ok"));
    QVERIFY2(m_pRun->WaitForWindow("CAlarmPreview"), qPrintable(Command("windows")));
    for (const QString& line :
         {QString("shown CAlarmPreview/m_pInfoLable"), QString("tip CAlarmPreview/m_pInfoLable")})
    {
        const QString detail = WaitForOk(line);
        QVERIFY2(detail.contains(kNameAsKept) && !detail.contains("\\x"), qPrintable(line + ": " + detail));
    }
    QCOMPARE(Command("click CAlarmEvent/m_pAlarmAutoPreviewBtn"), QString("ok"));
    QCOMPARE(Command("click CAlarmPreview/m_pCloseBtn"), QString("ok"));
    QCOMPARE(Command("click CAlarmEvent/btnShowHideContent"), QString("ok"));

    // The event search page lists the device's alarm inputs by their names.
    QVERIFY(Command("trigger CMainWindow/Event Search").startsWith("ok"));
    QCOMPARE(WaitForOk("click CMainWindow/m_pRBtnInput"), QString("ok"));
    QVERIFY(DizidTest::WaitFor([&] { return Command("text CMainWindow/m_pCmbIO") == "ok " + kNameAsKept; }));
    QCOMPARE(Command("tip CMainWindow/m_pCmbIO"), "ok " + kNameAsKept);
    QVERIFY(Command("trigger CMainWindow/Main View").startsWith("ok"));
}

// A keyboard message names no sender: the program takes none from a device.  dvr1 (armed)
// sends tilt-up, then switch-window mode and a move to the right, then an alarm; once that
// alarm is in the panel, the messages before it were delivered too, and none of them acted.
void DeviceTextsTest::keyboardMessagesOfDevicesAreIgnored()
{
    // The camera plays in the selected window, so a taken message would steer its head.
    QVERIFY(DizidTest::WaitFor([&] { return Sim("streams dvr1") == "ok 0"; }, std::chrono::seconds(20)));
    QCOMPARE(WaitForOk("activate CMainWindow/CMainviewGroupView " + kNameAsKept), QString("ok"));
    QVERIFY(DizidTest::WaitFor([&] { return Sim("streams dvr1") != "ok 0"; }, std::chrono::seconds(20)));
    QVERIFY(AnswerNumber(Command("selected")) >= 0);
    const int selected = AnswerNumber(Command("selected"));
    const auto before = Dizid::Test::CDevSimProcess::AnswerFields(Sim("ptz dvr1 1"));
    QVERIFY(before.count("commands") == 1);

    for (const char* message : {"3021 4", "3044 0", "3024 0"})
        QCOMPARE(Sim(std::string("keyboard dvr1 ") + message), std::string("ok 1"));
    QCOMPARE(Command("click CMainWindow/btnShowHideContent"), QString("ok"));
    QVERIFY2(m_pRun->WaitForWindow("CAlarmEvent"), qPrintable(Command("windows")));
    QCOMPARE(QString::fromStdString(Sim("alarm dvr1 videoloss channel=1")).left(2), QString("ok"));
    QString newest;
    const bool arrived = DizidTest::WaitFor(
        [&]
        {
            newest = Command("text CAlarmEvent/m_pInformationLabel");
            return newest.startsWith("ok ") && newest.contains("Lost Alarm Start", Qt::CaseInsensitive);
        },
        std::chrono::seconds(20));
    QVERIFY2(arrived, qPrintable(newest));

    const auto after = Dizid::Test::CDevSimProcess::AnswerFields(Sim("ptz dvr1 1"));
    QCOMPARE(after.at("commands"), before.at("commands"));
    QCOMPARE(after.at("tilt"), before.at("tilt"));
    QCOMPARE(AnswerNumber(Command("selected")), selected);
}

void DeviceTextsTest::cleanupTestCase()
{
    if (m_pRun)
    {
        QCOMPARE(Command("quit"), QString("ok"));
        QCOMPARE(m_pRun->WaitForExit(), 0);
    }
    m_pRun.reset();
    m_pSim.reset();
}
