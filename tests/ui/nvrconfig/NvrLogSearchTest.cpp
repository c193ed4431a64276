#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "NvrConfigTests.h"
#include "NvrFixture.h"
#include "support/DialogDriver.h"
#include "ui/configkit/KitFixture.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/remotedevice/RemoteLogSearchThread.h"
#include "ui/widgets/controls/Progress.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

using DizidTest::CFakeConfigSdk;
using NvrTest::LogEntry;

namespace
{
const int s_nNormal = NvrTest::s_nNormalLogHandle;
const int s_nSmart = NvrTest::s_nSmartLogHandle;

// The NVR dialog over scripted log searches.
struct tagLogDialog
{
    tagLogDialog(CFakeConfigSdk& fake)
        : dialog(nullptr, KitTest::Bind(fake), reboots.Actions(), NvrTest::FileCalls(reboots),
                 script.Calls()),
          notices(&dialog, &CNVRConfig::SignalNotice)
    {
        dialog.m_iUserID = NvrTest::s_nUser;
        dialog.SetIdentity({"nvr202", "admin"});
        dialog.ShowDeviceInfo();
        dialog.show();
        Ui().m_pListWidget->setCurrentRow(CNVRConfig::Log);
    }
    DizidUiForMac::tagNvrConfigForms& Ui() { return *dialog.Form(); }
    bool WorkerDone()
    {
        const auto* worker = dialog.findChild<RemoteLogSearchThread*>();
        return worker != nullptr && QTest::qWaitFor([worker] { return !worker->isRunning(); }, 5000);
    }
    QStringList Items(QComboBox* combo)
    {
        QStringList texts;
        for (int item = 0; item < combo->count(); ++item)
            texts << combo->itemText(item);
        return texts;
    }

    NvrTest::tagRebootLog reboots;
    NvrTest::tagLogScript script;
    CNVRConfig dialog;
    QSignalSpy notices;
};
} // namespace

// The major types follow the device type; the query mode enables the inputs it filters by.
void CNvrLogSearchTest::logPageInputs()
{
    const struct
    {
        uint16_t type;
        QStringList majors;
    } devices[] = {{201, {"All", "Exception", "Operation"}},
                   {202, {"All", "Exception", "Operation", "Information"}},
                   {200, {"All", "Alarm", "Exception", "Operation"}},
                   {2301, {"All", "Alarm", "Exception", "Operation", "Information"}}};
    for (const auto& device : devices)
    {
        CFakeConfigSdk fake;
        NvrTest::SeedNvr(fake, device.type);
        tagLogDialog open(fake);
        QCOMPARE(open.Items(open.Ui().m_pMainTypecomboBox), device.majors);
    }
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagLogDialog open(fake);
    DizidUiForMac::tagNvrConfigForms& ui = open.Ui();
    QVERIFY(!ui.m_pMainTypecomboBox->isEnabled() && !ui.m_pLogStartDateTimeEdit->isEnabled());
    ui.m_pQueryModecomboBox->setCurrentIndex(1);
    QVERIFY(ui.m_pMainTypecomboBox->isEnabled() && ui.m_pMinorTypecomboBox->isEnabled());
    QVERIFY(!ui.m_pLogStartDateTimeEdit->isEnabled());
    ui.m_pQueryModecomboBox->setCurrentIndex(2);
    QVERIFY(!ui.m_pMainTypecomboBox->isEnabled() && ui.m_pLogStopDateTimeEdit->isEnabled());
    ui.m_pQueryModecomboBox->setCurrentIndex(3);
    QVERIFY(ui.m_pMainTypecomboBox->isEnabled() && ui.m_pLogStopDateTimeEdit->isEnabled());
    ui.m_pMainTypecomboBox->setCurrentIndex(ui.m_pMainTypecomboBox->findData(3));
    QCOMPARE(ui.m_pMinorTypecomboBox->count(), 67);
    ui.m_pMinorTypecomboBox->setCurrentIndex(5);
    QCOMPARE(ui.m_pMinorTypecomboBox->itemData(5, Qt::ToolTipRole).toString(),
             ui.m_pMinorTypecomboBox->itemText(5));
    ui.m_pMainTypecomboBox->setCurrentIndex(ui.m_pMainTypecomboBox->findData(1));
    QCOMPARE(ui.m_pMinorTypecomboBox->currentData().toInt(), 0);
    QCOMPARE(ui.m_pMinorTypecomboBox->count(), 7);
}

// A search lists both logs merged; an empty one says so; a refusal for want of the right opens
// no SMART search and says so; a wrong time order opens nothing.
void CNvrLogSearchTest::logPageSearches()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagLogDialog open(fake);
    DizidUiForMac::tagNvrConfigForms& ui = open.Ui();
    open.script.entries[s_nNormal] = {LogEntry(9, 0, 0, 3, 112), LogEntry(7, 0, 0, 2, 39)};
    open.script.entries[s_nSmart] = {LogEntry(8, 0, 0, 4, 162)};
    // The search runs under its progress dialog, which the pages drive to its end; the click
    // returns once it closed.
    QSignalSpy progress(&open.dialog, &CNVRConfig::SetProgressChanged);
    QTest::mouseClick(ui.m_pLogSearchBtn, Qt::LeftButton);
    QVERIFY(!progress.isEmpty());
    const auto last = progress.last().at(0).value<ProgressInfo>();
    QCOMPARE(last.iCurrent, 3);
    QCOMPARE(last.iTotal, 3);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(ui.m_pLogTreeView->rowCount(), 3);
    QCOMPARE(ui.m_pLogTreeView->item(0, 2)->text(), QString("Exception"));
    QCOMPARE(ui.m_pLogTreeView->item(1, 3)->text(), QString("SMART Information"));
    QCOMPARE(ui.m_pLogTreeView->item(2, 3)->text(), QString("Remote Login"));
    QCOMPARE(open.reboots.logsOpened, (std::vector<std::array<int, 4>>{{0, 0, 0, 0}, {1, 0, 0, 0}}));

    QVERIFY(open.WorkerDone());
    QTest::mouseClick(ui.m_pLogSearchBtn, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&open] { return open.notices.count() == 1; }, 5000));
    QCOMPARE(open.notices.at(0).at(0).toString(), QString("No log found!"));
    QCOMPARE(ui.m_pLogTreeView->rowCount(), 0);

    QVERIFY(open.WorkerDone());
    QCOMPARE(open.script.Closed().size(), size_t(4));
    open.reboots.logsOpened.clear();
    open.reboots.logRefusal = 2;
    QString refusal;
    const auto box = DizidTest::OnDialog<CWarningDlg>(
        [&refusal](CWarningDlg* shown)
        {
            for (const QLabel* label : shown->findChildren<QLabel*>())
                refusal += label->text();
            shown->reject();
        });
    const int noticesBefore = open.notices.count();
    QTest::mouseClick(ui.m_pLogSearchBtn, Qt::LeftButton);
    QVERIFY(box.Answered());
    QVERIFY2(refusal.contains(QStringLiteral("No query log privilege.")), qPrintable(refusal));
    QCOMPARE(open.notices.count(), noticesBefore);
    QCOMPARE(open.reboots.logsOpened.size(), size_t(1));
    open.reboots.logRefusal = 23;
    QTest::mouseClick(ui.m_pLogSearchBtn, Qt::LeftButton);
    QCOMPARE(open.notices.last().at(0).toString(), QString("nvr202 Search failed! Error:23"));

    open.reboots.logsOpened.clear();
    ui.m_pQueryModecomboBox->setCurrentIndex(2);
    ui.m_pLogStopDateTimeEdit->setDateTime(ui.m_pLogStartDateTimeEdit->dateTime().addSecs(-1));
    QTest::mouseClick(ui.m_pLogSearchBtn, Qt::LeftButton);
    QCOMPARE(open.notices.last().at(0).toString(),
             QString("The start time should be earlier than end time."));
    QVERIFY(open.reboots.logsOpened.empty());
}

// The log table scrolls sideways, so its type columns widen to their texts as rows come in
// instead of cutting them ("Informat...", "Motion ...").
void CNvrLogSearchTest::logColumnsShowTheirTexts()
{
    CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 100);
    tagLogDialog open(fake);
    DizidUiForMac::tagNvrConfigForms& ui = open.Ui();
    open.script.entries[s_nNormal] = {LogEntry(9, 0, 0, 1, 3), LogEntry(7, 0, 0, 4, 162)};
    // In a larger face than the test platform's narrow one, as on a desktop, the texts outgrow the
    // columns' first widths.
    QFont larger = ui.m_pLogTreeView->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.6);
    ui.m_pLogTreeView->setFont(larger);
    QTest::mouseClick(ui.m_pLogSearchBtn, Qt::LeftButton);
    QCOMPARE(ui.m_pLogTreeView->rowCount(), 2);
    QCOMPARE(ui.m_pLogTreeView->item(1, 3)->text(), QString("Motion Detection Starts"));
    const QFontMetrics metrics(larger);
    for (int row = 0; row < 2; ++row)
        for (int column = 2; column <= 3; ++column)
        {
            const QString text = ui.m_pLogTreeView->item(row, column)->text();
            QVERIFY2(ui.m_pLogTreeView->columnWidth(column) > metrics.horizontalAdvance(text),
                     qPrintable(text));
        }
    QVERIFY(open.WorkerDone());
}

void CNvrLogSearchTest::initTestCase()
{
    m_pDb = std::make_unique<DizidTest::CTestDatabase>();
}

void CNvrLogSearchTest::cleanupTestCase()
{
    m_pDb.reset();
}
