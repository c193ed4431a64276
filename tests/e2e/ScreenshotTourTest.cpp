// The screenshot tour: the whole program on a fresh folder holding the simulator's sample
// site, every page and dialog built so far photographed into <build>/screenshots/, each
// picture checked to be neither blank nor a single colour, to show no text cut off and, on a
// dialog frame, a dark title bar; the pages that show the site's data photographed once they
// show it.  A new page is one row.
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>
#include <set>

#include "ProgramRun.h"
#include "ScreenshotTourTest.h"
#include "SiteSeed.h"
#include "support/DevSimProcess.h"
#include "support/ScreenshotCheck.h"
#include "support/WaitFor.h"

namespace
{
const char* const kUser = "admin";
const char* const kPassword = "tour-secret";

struct tagTourPage
{
    QString file;       // <build>/screenshots/<file>.png
    QStringList open;   // agent commands that bring the page up
    const char* window; // the window class that shows then
    const char* target; // what is photographed
    QStringList close;  // agent commands that leave it again
    // Agent queries and the answers (patterns) they give once the page shows its data.
    QList<QPair<QString, QString>> ready = {};
};

// A device log export for the log file viewer (written by the tour before it starts).
QString DeviceLogFile()
{
    return QStringLiteral(DIZID_BUILD_DIR) + "/screenshots/tour-device-log.xml";
}

bool WriteDeviceLogFile()
{
    QByteArray rows;
    const char* const kinds[][3] = {{"Operation", "Remote Reboot", "Restarted by the operator"},
                                    {"Alarm", "Motion Detection Started", "Motion on the gate camera"},
                                    {"Exception", "Network Disconnected", "Link down on port 1"}};
    int id = 0;
    for (const auto& kind : kinds)
    {
        rows +=
            QString(
                "<Log><ID>%1</ID><OperationTime>2024-06-01 10:0%1:00</OperationTime>"
                "<MajorType>%2</MajorType><MinorType>%3</MinorType>"
                "<RemoteOperator>admin</RemoteOperator><LocalOperator>operator</LocalOperator>"
                "<RemoteHostAddress>192.168.100.25</RemoteHostAddress><ChannelName>Camera 01</ChannelName>"
                "<Description>%4</Description></Log>")
                .arg(++id)
                .arg(kind[0], kind[1], kind[2])
                .toUtf8();
    }
    QFile file(DeviceLogFile());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write("<LogTypes><RemoteLog><Logs>" + rows + "</Logs></RemoteLog></LogTypes>") > 0;
}

// A page of the open NVR dialog, chosen in its page list by its name.
tagTourPage NvrPage(const QString& item, QList<QPair<QString, QString>> ready = {}, QStringList close = {})
{
    return {"nvr-configuration-" + item.toLower(),
            {"clickitem CNVRConfig/m_pListWidget " + item},
            "CNVRConfig",
            "CNVRConfig",
            close,
            ready};
}

const QList<tagTourPage>& TourPages()
{
    static const QList<tagTourPage> pages = {
        {"main-window", {}, "CMainWindow", "CMainWindow", {}},
        {"control-panel",
         {"trigger CMainWindow/Control Panel"},
         "CMainWindow",
         "CMainWindow/CControlPanelFrame",
         {}},
        {"lock-screen",
         {"click CMainWindow/m_pLockBtn"},
         "CUserLoginDialog",
         "CUserLoginDialog",
         {QString("set pPassword ") + kPassword, "click CUserLoginDialog/pLoginBtn"}},
        {"alarm-panel",
         {"click CMainWindow/btnShowHideContent"},
         "CAlarmEvent",
         "CAlarmEvent",
         {"click CAlarmEvent/btnShowHideContent"}},
        {"about",
         {"trigger CMainWindow/About"},
         "CBaseDialog",
         "CBaseDialog",
         {"click CBaseDialog/m_pOkBtn"}},
        {"user-management",
         {"trigger CMainWindow/User Management"},
         "CMainWindow",
         "CMainWindow/CUserManagement",
         {}},
        {"playback-page", {"trigger CMainWindow/Playback"}, "CMainWindow", "CMainWindow/CPlayBackWidget", {}},
        // Sixteen windows, each title beside its time stamp; back to the four it opens with.
        {"playback-16-windows",
         {"trigger CMainWindow/Playback", "click CMainWindow/CPlayBackWidget/m_pMoreCutBtn"},
         "CMainWindow",
         "CMainWindow/CPlayBackWidget",
         {"click CMainWindow/CPlayBackWidget/m_pFourCutBtn"}},
        {"system-options",
         {"trigger CMainWindow/System Option"},
         "CSystemOptionWidget",
         "CSystemOptionWidget",
         {"click CSystemOptionWidget/m_pCloseBtn"}},
        {"device-arming",
         {"trigger CMainWindow/Device Setalarm"},
         "CDeviceSetalarm",
         "CDeviceSetalarm",
         {"click CDeviceSetalarm/m_pCloseBtn"}},
        {"live-view",
         {"trigger CMainWindow/Main View", "doubleclick CMainWindow/m_pGroupTree 0"},
         "CMainWindow",
         "CMainWindow/CMainViewMulit",
         {},
         {{"pictures CMainWindow/CMainViewMulit", "^ok [1-9]"}}},
        // The PTZ panel of the playing live window, its three tabs' captions whole.
        {"ptz-panel",
         {"trigger CMainWindow/PTZ Control"},
         "CMainWindow",
         "CMainWindow/CPTZControlWnd",
         {"click CMainWindow/CPTZControlWnd/m_pCloseBtn"}},
        // The live view's layout picker: every layout's number under its picture.
        {"layout-picker",
         {"trigger CMainWindow/Main View", "click CMainWindow/m_pBtnCutMore"},
         "CSelectCutNum",
         "CSelectCutNum",
         {"click CMainWindow/m_pBtnCutMore"}},
        // From the context menu of a playing live window: the camera's page with its own preview.
        {"camera-configuration",
         {"trigger CMainWindow/Camera Configure"},
         "CMainWindow",
         "CMainWindow/CStreamConfig",
         {"trigger CMainWindow/DVR Management"},
         {{"pictures CMainWindow/CStreamConfig", "^ok 1$"}}},
        {"device-management",
         {"trigger CMainWindow/DVR Management"},
         "CMainWindow",
         "CMainWindow/CDeviceManage",
         {},
         {{"cell CMainWindow/CDeviceManage 0 2", "^ok \\S"}}},
        // LAN discovery from the device page: its table, the selected device's fields and keys.
        {"online-devices",
         {"trigger CMainWindow/DVR Management", "click CMainWindow/CDeviceManage/m_pPDISCBtn"},
         "QtPdisc",
         "QtPdisc",
         {"click QtPdisc/pushButtonCancel"}},
        // Remote setting of the recorder selected on the device page: the encoder dialog.
        {"device-configuration",
         {"trigger CMainWindow/DVR Management", "choose CMainWindow/CDeviceManage/m_pTreeView dvr1",
          "click CMainWindow/CDeviceManage/m_pConfigBtn"},
         "CDeviceConfig",
         "CDeviceConfig",
         {"click CDeviceConfig/m_pCloseBtn"},
         {{"text CDeviceConfig/m_plineEdit_SerialNumber", "^ok \\S"},
          {"text CDeviceConfig/m_pLan1FlowLable", "^ok Send:"},
          {"text CDeviceConfig/m_pLan2FlowLable", "^ok Send:"}}},
        // The NVR list's remote configuration of the site's NVR, page by page; the last closes it.
        {"nvr-configuration-status",
         {"trigger CMainWindow/NVR Management", "choose CMainWindow/CNVRManage/m_pTreeView nvr1",
          "click CMainWindow/CNVRManage/m_pConfigBtn"},
         "CNVRConfig",
         "CNVRConfig",
         {},
         {{"text CNVRConfig/m_plineEdit_SerialNumber", "^ok \\S"}}},
        NvrPage("General", {{"text CNVRConfig/m_plineEdit_DeviceName", "^ok \\S"}}),
        NvrPage("Channels"),
        NvrPage("Schedule", {{"rows CNVRConfig/m_pComboBoxChannel", "^ok [1-9]"}}),
        NvrPage("Network", {{"text CNVRConfig/m_plineEdit_IPAddress", "^ok \\S"}}),
        NvrPage("User", {{"rows CNVRConfig/m_pUserTreeView", "^ok [1-9]"}}),
        NvrPage("HDD", {{"rows CNVRConfig/m_pHDDTreeView", "^ok [1-9]"}}),
        NvrPage("Exception"),
        NvrPage("Files", {{"rows CNVRConfig/m_pcomboBoxChannel", "^ok [1-9]"}}),
        NvrPage("Log", {}, {"click CNVRConfig/m_pCloseBtn"}),
        {"camera-import",
         {"trigger CMainWindow/Camera Import"},
         "CMainWindow",
         "CMainWindow/CImportStream",
         {},
         {{"text CMainWindow/CImportStream/CTitleBar/label", "^ok dvr1$"}}},
        {"emap-view",
         {"trigger CMainWindow/Emap View"},
         "CMainWindow",
         "CMainWindow/CElectronicMap",
         {},
         {{"rows CMainWindow/m_pGroupsTree 0", "^ok [1-9]"}}},
        {"event-search",
         {"trigger CMainWindow/Event Search"},
         "CMainWindow",
         "CMainWindow/CEventSearch",
         {},
         {{"text CMainWindow/m_pCmbStream", "^ok dvr1 Camera 1$"}}},
        {"local-log-search",
         {"trigger CMainWindow/Control Panel", "clickitem CMainWindow/pOperationLWidget Log Search",
          "set CMainWindow/pLogTypeCbox Operation Log", "click CMainWindow/pSearchBtn"},
         "CMainWindow",
         "CMainWindow/CLocalLogWidget",
         {},
         // The live view's camera of the simulator was started: the first entry of the day.
         {{"cell CMainWindow/pLocalLogTreeView 0 2", "^ok Start Preview$"},
          {"cell CMainWindow/pLocalLogTreeView 0 4", "^ok dvr1$"}}},
        // A device's log export opened in the log file viewer.
        {"device-log-file",
         {"trigger CMainWindow/Open Log File", "choosefile LoadLogFile/pCBox " + DeviceLogFile()},
         "LoadLogFile",
         "LoadLogFile",
         {"click LoadLogFile/m_pCloseBtn"},
         {{"rows LoadLogFile/m_pViewRemoteLog", "^ok 3$"}}},
        {"exit-question",
         {"click CMainWindow/m_pCloseBtn"},
         "CBaseDialog",
         "CBaseDialog",
         {"click CBaseDialog/m_pCancelBtn"}},
    };
    return pages;
}

// More than one colour and not fully transparent.
bool HasContent(const QImage& image, int& colours)
{
    std::set<QRgb> seen;
    bool visible = false;
    for (int y = 0; y < image.height() && seen.size() < 16; y += 2)
    {
        for (int x = 0; x < image.width() && seen.size() < 16; x += 2)
        {
            const QRgb pixel = image.pixel(x, y);
            seen.insert(pixel);
            visible = visible || qAlpha(pixel) > 0;
        }
    }
    colours = static_cast<int>(seen.size());
    return visible && colours > 1;
}

// Saves the picture and checks it has content.
void Photograph(CProgramRun& run, const QString& target, const QString& path)
{
    QFile::remove(path);
    const QString grabbed = run.Command(QString("grab %1 %2").arg(target, path));
    QVERIFY2(grabbed.startsWith("ok"), qPrintable(grabbed));
    int colours = 0;
    QVERIFY2(HasContent(QImage(path), colours), qPrintable(path + " is blank or of one colour"));
    // Every text on the page fits its room, or is elided with its whole text as tool tip.
    const QString cuts = run.Command("cuts " + target);
    QVERIFY2(cuts == "ok", qPrintable(path + ": " + cuts));
    const QString framed = run.Command("framed " + target);
    QVERIFY2(framed.startsWith("ok"), qPrintable(path + ": " + framed));
    QVERIFY2(framed == "ok 0" || !DizidTest::HasLightTitleBar(QImage(path)),
             qPrintable(path + ": the title bar is not the dialog frame's dark bar"));
}

Dizid::Test::CDevSimProcess& Simulator()
{
    static Dizid::Test::CDevSimProcess sim(Dizid::Test::CDevSimProcess::SampleProfile());
    return sim;
}

} // namespace

void ScreenshotTourTest::walkEveryPage()
{
    std::string error;
    QVERIFY2(Simulator().Start(&error), error.c_str());
    DizidTest::tagSeedSite site{kUser, kPassword, {}, {}};
    for (const auto& device : Simulator().Devices())
        site.devices.push_back(
            {device.name, device.address, device.port, "admin", device.name + "-admin", 2});
    const auto& nvr = Simulator().Device("nvr1");
    site.nvrs.push_back({nvr.name, nvr.address, nvr.port, "admin", nvr.name + "-admin"});

    CProgramRun run(DIZID_BIN_DIR);
    QVERIFY2(DizidTest::SeedProgramFolder(run.Folder().toStdString(), site, error), error.c_str());
    QVERIFY(run.Start());
    QVERIFY2(run.WaitForWindow("CUserLoginDialog"), qPrintable(run.Command("windows")));
    const QString folder = QStringLiteral(DIZID_BUILD_DIR) + "/screenshots";
    QDir().mkpath(folder);
    QVERIFY(WriteDeviceLogFile());
    Photograph(run, "CUserLoginDialog", folder + "/log-in.png");
    QCOMPARE(run.Command(QString("set pUserComboBox ") + kUser), QString("ok"));
    QCOMPARE(run.Command(QString("set pPassword ") + kPassword), QString("ok"));
    QCOMPARE(run.Command("click pLoginBtn"), QString("ok"));
    QVERIFY2(run.WaitForWindow("CMainWindow", 120000), qPrintable(run.Command("windows")));

    // Each page at the program's own size, then with the main window at a full HD screen's size:
    // what fits at 1024 px must not be cut, nor left cut while the row has room, at 1920 px.
    for (const QString& size : {QString(), QString("1920 1080")})
    {
        if (!size.isEmpty())
            QVERIFY(run.Command("resize CMainWindow " + size).startsWith("ok 1920 1080"));
        WalkPages(run, folder, size.isEmpty() ? QString() : "-1920");
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(run.Command("quit"), QString("ok"));
    QCOMPARE(run.WaitForExit(), 0);
    Simulator().Stop();
}

void ScreenshotTourTest::WalkPages(CProgramRun& run, const QString& folder, const QString& suffix)
{
    for (const tagTourPage& page : TourPages())
    {
        // A command may name what the one before it brings up: each waits until it is taken.
        // Answers are kept for the messages, never asked again: asking would run the command twice.
        for (const QString& command : page.open)
        {
            QString answer;
            const bool taken = DizidTest::WaitFor(
                [&]
                {
                    answer = run.Command(command);
                    return answer.startsWith("ok");
                },
                std::chrono::seconds(30));
            QVERIFY2(taken, qPrintable(page.file + (": " + command + " -> ") + answer));
        }
        QVERIFY2(run.WaitForWindow(page.window), qPrintable(page.file + (": " + run.Command("windows"))));
        for (const auto& query : page.ready)
        {
            const QRegularExpression pattern(query.second);
            QString answer;
            const bool shown = DizidTest::WaitFor(
                [&]
                {
                    answer = run.Command(query.first);
                    return pattern.match(answer).hasMatch();
                },
                std::chrono::seconds(60));
            QVERIFY2(shown, qPrintable(page.file + (": " + query.first + " -> ") + answer));
        }
        Photograph(run, page.target, folder + '/' + page.file + suffix + ".png");
        for (const QString& command : page.close)
            QVERIFY2(run.Command(command).startsWith("ok"), qPrintable(page.file + (": " + command)));
        QVERIFY(DizidTest::WaitFor(
            [&]
            {
                // A dialog walked page by page stays open until its last page closes it.
                return page.close.isEmpty() || !run.Command("windows").contains(QString(page.window) + '|') ||
                       QString(page.window) == "CMainWindow";
            }));
    }
}
