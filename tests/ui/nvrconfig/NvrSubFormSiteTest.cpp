// The form test of the dialogs the NVR dialog's pages open, on the capability site: every typed
// field given the values an installer gets wrong, confirmed, then the NVR dialog saved
// (tests/support/FormDriver.h); the channel-add dialog, which has no typed field, through the
// cameras' log-ins it hands the NVR.
#include "NvrLobby.h"
#include "NvrOnSite.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DialogDriver.h"
#include "support/FormDriver.h"
#include "support/UiThreadWatch.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/nvrconfig/NVRChannel.h"
#include "ui/nvrconfig/NVRConfig.h"
#include "ui/nvrconfig/NvrChannelAssign.h"
#include "ui/nvrconfig/NvrConfigForms.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/QtTestMain.h"

namespace
{
// What the form test still finds, each with why it stays.
const std::vector<DizidTest::tagOpenFinding> s_openFindings = {};
} // namespace

class CNvrSubFormSiteTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everySubDialogFieldRefusedAtItsFieldOrStoredAsTyped();
    void channelAddTakesEachCamerasLogInWholeOrRefusesIt();

private:
    // What one camera of the lobby, added to nvr202 and saved, did; empty when as it should.
    std::string TryChannelAdd(const NvrTest::tagLobby& lobby);
    // The IP-channel record as nvr202 keeps it (its passwords too), from its state folder.
    bool StoredChannels(tagDEZ_IPPARACFG_V40& record) const;
    std::unique_ptr<DizidTest::CConfigSite> m_pSite;
};

void CNvrSubFormSiteTest::initTestCase()
{
    m_pSite = std::make_unique<DizidTest::CConfigSite>();
    std::string error;
    QVERIFY2(m_pSite->Start(error), error.c_str());
}

void CNvrSubFormSiteTest::cleanupTestCase()
{
    m_pSite.reset();
}

// The Network page's service dialogs and the user dialog (on the first account), tried through
// their openers: an NVR and a recorder of the older kind, whose DDNS dialog differs.
void CNvrSubFormSiteTest::everySubDialogFieldRefusedAtItsFieldOrStoredAsTyped()
{
    const auto onPage = [](CNVRConfig::Page page, void (CNVRConfig::*open)())
    {
        return [page, open](CNVRConfig& dialog)
        {
            dialog.Form()->m_pListWidget->setCurrentRow(page);
            if (page == CNVRConfig::User)
                dialog.Form()->m_pUserTreeView->setCurrentCell(0, 0);
            (dialog.*open)();
        };
    };
    struct tagSubDialog
    {
        const char* name;
        std::function<void(CNVRConfig&)> open;
        std::vector<QString> switches;
        std::map<QString, std::vector<DizidTest::tagCompanion>> companions;
    };
    const tagSubDialog subDialogs[] = {
        {"NTP",
         onPage(CNVRConfig::Network, &CNVRConfig::ShowNTPSettingsDlg),
         {QStringLiteral("m_pcheckBox_Enable")},
         {}},
        {"DDNS",
         onPage(CNVRConfig::Network, &CNVRConfig::ShowDDNSSettingsDlg),
         {QStringLiteral("m_pcheckBox_EnableDDNS")},
         {}},
        // A typed password is confirmed in the same go.
        {"user",
         onPage(CNVRConfig::User, &CNVRConfig::ModifyRemoteUser),
         {},
         {{QStringLiteral("m_pPassword"), {{QStringLiteral("m_pVerifyPassword"), {}}}}}},
    };
    std::vector<DizidTest::tagFormFinding> findings;
    int tries = 0;
    for (const char* device : {"nvr202", "dvr2301"})
    {
        const NvrTest::tagOnSite onSite = NvrTest::OpenOnSite(*m_pSite, device);
        QVERIFY2(onSite.dialog != nullptr, device);
        CNVRConfig& dialog = *onSite.dialog;
        NvrTest::WritesSince(*m_pSite, device);
        DizidTest::CSubDialogDriver driver;
        for (const tagSubDialog& sub : subDialogs)
        {
            DizidTest::tagSubDialogTarget target{std::string(device) + " NVR " + sub.name + " dialog",
                                                 [&dialog, open = sub.open] { open(dialog); }, sub.switches,
                                                 [&dialog] { dialog.ClickSaveBtn(); },
                                                 [this, device]
                                                 { return NvrTest::WritesSince(*m_pSite, device); }};
            target.companions = sub.companions;
            tries += driver.TryEveryField(target, findings);
        }
        const DizidTest::CBoxCloser discard;
        dialog.OnClose();
    }
    const std::string unexplained = DizidTest::Unexplained(findings, s_openFindings);
    QVERIFY2(unexplained.empty(),
             qPrintable(QString::number(tries) + " tries:\n" + QString::fromStdString(unexplained)));
    QVERIFY(tries > 0);
}

// The channel-add dialog has no typed field: what it hands the NVR are the log-ins of the cameras
// chosen, typed into the client's device list.  Each wrong value an installer gives such a
// log-in, on a camera added to nvr202: refused in the dialog naming the camera, the channels
// unchanged, or exactly the camera's log-in in the NVR's record, and a second Save writes
// nothing.  Each try starts from the NVR's channels with the last one free (an added camera
// takes a channel), and the channels as they were are written back at the end.
void CNvrSubFormSiteTest::channelAddTakesEachCamerasLogInWholeOrRefusesIt()
{
    const int login = m_pSite->Login("nvr202", "admin", "nvr202-admin");
    QVERIFY(login >= 0);
    tagDEZ_IPPARACFG_V40 original;
    QVERIFY(DizidTest::OffUiThread(
        [&]
        { return DEZ_GetDVRConfig(login, DEZ_GET_IPPARACFG_V40, 0, &original, sizeof original, nullptr); }));
    const auto writeChannels = [login](const tagDEZ_IPPARACFG_V40& record)
    {
        return DizidTest::OffUiThread(
            [&] { return DEZ_SetDVRConfig(login, DEZ_SET_IPPARACFG_V40, 0, &record, sizeof record); });
    };
    tagDEZ_IPPARACFG_V40 start = original;
    const std::vector<int> entries = qDizid::NvrChannels::DeviceEntries(start);
    QVERIFY(!entries.empty());
    std::memset(&start.ipChanSources[entries.back()], 0, sizeof(DEZ_STREAM_MODE));
    start.ipChanSources[entries.back()].srcKind = DEZ_SOURCE_KIND_DIRECT;
    struct tagLogInField
    {
        const char* name;
        QString loaded;
    };
    std::vector<std::string> findings;
    int tries = 0;
    int n = 100;
    for (const tagLogInField& field : {tagLogInField{"user name", QStringLiteral("admin")},
                                       tagLogInField{"password", QStringLiteral("secret12")}})
    {
        for (const DizidTest::tagWrongValue& value : DizidTest::WrongValues(nullptr, field.loaded))
        {
            // Written zero, the NVR keeps the password it holds: an empty one cannot be sent.
            if (std::strcmp(field.name, "password") == 0 && value.text.isEmpty())
                continue;
            const bool user = std::strcmp(field.name, "user name") == 0;
            const NvrTest::tagLobby lobby(++n, 1, (user ? value.text : QStringLiteral("admin")).toStdString(),
                                          (user ? QStringLiteral("secret12") : value.text).toStdString());
            if (lobby.device.Empty()) // the client's list refuses it already
                continue;
            QTRY_COMPARE(NvrTest::tagLobby::ShownCameras(), 1);
            QVERIFY(writeChannels(start));
            ++tries;
            const std::string problem = TryChannelAdd(lobby);
            if (!problem.empty())
                findings.push_back(std::string(field.name) + ", " + value.what + ": " + problem);
        }
    }
    QVERIFY(writeChannels(original));
    NvrTest::WritesSince(*m_pSite, "nvr202");
    std::string joined;
    for (const std::string& finding : findings)
        joined += finding + "\n";
    QVERIFY2(findings.empty(), (std::to_string(tries) + " tries:\n" + joined).c_str());
    QVERIFY(tries > 0);
}

std::string CNvrSubFormSiteTest::TryChannelAdd(const NvrTest::tagLobby& lobby)
{
    const NvrTest::tagOnSite onSite = NvrTest::OpenOnSite(*m_pSite, "nvr202");
    if (onSite.dialog == nullptr)
        return "the NVR dialog did not open";
    CNVRConfig& dialog = *onSite.dialog;
    const DizidTest::CBoxCloser discard;
    dialog.Form()->m_pListWidget->setCurrentRow(CNVRConfig::Channels);
    QListWidget* channels = dialog.Form()->m_pDigitalView;
    const int listed = channels->count();
    QString camera;
    QStringList notices;
    bool accepted = false;
    bool unchanged = false;
    const auto add = DizidTest::OnDialog<CNVRChannel>(
        [&](CNVRChannel* shown)
        {
            const tagDEZ_IPPARACFG_V40 before = shown->ipChannels;
            QSignalSpy told(shown, &CNVRChannel::SignalNotice);
            camera = shown->RowCount() == 1 ? shown->RowText(0) : QString();
            shown->OnBtnSelectAllClick();
            shown->SlotSettings();
            accepted = !shown->isVisible() && shown->result() == QDialog::Accepted;
            unchanged = std::memcmp(&before, &shown->ipChannels, sizeof before) == 0;
            for (const QList<QVariant>& notice : told)
                notices << notice.first().toString();
            if (shown->isVisible())
                shown->reject();
        });
    QTest::mouseClick(dialog.Form()->m_pDigitalAddBtn, Qt::LeftButton);
    if (!add.Answered() || camera.isEmpty())
        return "the dialog did not list the camera";
    if (!accepted)
    {
        if (!unchanged)
            return "refused, but the channels were changed";
        if (notices.size() != 1 || !notices.first().contains(camera))
            return "refused without naming the camera: \"" + notices.join(" | ").toStdString() + "\"";
        return std::string();
    }
    if (channels->count() != listed + 1)
        return "taken without a word, but no channel was added";
    NvrTest::WritesSince(*m_pSite, "nvr202");
    dialog.ClickSaveBtn();
    if (NvrTest::WritesSince(*m_pSite, "nvr202") == 0)
        return "taken, but Save wrote nothing";
    tagDEZ_IPPARACFG_V40 stored;
    if (!StoredChannels(stored))
        return "the NVR keeps no channel record";
    const Dizid::tagDeviceData typed = lobby.device->GetData();
    const DEZ_IPDEVINFO* entry = nullptr;
    for (const DEZ_IPDEVINFO& ipDevice : stored.ipDevices)
        if (ipDevice.ipDevEnable != 0 &&
            qDizid::DeviceText::Read(ipDevice.ipDevAddress.ipv4) == QString::fromUtf8(typed.Address))
            entry = &ipDevice;
    if (entry == nullptr)
        return "taken, but the camera's device is not in the NVR's record";
    const QString user = qDizid::DeviceText::Read(entry->ipDevUserName);
    const QString password = qDizid::DeviceText::Read(entry->ipDevPassword);
    if (user != QString::fromUtf8(typed.UserName) || password != QString::fromUtf8(typed.UserPwd))
        return "taken as \"" + user.toStdString() + "\" / \"" + password.toStdString() + "\"";
    dialog.ClickSaveBtn();
    if (const unsigned long long again = NvrTest::WritesSince(*m_pSite, "nvr202"); again != 0)
        return "the next Save wrote " + std::to_string(again) + " record(s)";
    return std::string();
}

bool CNvrSubFormSiteTest::StoredChannels(tagDEZ_IPPARACFG_V40& record) const
{
    std::ifstream file(m_pSite->Sim().StateDir() + "/nvr202/" + std::to_string(DEZ_GET_IPPARACFG_V40) +
                           "_0.rec",
                       std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() != sizeof record)
        return false;
    std::memcpy(&record, bytes.data(), sizeof record);
    return true;
}

DIZID_QTEST_MAIN(CNvrSubFormSiteTest)
#include "NvrSubFormSiteTest.moc"
