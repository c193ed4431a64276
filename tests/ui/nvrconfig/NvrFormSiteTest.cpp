// The form test of the NVR dialog on the capability site: on each device it opens on, every page
// shown and every typed field of its tables given the values an installer gets wrong, then saved
// (tests/support/FormDriver.h), each device text tried at its field's limits first
// (tests/support/TextLimitDriver.h); the advanced network dialog both configuration dialogs open is
// tried the same way through its Confirm.  The dialogs the pages open have their own program
// (NvrSubFormSiteTest.cpp).
#include "NvrOnSite.h"
#include "support/FormDriver.h"
#include "support/TextLimitDriver.h"
#include "ui/netdialogs/NetAdvanceSettings.h"
#include "ui/nvrconfig/NVRConfig.h"
#include "ui/nvrconfig/NvrConfigForms.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/QtTestMain.h"

namespace
{
// What the form test still finds, each with why it stays.
const std::vector<DizidTest::tagOpenFinding> s_openFindings = {};

// Controls the reachability tour has not shown usable on any device yet, each with why.
const std::map<std::string, const char*> s_notYetReached = {
    {"CNVRConfig/m_pCancelBtn", "the frame's own key, not used by this dialog"},
    {"CNVRConfig/m_pReadAgainBtn", "shown only for a page whose read failed (aRefusedReadOffersReadAgain)"},
    {"CNVRConfig/m_pConfirmBtn", "the frame's own key, not used by this dialog"},
    {"CNVRConfig/m_pLeftBtn", "the frame's own key, not used by this dialog"},
    {"CNVRConfig/m_pCifBtn", "the frame's own key, not used by this dialog"},
    {"CNVRConfig/m_p4CifBtn", "the frame's own key, not used by this dialog"},
    {"CNVRConfig/m_plineEdit_ChannelNumber", "shows the device's value"},
    {"CNVRConfig/m_plineEdit_DeviceNumber", "shows the device's value"},
    {"CNVRConfig/m_plineEdit_DeviceType", "shows the device's value"},
    {"CNVRConfig/m_plineEdit_HDDNumber", "shows the device's value"},
    {"CNVRConfig/m_plineEdit_MAC", "shows the device's value"},
    {"CNVRConfig/m_pUserRemoveBtn",
     "the tour chooses the first account, the administrator, whom no one removes"},
    {"CNVRConfig/m_pcomboBox_NICType", "shows the device's value"},
    {"CNVRConfig/m_pcheckBox_ObtainAuto", "hidden on this dialog: the device's DHCP choice is kept as read"},
    {"CNVRConfig/m_pcomboBoxAttribute", "hidden on this dialog: every file search asks for all files"},
    {"CNVRConfig/m_pcomboBox_RecordReplace", "hidden on this dialog: the device's choice is kept as read"},
};

// The devices of the capability site the NVR dialog opens on.
const char* const s_devices[] = {"nvr202",      "nvr200", "dvr2301",  "nvr199",   "nvrbond",
                                 "nvrtwocards", "nvr205", "pcnvr203", "pcnvr2301"};
} // namespace

class CNvrFormSiteTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTypedFieldRefusedAtItsFieldOrStoredAsTyped();
    void everyControlIsUsableOnSomeDevice();

private:
    // The advanced network dialog (both configuration dialogs open it) on its own: what reaches its
    // opener is the block it hands back once confirmed.
    static int TryAdvancedNetwork(std::vector<DizidTest::tagFormFinding>& findings)
    {
        CNetAdvanceSettings dialog(true, nullptr);
        dialog.ShowAdvanceInfo();
        dialog.show();
        auto handed = std::make_shared<tagNetAdvanceInfo>(dialog.m_advanceInfo);
        const DizidTest::tagFormTarget target{"advanced network dialog", &dialog,
                                              [&dialog]
                                              {
                                                  dialog.SlotSettings();
                                                  dialog.setResult(0);
                                                  dialog.show(); // confirmed: the opener takes the block
                                              },
                                              [&dialog, handed]
                                              {
                                                  const bool changed =
                                                      std::memcmp(handed.get(), &dialog.m_advanceInfo,
                                                                  sizeof(tagNetAdvanceInfo)) != 0;
                                                  *handed = dialog.m_advanceInfo;
                                                  return changed ? 1ull : 0ull;
                                              }};
        DizidTest::CFormDriver driver;
        return driver.TryEveryField(target, findings);
    }

    std::unique_ptr<DizidTest::CConfigSite> m_pSite;
};

void CNvrFormSiteTest::initTestCase()
{
    m_pSite = std::make_unique<DizidTest::CConfigSite>();
    std::string error;
    QVERIFY2(m_pSite->Start(error), error.c_str());
}

void CNvrFormSiteTest::cleanupTestCase()
{
    m_pSite.reset();
}

void CNvrFormSiteTest::everyTypedFieldRefusedAtItsFieldOrStoredAsTyped()
{
    std::vector<DizidTest::tagFormFinding> findings;
    std::vector<std::string> textFindings;
    int tries = 0;
    int fields = 0;
    int opened = 0;
    for (const char* device : s_devices)
    {
        const NvrTest::tagOnSite onSite = NvrTest::OpenOnSite(*m_pSite, device);
        QVERIFY2(onSite.login >= 0, device);
        if (onSite.dialog == nullptr)
            continue;
        ++opened;
        CNVRConfig& dialog = *onSite.dialog;
        DizidTest::CFormDriver driver;
        DizidTest::CTextLimitDriver limits;
        const DizidTest::tagFormTarget target{
            std::string(device) + " NVR dialog", &dialog, [&dialog] { dialog.ClickSaveBtn(); },
            [this, device] { return NvrTest::WritesSince(*m_pSite, device); }};
        NvrTest::WritesSince(*m_pSite, device);
        for (int page = 0; page < CNVRConfig::PageCount; ++page)
        {
            dialog.Form()->m_pListWidget->setCurrentRow(page);
            fields += limits.TryEveryText(&dialog, device, textFindings);
            tries += driver.TryEveryField(target, findings);
        }
        const DizidTest::CBoxCloser discard;
        dialog.OnClose();
    }
    QVERIFY(opened > 0);
    tries += TryAdvancedNetwork(findings);
    const std::string unexplained = DizidTest::Unexplained(findings, s_openFindings);
    QVERIFY2(unexplained.empty(),
             qPrintable(QString::number(tries) + " tries:\n" + QString::fromStdString(unexplained)));
    QVERIFY(tries > 0);
    QVERIFY2(textFindings.empty() && fields > 0, DizidTest::TextLimitReport(fields, textFindings).c_str());
}

// Each control of the dialog's pages usable (shown and enabled) on some device of the site, in
// some state its boxes give.
void CNvrFormSiteTest::everyControlIsUsableOnSomeDevice()
{
    DizidTest::CReachability reach;
    for (const char* device : s_devices)
    {
        const NvrTest::tagOnSite onSite = NvrTest::OpenOnSite(*m_pSite, device);
        QVERIFY2(onSite.login >= 0, device);
        if (onSite.dialog == nullptr)
            continue;
        CNVRConfig& dialog = *onSite.dialog;
        const DizidTest::CBoxCloser answers;
        for (int page = 0; page < CNVRConfig::PageCount; ++page)
        {
            dialog.Form()->m_pListWidget->setCurrentRow(page);
            DizidTest::TryBoxes(&dialog, std::string(device) + " page " + std::to_string(page), reach);
        }
        dialog.OnClose();
    }
    const std::string unlisted = reach.Unlisted(s_notYetReached);
    QVERIFY2(unlisted.empty(), ("never usable on any device of the site:\n" + unlisted).c_str());
    QVERIFY(reach.Count() > 0);
}

DIZID_QTEST_MAIN(CNvrFormSiteTest)
#include "NvrFormSiteTest.moc"
