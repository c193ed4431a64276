// The form test of the dialogs the NVR dialog's pages open, on the capability site: every typed
// field given the values an installer gets wrong, confirmed, then the NVR dialog saved
// (tests/support/FormDriver.h).
#include "NvrOnSite.h"
#include "support/FormDriver.h"
#include "ui/nvrconfig/NVRConfig.h"
#include "ui/nvrconfig/NvrConfigForms.h"

#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>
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

private:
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

DIZID_QTEST_MAIN(CNvrSubFormSiteTest)
#include "NvrSubFormSiteTest.moc"
