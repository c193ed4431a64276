// The configuration dialogs against a simulated device whose records carry markup and control
// characters (device, channel, alarm input and account names written there first) and whose
// capability documents name things the same way (the simulator's capmarkup): the encoder dialog's
// pages, the camera page's pages and its advanced snapshot dialog, and the NVR dialog's pages each
// show the text as the text it is, in a widget that shows it, without its control characters, and
// no label takes it for markup (read as markup, the image would be read from /dev/zero until
// memory ran out).  Each tour ends quickly; what the snapshot dialog saves is what was chosen.
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/CameraDeviceAnswers.h"
#include "support/ConfigSite.h"
#include "support/DevSimProcess.h"
#include "support/DialogDriver.h"
#include "support/PlainLabels.h"
#include "support/TestDatabase.h"
#include "support/UiThreadWatch.h"
#include "ui/cameraconfig/AdvancedSnapshotCfg.h"
#include "ui/cameraconfig/AdvancedSnapshotCfgForm.h"
#include "ui/cameraconfig/StreamConfig.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/encoderconfig/DeviceConfig.h"
#include "ui/models/ModelManager.h"
#include "ui/nvrconfig/NVRConfig.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/views/combo/ComboBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using Dizid::Test::CDevSimProcess;
using namespace qDizid::CameraConfig;

namespace
{
// The texts the device holds: markup, then control characters.  The markup part is what must be
// shown literally; the helper that shows device text may drop the control characters.
const char s_szDeviceName[] = "<img src=/dev/zero>\x01\x1b";
const char s_szChannelName[] = "<b>x</b>\x02\x1f";
const char s_szAlarmInName[] = "<i>door</i>\x03";
const char s_szAccountName[] = "<u>op</u>\x04";
const QString s_strDeviceMarkup = QStringLiteral("<img src=/dev/zero>");
const QString s_strChannelMarkup = QStringLiteral("<b>x</b>");
const QStringList s_markups = {s_strDeviceMarkup, s_strChannelMarkup, QStringLiteral("<i>door</i>"),
                               QStringLiteral("<u>op</u>")};
// How each name of a capability document begins under the simulator's capmarkup.
const QString s_strNameMarkup = QStringLiteral("<img src=/dev/zero><b>");
// A whole tour of a dialog's pages on a loaded machine with the sanitizers on.
const qint64 s_nTourLimitMs = 60000;
const std::chrono::milliseconds s_dialogLimit(20000);

void Put(char* field, size_t size, const char* text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text, std::min(size, std::strlen(text)));
}

// Labels anywhere under the root that show one of the texts and would take it for markup.
QStringList MarkupLabels(const QWidget& root)
{
    QStringList names;
    for (const QString& markup : s_markups)
        names << DizidTest::LabelsTakingItForMarkup(root, markup);
    return names;
}

// Widgets that show one of the control characters the device's texts carry.
QStringList ControlShowing(const QWidget& root)
{
    static const QRegularExpression controls(QStringLiteral("[\\x01-\\x04\\x1b\\x1f]"));
    QStringList names;
    for (const QString& name :
         DizidTest::WidgetsWhere(root, [](const QString& text) { return text.contains(controls); }))
        names << QStringLiteral("control characters in ") + name;
    return names;
}

// What the root shows wrongly: labels taking a text for markup, widgets showing control characters.
QStringList Faults(const QWidget& root)
{
    return MarkupLabels(root) + ControlShowing(root);
}

// After the page's events ran: what it shows wrongly, and in shown the texts some widget shows,
// each once.
QStringList LookAtPage(const QWidget& root, QStringList& shown)
{
    QCoreApplication::processEvents();
    for (const QString& markup : s_markups + QStringList{s_strNameMarkup})
    {
        if (!shown.contains(markup) && !DizidTest::WidgetsShowing(root, markup).isEmpty())
            shown << markup;
    }
    return Faults(root);
}

// Closes any message box a page raises (the busy dialog of a running load is left alone).
class CModalCloser
{
public:
    CModalCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout,
                         []
                         {
                             auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                             if (modal != nullptr && !modal->inherits("ChaseDialog"))
                                 modal->reject();
                         });
        m_timer.start(50);
    }

private:
    QTimer m_timer;
};
} // namespace

class CConfigMarkupSiteTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void encoderPagesShowDeviceTextLiterally();
    void cameraPagesShowDeviceTextLiterally();
    void nvrPagesShowDeviceTextLiterally();
    void snapshotDialogShowsCapabilityTextAndSavesTheChoice();

private:
    int Login(const char* device);
    // The device names things in markup in its capability documents from now on.
    void MarkupNames(const char* device);
    // The camera page on the device's first channel, its client side faked.
    std::unique_ptr<CStreamConfig> CameraPage(int login, int deviceType, const QString& deviceName);
    // Writes the hostile names into the device's records, as any client could.
    void Plant(int login, int channel);
    // Logged in to a device that holds the hostile names (on the channel given) and names things
    // in markup in its capability documents; -1 when it refuses the log-in.
    int HostileDevice(const char* device, int channel);

    std::unique_ptr<DizidTest::CConfigSite> m_pSite;
    CDevSimProcess* m_pSim = nullptr;
    QStringList m_notices; // what the camera page told
};

void CConfigMarkupSiteTest::initTestCase()
{
    m_pSite = std::make_unique<DizidTest::CConfigSite>();
    std::string error;
    QVERIFY2(m_pSite->Start(error), error.c_str());
    m_pSim = &m_pSite->Sim();
}

void CConfigMarkupSiteTest::cleanupTestCase()
{
    m_pSim = nullptr;
    m_pSite.reset();
}

int CConfigMarkupSiteTest::Login(const char* device)
{
    return m_pSite->Login(device, "admin", std::string(device) + "-admin");
}

int CConfigMarkupSiteTest::HostileDevice(const char* device, int channel)
{
    const int login = Login(device);
    if (login < 0)
        return login;
    Plant(login, channel);
    MarkupNames(device);
    return login;
}

void CConfigMarkupSiteTest::MarkupNames(const char* device)
{
    QCOMPARE(QString::fromStdString(m_pSim->Command(std::string("capmarkup ") + device + " on")),
             QStringLiteral("ok"));
}

std::unique_ptr<CStreamConfig> CConfigMarkupSiteTest::CameraPage(int login, int deviceType,
                                                                 const QString& deviceName)
{
    const int camera = 31;
    tagCameraEnv env;
    env.facts = [login, deviceType, deviceName](int key, bool withLogin)
    {
        tagCameraFacts facts;
        facts.found = key == camera;
        facts.channelEnabled = true;
        facts.userId = withLogin ? login : -1;
        facts.channelNo = 1;
        facts.channelType = ChannelAnalog;
        facts.hostDeviceType = deviceType;
        facts.name = QStringLiteral("Gate");
        facts.deviceName = deviceName;
        return facts;
    };
    env.groupCameras = [](int) { return std::vector<int>(); };
    env.permitted = [](int, int, QWidget*, bool) { return true; };
    env.permittedOnDevice = [](int, int) { return true; };
    env.operationLog = [](int, int, const QString&) {};
    env.readConnection = [](int, tagConnection& connection)
    {
        connection = tagConnection();
        return true;
    };
    env.writeConnection = [](int, const tagConnection&) { return true; };
    env.ptzProtocols = [](int userId, int, bool, DEZ_PTZCFG& list)
    { return DEZ_GetPTZProtocol(userId, &list) != 0; };
    env.remotePanel = [](int, int, QWidget*) { return false; };
    env.deviceLog = [](int, int, const QString&) {};
    env.notice = [this](const QString& text, QWidget*, bool) { m_notices << text; };
    DizidTest::AskTheDevice(env);
    auto page = std::make_unique<CStreamConfig>(nullptr, env, tagConfigSdk::Device(), 0);
    page->ShowInTab();
    page->show();
    page->SelectCamera(camera);
    return page;
}

void CConfigMarkupSiteTest::Plant(int login, int channel)
{
    unsigned int returned = 0;
    auto device = std::make_unique<DEZ_DEVICECFG_V40>();
    QVERIFY(DizidTest::OffUiThread(
        [&] {
            return DEZ_GetDVRConfig(login, DEZ_GET_DEVICECFG_V40, 0, device.get(), sizeof(*device),
                                    &returned);
        }));
    Put(device->devName, sizeof(device->devName), s_szDeviceName);
    QVERIFY(DizidTest::OffUiThread(
        [&] { return DEZ_SetDVRConfig(login, DEZ_SET_DEVICECFG_V40, 0, device.get(), sizeof(*device)); }));

    auto picture = std::make_unique<DEZ_PICCFG_V30>();
    QVERIFY(DizidTest::OffUiThread(
        [&]
        {
            return DEZ_GetDVRConfig(login, DEZ_GET_PICCFG_V30, channel, picture.get(), sizeof(*picture),
                                    &returned);
        }));
    Put(picture->channelName, sizeof(picture->channelName), s_szChannelName);
    QVERIFY(DizidTest::OffUiThread(
        [&]
        { return DEZ_SetDVRConfig(login, DEZ_SET_PICCFG_V30, channel, picture.get(), sizeof(*picture)); }));

    auto alarmIn = std::make_unique<DEZ_ALARMINCFG_V30>();
    QVERIFY(DizidTest::OffUiThread(
        [&] {
            return DEZ_GetDVRConfig(login, DEZ_GET_ALARMINCFG_V30, 0, alarmIn.get(), sizeof(*alarmIn),
                                    &returned);
        }));
    Put(alarmIn->name, sizeof(alarmIn->name), s_szAlarmInName);
    QVERIFY(DizidTest::OffUiThread(
        [&] { return DEZ_SetDVRConfig(login, DEZ_SET_ALARMINCFG_V30, 0, alarmIn.get(), sizeof(*alarmIn)); }));

    auto users = std::make_unique<DEZ_USER_V30>();
    QVERIFY(DizidTest::OffUiThread(
        [&]
        { return DEZ_GetDVRConfig(login, DEZ_GET_USERCFG_V30, 0, users.get(), sizeof(*users), &returned); }));
    DEZ_USER_INFO_V30* free = nullptr;
    for (DEZ_USER_INFO_V30& user : users->users)
    {
        if (user.name[0] == '\0')
        {
            free = &user;
            break;
        }
    }
    QVERIFY(free != nullptr);
    Put(free->name, sizeof(free->name), s_szAccountName);
    Put(free->password, sizeof(free->password), "op-pass-12");
    free->level = 1;
    QVERIFY(DizidTest::OffUiThread(
        [&] { return DEZ_SetDVRConfig(login, DEZ_SET_USERCFG_V30, 0, users.get(), sizeof(*users)); }));
}

void CConfigMarkupSiteTest::encoderPagesShowDeviceTextLiterally()
{
    const int login = HostileDevice("dvr194", 1);
    QVERIFY(login >= 0);
    CModalCloser closer;
    QElapsedTimer tour;
    tour.start();
    tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
    calls.loginName = [](int) { return std::optional<std::string>("admin"); };
    CDeviceConfig dialog(login, nullptr, calls);
    QVERIFY(dialog.ShowDeviceInfo());
    dialog.show();
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("m_pListWidget"));
    QVERIFY(list != nullptr);
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
    {
        if (list->item(row)->isHidden())
            continue;
        list->setCurrentRow(row);
        QCOMPARE(LookAtPage(dialog, shown).join(QStringLiteral(" | ")), QString());
    }
    QVERIFY2(tour.elapsed() < s_nTourLimitMs, qPrintable(QString::number(tour.elapsed())));
    // The device, alarm input and account names each show on some page (the channel names belong
    // to the camera page, the capability names to its dialogs).
    shown.removeAll(s_strNameMarkup);
    shown.sort();
    QStringList expected = {QStringLiteral("<i>door</i>"), s_strDeviceMarkup, QStringLiteral("<u>op</u>")};
    expected.sort();
    QCOMPARE(shown.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | ")));
    dialog.OnClose();
}

void CConfigMarkupSiteTest::cameraPagesShowDeviceTextLiterally()
{
    const int login = HostileDevice("dvr2301", 1);
    QVERIFY(login >= 0);
    CModalCloser closer;
    QElapsedTimer tour;
    tour.start();
    std::unique_ptr<CStreamConfig> page = CameraPage(login, 2301, QStringLiteral("dvr2301"));
    QCOMPARE(page->CurrentCamera(), 31);
    auto& form = page->Form();
    QStringList shown;
    for (QToolButton* button :
         {form.btnPicture, form.btnQuality, form.btnShedule, form.btnOSD, form.btnMotion, form.btnCover,
          form.btnVideoLoss, form.btnPTZ, form.btnConnection, form.btnPrivacy, form.btnHostDevice})
    {
        if (button == nullptr || !button->isVisible() || !button->isEnabled())
            continue;
        button->click();
        QCOMPARE(LookAtPage(*page, shown).join(QStringLiteral(" | ")), QString());
    }
    QVERIFY2(tour.elapsed() < s_nTourLimitMs, qPrintable(QString::number(tour.elapsed())));
    // The OSD page's channel name shows the device's text, the Quality page's resolutions the
    // capability document's names.
    QVERIFY2(shown.contains(s_strChannelMarkup), qPrintable(shown.join(' ')));
    QVERIFY2(shown.contains(s_strNameMarkup), qPrintable(shown.join(' ')));
    page->SelectCamera(-1);
}

// The advanced snapshot dialog shows the capability document's picture sizes and interval units
// as the texts they are; the size chosen among those names is the one saved, and nothing else of
// the record changes.
void CConfigMarkupSiteTest::snapshotDialogShowsCapabilityTextAndSavesTheChoice()
{
    const int login = Login("dvr194");
    QVERIFY(login >= 0);
    MarkupNames("dvr194");
    const int channel = 1;
    unsigned int returned = 0;
    tagDEZ_JPEG_CAPTURE_CFG before;
    QVERIFY(DizidTest::OffUiThread(
        [&] {
            return DEZ_GetDVRConfig(login, DEZ_GET_JPEG_CAPTURE_CFG, channel, &before, sizeof(before),
                                    &returned);
        }));
    // Continuous capture on, so its picture size can be chosen.
    before.size = sizeof(before);
    before.timingInterval = 5;
    QVERIFY(DizidTest::OffUiThread(
        [&] { return DEZ_SetDVRConfig(login, DEZ_SET_JPEG_CAPTURE_CFG, channel, &before, sizeof(before)); }));
    m_pSim->Command("cfgwrites dvr194 reset");
    std::unique_ptr<CStreamConfig> page = CameraPage(login, 194, QStringLiteral("dvr194"));
    auto& form = page->Form();
    form.btnShedule->click();
    QVERIFY(!form.m_pShapshotAdvBtn->isHidden() && form.m_pShapshotAdvBtn->isEnabled());

    tagDEZ_JPEG_CAPTURE_CFG expected = before;
    QStringList faults;
    QStringList showing;
    QStringList sizes;
    bool accepted = false;
    {
        const DizidTest::CDialogAnswer answer = DizidTest::OnDialog<AdvancedSnapshotCfg>(
            [&](AdvancedSnapshotCfg* dialog)
            {
                QCoreApplication::processEvents();
                faults = Faults(*dialog);
                showing = DizidTest::WidgetsShowing(*dialog, s_strNameMarkup);
                CComboBox* list = dialog->Form().m_pTimeResolutionCmb;
                for (int item = 0; item < list->count(); ++item)
                    sizes << list->itemText(item);
                const int other = list->currentIndex() == 0 ? 1 : 0;
                list->setCurrentIndex(other);
                expected.timingPictureSize = uint16_t(list->itemData(other).toUInt());
                dialog->SlotSettings();
                accepted = dialog->result() == QDialog::Accepted;
                if (!accepted)
                    dialog->reject();
            },
            s_dialogLimit);
        form.m_pShapshotAdvBtn->click();
        QVERIFY(answer.Answered());
    }
    QVERIFY(accepted);
    QCOMPARE(faults.join(QStringLiteral(" | ")), QString());
    showing.sort();
    QCOMPARE(showing, (QStringList{"m_label_Continuous_ms", "m_pEventResolutionCmb", "m_pTimeResolutionCmb",
                                   "m_plabel_Event_ms"}));
    // Two sizes, each its own name, shown whole and without its control characters.
    QCOMPARE(sizes.size(), 2);
    QVERIFY2(sizes[0].startsWith(s_strNameMarkup) && sizes[0].endsWith(QStringLiteral("</b>")) &&
                 sizes[0] != sizes[1],
             qPrintable(sizes.join(QStringLiteral(" | "))));
    QVERIFY(expected.timingPictureSize != before.timingPictureSize);

    m_notices.clear();
    form.m_pbtnScheduleSave->click();
    QCOMPARE(m_notices, QStringList{QStringLiteral("Save successful.")});
    const QString writes = QString::fromStdString(m_pSim->Command("cfgwrites dvr194"));
    QCOMPARE(writes, QStringLiteral("%1 %2\nok 1").arg(DEZ_SET_JPEG_CAPTURE_CFG).arg(channel));
    tagDEZ_JPEG_CAPTURE_CFG after;
    QVERIFY(DizidTest::OffUiThread(
        [&] {
            return DEZ_GetDVRConfig(login, DEZ_GET_JPEG_CAPTURE_CFG, channel, &after, sizeof(after),
                                    &returned);
        }));
    expected.size = after.size;
    QVERIFY(std::memcmp(&after, &expected, sizeof(after)) == 0);
    page->SelectCamera(-1);
}

void CConfigMarkupSiteTest::nvrPagesShowDeviceTextLiterally()
{
    const int login = HostileDevice("nvr202", 33);
    QVERIFY(login >= 0);
    CModalCloser closer;
    QElapsedTimer tour;
    tour.start();
    CNVRConfig dialog(nullptr);
    dialog.m_iUserID = login;
    dialog.SetIdentity({QStringLiteral("nvr202"), QStringLiteral("admin")});
    QVERIFY(dialog.ShowDeviceInfo());
    dialog.show();
    QStringList shown;
    for (int page = 0; page < CNVRConfig::PageCount; ++page)
    {
        dialog.Form()->m_pListWidget->setCurrentRow(page);
        QCOMPARE(LookAtPage(dialog, shown).join(QStringLiteral(" | ")), QString());
    }
    QVERIFY2(tour.elapsed() < s_nTourLimitMs, qPrintable(QString::number(tour.elapsed())));
    // The device and account names show on the General and User pages (the capability names
    // belong to the camera page).
    QVERIFY2(shown.contains(s_strDeviceMarkup), qPrintable(shown.join(' ')));
    QVERIFY2(shown.contains(QStringLiteral("<u>op</u>")), qPrintable(shown.join(' ')));
    dialog.reject();
}

QTEST_MAIN(CConfigMarkupSiteTest)
#include "ConfigMarkupSiteTest.moc"
