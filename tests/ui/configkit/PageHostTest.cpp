#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include <cstddef>

#include "ConfigKitTests.h"
#include "KitFixture.h"
#include "ui/configkit/Fields.h"
#include "ui/configkit/PageHost.h"

using KitTest::tagTestRecord;
namespace Kit = qDizid::ConfigKit;

namespace
{
const int s_nUser = 1;

QStringList Names(const std::vector<tagRecordKey>& keys)
{
    QStringList names;
    for (const tagRecordKey& key : keys)
        names << key.name;
    return names;
}

QList<unsigned int> WrittenCommands(const DizidTest::CFakeConfigSdk& fake)
{
    QList<unsigned int> commands;
    for (const auto& call : fake.Writes())
        commands << call.command;
    return commands;
}

// A dialog's records on the fake device: each seeded, read once.
struct tagDevice
{
    DizidTest::CFakeConfigSdk fake;
    tagConfigSdk sdk = KitTest::Bind(fake);
    QWidget dialog;
    CCallRunner* runner = new CCallRunner(&dialog);
    CRecordSet set;

    CRecordRef<tagTestRecord> Add(unsigned int getCommand, const QString& name, bool seeded = true)
    {
        if (seeded)
            fake.Seed(getCommand, 0, KitTest::SampleRecord());
        fake.Link(getCommand, getCommand + 1);
        return set.Add<tagTestRecord>(KitTest::Key(getCommand, 0, name));
    }
    tagLoadReport Load() { return runner->Load(set, "Loading", Kit::DeviceReader(sdk, s_nUser)); }
    tagSaveReport Save(CRecordSet::OnFailure onFailure)
    {
        return runner->Save(set, "Saving", Kit::DeviceWriter(sdk, s_nUser), onFailure);
    }
};

// A page with the port of one record, typed in a line.
CConfigPage* PortPage(QWidget* parent, CRecordRef<tagTestRecord> record, int* made)
{
    ++*made;
    auto* page = new CConfigPage(parent);
    auto* port = new QLineEdit(page);
    port->setObjectName("port");
    page->AddRecord(record.Copy());
    page->Fields().Add(Kit::Number(port, record, &tagTestRecord::wPort, "Port", 1, 65535, "Port 1-65535"));
    return page;
}
} // namespace

// Two pages edit parts of one record: each is marked only while its own part differs.
void CPageHostTest::pagesOfASharedRecordMarkTheirOwnPart()
{
    tagDevice device;
    CRecordRef<tagTestRecord> shared = device.Add(1000, "Shared");
    QVERIFY(device.Load().Succeeded());
    auto* list = new QListWidget(&device.dialog);
    auto* stack = new QStackedWidget(&device.dialog);
    CPageHost host(list, stack, [](int) { return true; });
    // Each page's field edits its own part; the last page has none and watches past the end.
    const auto partPage = [shared](QWidget* parent, size_t offset, size_t size, int field)
    {
        auto* page = new CConfigPage(parent);
        page->AddRecordPart(shared.Copy(), offset, size);
        if (field == 1)
        {
            auto* port = new QLineEdit(page);
            port->setObjectName("port");
            page->Fields().Add(
                Kit::Number(port, shared, &tagTestRecord::wPort, "Port", 1, 65535, "Port 1-65535"));
        }
        else if (field == 2)
        {
            auto* mode = new QSpinBox(page);
            mode->setObjectName("mode");
            page->Fields().Add(Kit::Number(mode, shared, &tagTestRecord::byMode, "Mode"));
        }
        return page;
    };
    host.SetPages({{1, "Ports", 0,
                    [&](QWidget* parent)
                    { return partPage(parent, offsetof(tagTestRecord, wPort), sizeof(uint16_t), 1); }},
                   {2, "Modes", 0,
                    [&](QWidget* parent) { return partPage(parent, offsetof(tagTestRecord, byMode), 1, 2); }},
                   {3, "Past the end", 0,
                    [&](QWidget* parent) { return partPage(parent, sizeof(tagTestRecord) - 1, 8, 0); }}});
    for (int id : {3, 2, 1})
        host.ShowPage(id);
    host.MadePage(1)->findChild<QLineEdit*>("port")->setText("8000");
    QCOMPARE(list->item(0)->text(), QString("Ports *"));
    QCOMPARE(list->item(1)->text(), QString("Modes"));
    QCOMPARE(list->item(2)->text(), QString("Past the end"));
    host.MadePage(2)->findChild<QSpinBox*>("mode")->setValue(shared.Working().byMode + 1);
    QCOMPARE(list->item(1)->text(), QString("Modes *"));
    QVERIFY(host.IsDirty());
}

void CPageHostTest::saveReportWithOneFailingRecord_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("notTried");
    QTest::addColumn<QList<unsigned int>>("writeCalls");
    QTest::newRow("go on after a failure") << false << QStringList{"Picture", "Network"} << QStringList{}
                                           << QList<unsigned int>{1001, 1011, 1021};
    QTest::newRow("stop at a failure")
        << true << QStringList{"Picture"} << QStringList{"Network"} << QList<unsigned int>{1001, 1011};
}

// Only the differing records are written, in the set's order; the one the device refuses is
// named with its error, stays changed, and the save does not count as done.
void CPageHostTest::saveReportWithOneFailingRecord()
{
    QFETCH(bool, stop);
    QFETCH(QStringList, written);
    QFETCH(QStringList, notTried);
    QFETCH(QList<unsigned int>, writeCalls);
    tagDevice device;
    std::vector<CRecordRef<tagTestRecord>> records = {device.Add(1000, "Picture"),
                                                      device.Add(1010, "Display"),
                                                      device.Add(1020, "Network"), device.Add(1030, "Other")};
    QVERIFY(device.Load().Succeeded());
    for (size_t i = 0; i < 3; ++i)
        records[i].Working().wPort = 8000;
    device.fake.Fail(1011, 2);

    const tagSaveReport report =
        device.Save(stop ? CRecordSet::OnFailure::Stop : CRecordSet::OnFailure::GoOn);
    QVERIFY(!report.Succeeded());
    QCOMPARE(Names(report.written), written);
    QCOMPARE(Names(report.notTried), notTried);
    QCOMPARE(report.failed.size(), size_t(1));
    QCOMPARE(report.FailedNames(), QString("Display (2)"));
    QVERIFY(!report.failed[0].notRead);
    QCOMPARE(WrittenCommands(device.fake), writeCalls);
    QVERIFY(records[1].Copy().IsDirty());
    QVERIFY(!records[0].Copy().IsDirty());
    QCOMPARE(records[2].Copy().IsDirty(), stop);
    QCOMPARE(device.fake.Stored<tagTestRecord>(1000, 0).wPort, uint16_t(8000));
    QCOMPARE(device.fake.Stored<tagTestRecord>(1010, 0).wPort, uint16_t(554));

    // Once the device takes it, only what still differs is written.
    device.fake.Heal(1011);
    const size_t before = device.fake.Writes().size();
    const tagSaveReport again = device.Save(CRecordSet::OnFailure::Stop);
    QVERIFY(again.Succeeded());
    QCOMPARE(int(device.fake.Writes().size() - before), stop ? 2 : 1);
    QVERIFY(!device.set.IsDirty());
}

void CPageHostTest::pagesMadeOnFirstShowWithTheirMarks()
{
    tagDevice device;
    CRecordRef<tagTestRecord> network = device.Add(1000, "Network");
    CRecordRef<tagTestRecord> other = device.Add(1010, "Other");
    QVERIFY(device.Load().Succeeded());
    auto* list = new QListWidget(&device.dialog);
    auto* stack = new QStackedWidget(&device.dialog);
    CPageHost host(list, stack, [](int right) { return right != 9; });
    int made = 0;
    host.SetPages({{1, "Network", 0, [&](QWidget* parent) { return PortPage(parent, network, &made); }},
                   {2, "Secret", 9, [&](QWidget* parent) { return PortPage(parent, other, &made); }},
                   {3, "Other", 5, [&](QWidget* parent) { return PortPage(parent, other, &made); }}});
    QCOMPARE(host.ListedIds(), (std::vector<int>{1, 3}));
    QCOMPARE(made, 0);
    QVERIFY(host.ShowPage(2) == nullptr);

    list->setCurrentRow(0);
    QCOMPARE(made, 1);
    CConfigPage* page = host.MadePage(1);
    QCOMPARE(stack->currentWidget(), page);
    auto* port = page->findChild<QLineEdit*>("port");
    QCOMPARE(port->text(), QString("554"));
    QCOMPARE(host.ShowPage(1), page);
    QCOMPARE(made, 1);
    QVERIFY(!host.IsDirty());

    port->setText("8000");
    QCOMPARE(list->item(0)->text(), QString("Network *"));
    QCOMPARE(list->item(1)->text(), QString("Other"));

    // A refused field: its page comes up and nothing is written.
    host.ShowPage(3);
    QCOMPARE(made, 2);
    port->setText("0");
    tagSaveOutcome outcome = host.Save(device.set, *device.runner, "Saving",
                                       Kit::DeviceWriter(device.sdk, s_nUser), CRecordSet::OnFailure::Stop);
    QVERIFY(!outcome.Saved());
    QCOMPARE(outcome.invalid->page, 1);
    QCOMPARE(outcome.invalid->field.reason, QString("Port 1-65535"));
    QCOMPARE(host.CurrentId(), 1);
    QVERIFY(device.fake.Writes().empty());

    port->setText("8000");
    outcome = host.Save(device.set, *device.runner, "Saving", Kit::DeviceWriter(device.sdk, s_nUser),
                        CRecordSet::OnFailure::Stop);
    QVERIFY(outcome.Saved());
    QCOMPARE(WrittenCommands(device.fake), QList<unsigned int>{1001});
    QCOMPARE(list->item(0)->text(), QString("Network"));
    QVERIFY(!host.IsDirty());
}

// The record the device would not read is never written, even when its page was edited: the
// save names it with the read's error.
void CPageHostTest::aRecordWhoseReadFailedIsNeverWritten()
{
    tagDevice device;
    CRecordRef<tagTestRecord> picture = device.Add(1000, "Picture");
    CRecordRef<tagTestRecord> unread = device.Add(1010, "Display", false);
    const tagLoadReport load = device.Load();
    QCOMPARE(load.failed.size(), size_t(1));
    QCOMPARE(load.failed[0].key.name, QString("Display"));
    QCOMPARE(load.failed[0].error, DizidTest::CFakeConfigSdk::s_nNotSupported);
    QCOMPARE(unread.Copy().GetState(), CRecordCopy::State::ReadFailed);

    QLineEdit port;
    CFieldTable table;
    table.Add(Kit::Number(&port, unread, &tagTestRecord::wPort, "Port", 1, 65535, "Port 1-65535"));
    table.Load();
    port.setText("8000");
    table.Store();
    QVERIFY(!device.set.IsDirty());
    tagSaveReport report = device.Save(CRecordSet::OnFailure::GoOn);
    QVERIFY(!report.Succeeded());
    QCOMPARE(report.FailedNames(), QString("Display (23)"));
    QVERIFY(report.failed[0].notRead);
    QVERIFY(device.fake.Writes().empty());

    picture.Working().byMode = 5;
    report = device.Save(CRecordSet::OnFailure::GoOn);
    QCOMPARE(Names(report.written), QStringList{"Picture"});
    QCOMPARE(report.FailedNames(), QString("Display (23)"));
    QCOMPARE(WrittenCommands(device.fake), QList<unsigned int>{1001});
}

// A dialog with its own buttons for pages: the host follows them and styles the chosen one; a
// page with a read of its own reads at its first showing, again while its read fails and after
// it was marked stale, and only then are its fields loaded.
void CPageHostTest::pagesChosenByButtonsReadWhenStale()
{
    tagDevice device;
    CRecordRef<tagTestRecord> network = device.Add(1000, "Network");
    device.fake.Fail(1000, DizidTest::CFakeConfigSdk::s_nNotSupported);
    CRecordRef<tagTestRecord> other = device.Add(1010, "Other");
    auto* stack = new QStackedWidget(&device.dialog);
    auto* buttons = new QButtonGroup(&device.dialog);
    QStringList titles;
    QList<int> selected;
    for (int i = 0; i < 2; ++i)
        buttons->addButton(new QPushButton(&device.dialog), i);
    tagPageSelector selector{
        [&](const QStringList& listed) { titles = listed; }, [&](int row) { selected << row; }, {}};
    CPageHost host(selector, stack, [](int) { return true; });
    QObject::connect(buttons, &QButtonGroup::idClicked, &host, &CPageHost::ChooseRow);
    int made = 0;
    QList<int> reads;
    auto reader = [&](int id)
    {
        return [&, id](CConfigPage*)
        {
            reads << id;
            return device.runner->Load(device.set, "Loading", Kit::DeviceReader(device.sdk, s_nUser))
                .Succeeded();
        };
    };
    host.SetPages(
        {{1, "Network", 0, [&](QWidget* parent) { return PortPage(parent, network, &made); }, {}, reader(1)},
         {2, "Other", 0, [&](QWidget* parent) { return PortPage(parent, other, &made); }, {}, reader(2)}});
    QCOMPARE(titles, (QStringList{"Network", "Other"}));
    QVERIFY(host.IsStale(1) && host.IsStale(2));

    // The read fails: the page is shown unloaded and stays stale.
    buttons->button(0)->click();
    QCOMPARE(made, 1);
    QCOMPARE(reads, QList<int>{1});
    QCOMPARE(selected, QList<int>{0});
    QCOMPARE(stack->currentWidget(), host.MadePage(1));
    auto* port = host.MadePage(1)->findChild<QLineEdit*>("port");
    QVERIFY(port->text().isEmpty());
    QVERIFY(host.IsStale(1));

    device.fake.Heal(1000);
    buttons->button(1)->click();
    QCOMPARE(selected, (QList<int>{0, 1}));
    buttons->button(0)->click();
    QCOMPARE(reads, (QList<int>{1, 2, 1}));
    QCOMPARE(made, 2);
    QCOMPARE(port->text(), QString("554"));
    QVERIFY(!host.IsStale(1));

    // Read pages are not read again until marked stale.
    buttons->button(1)->click();
    buttons->button(0)->click();
    QCOMPARE(reads, (QList<int>{1, 2, 1}));
    // Buttons show no marks: an edit is stored when the dialog asks, not on every change.
    port->setText("8000");
    QCOMPARE(network.Working().wPort, uint16_t(554));
    QVERIFY(host.IsDirty());
    QCOMPARE(network.Working().wPort, uint16_t(8000));
    host.MarkAllStale();
    QVERIFY(host.IsStale(2));
    device.fake.Seed(1000, 0, KitTest::SampleRecord(9000));
    host.ShowPage(1);
    QCOMPARE(reads, (QList<int>{1, 2, 1, 1}));
    QCOMPARE(port->text(), QString("9000"));
    QCOMPARE(made, 2);
    QCOMPARE(stack->count(), 2);
}

// The device restarted under an edited page: once read again the page shows the device's values,
// and its mark goes with the edit it no longer holds.
void CPageHostTest::aPageReadAgainLosesItsMark()
{
    tagDevice device;
    CRecordRef<tagTestRecord> network = device.Add(1000, "Network");
    auto* list = new QListWidget(&device.dialog);
    auto* stack = new QStackedWidget(&device.dialog);
    CPageHost host(list, stack, [](int) { return true; });
    int made = 0;
    const auto read = [&](CConfigPage*)
    { return device.runner->Load(device.set, "Loading", Kit::DeviceReader(device.sdk, s_nUser)).Succeeded(); };
    host.SetPages(
        {{1, "Network", 0, [&](QWidget* parent) { return PortPage(parent, network, &made); }, {}, read}});
    host.ShowPage(1);
    auto* port = host.MadePage(1)->findChild<QLineEdit*>("port");
    port->setText("8000");
    QCOMPARE(list->item(0)->text(), QString("Network *"));

    network.Copy().SetReadFailed(0);
    host.MarkAllStale();
    host.ShowPage(1);
    QCOMPARE(port->text(), QString("554"));
    QCOMPARE(list->item(0)->text(), QString("Network"));
    QVERIFY(!host.IsDirty());
}

// A page whose read the user cancelled shows no values, takes no part in the checks and reads at
// its next showing; once read it is not read again.  A hidden row keeps the rows' places.
void CPageHostTest::aCancelledReadIsTriedAtTheNextShowing()
{
    tagDevice device;
    CRecordRef<tagTestRecord> network = device.Add(1000, "Network");
    QVERIFY(device.Load().Succeeded());
    auto* list = new QListWidget(&device.dialog);
    auto* stack = new QStackedWidget(&device.dialog);
    CPageHost host(list, stack, [](int) { return true; });
    int made = 0;
    std::vector<bool> answers = {false, true};
    int reads = 0;
    QPixmap square(8, 8);
    square.fill(Qt::red);
    host.SetPages({{1, "Status", 0, [&](QWidget* parent) { return PortPage(parent, network, &made); }},
                   {2, "Zero", 0, [&](QWidget* parent) { return PortPage(parent, network, &made); }},
                   {3, "Network", 0, [&](QWidget* parent) { return PortPage(parent, network, &made); },
                    QIcon(square), [&](CConfigPage*) { return answers[size_t(reads++)]; }}});
    QSignalSpy shown(&host, &CPageHost::SignalPageShown);
    host.SetPageHidden(2, true);
    QCOMPARE(list->count(), 3);
    QVERIFY(list->item(1)->isHidden());
    QVERIFY(!list->item(2)->isHidden());
    QVERIFY(!list->item(2)->icon().isNull());
    QVERIFY(list->item(0)->icon().isNull());

    list->setCurrentRow(2);
    CConfigPage* page = host.MadePage(3);
    QVERIFY(page != nullptr);
    QCOMPARE(stack->currentWidget(), page);
    QVERIFY(!host.IsLoaded(3));
    auto* port = page->findChild<QLineEdit*>("port");
    QCOMPARE(port->text(), QString()); // nothing shown as read
    port->setText("0");
    QVERIFY(!host.FirstInvalid()); // an unloaded page is not checked

    host.ShowPage(1);
    QVERIFY(host.IsLoaded(1)); // a page without a read is loaded once made
    list->setCurrentRow(2);
    QCOMPARE(made, 2);
    QCOMPARE(reads, 2);
    QVERIFY(host.IsLoaded(3));
    QCOMPARE(port->text(), QString("554"));
    host.ShowPage(1);
    host.ShowPage(3);
    QCOMPARE(reads, 2);
    QCOMPARE(made, 2);
    QCOMPARE(shown.count(), 5); // every showing is told, the first ones too
    QCOMPARE(shown.last().at(0).toInt(), 3);
}

// A factory may put its page in the stack itself (in the place of the form it wraps): it stays
// there, and the stack's other pages keep theirs.
void CPageHostTest::aPageTheFactoryPlacedKeepsItsPlace()
{
    tagDevice device;
    CRecordRef<tagTestRecord> network = device.Add(1000, "Network");
    QVERIFY(device.Load().Succeeded());
    auto* list = new QListWidget(&device.dialog);
    auto* stack = new QStackedWidget(&device.dialog);
    auto* form = new QWidget(stack);
    auto* last = new QWidget(stack);
    stack->addWidget(form);
    stack->addWidget(last);
    CPageHost host(list, stack, [](int) { return true; });
    int made = 0;
    host.SetPages({{1, "Network", 0,
                    [&](QWidget* parent)
                    {
                        CConfigPage* page = PortPage(parent, network, &made);
                        stack->removeWidget(form);
                        stack->insertWidget(0, page);
                        return page;
                    }},
                   {2, "Other", 0, [&](QWidget* parent) { return PortPage(parent, network, &made); }}});
    CConfigPage* page = host.ShowPage(1);
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->indexOf(page), 0);
    QCOMPARE(stack->indexOf(last), 1);
    QCOMPARE(stack->currentWidget(), page);
    host.ShowPage(2);
    QCOMPARE(stack->indexOf(host.MadePage(2)), 2);
    host.ShowPage(1);
    QCOMPARE(made, 2);
    QCOMPARE(list->currentRow(), 0);
}

// The dialog's keys exist before a page is made; the page's fields come before them in the tab
// chain, as in a dialog whose pages are built with it.
void CPageHostTest::aPageMadeLateKeepsTheKeysLastInTheTabChain()
{
    tagDevice device;
    CRecordRef<tagTestRecord> network = device.Add(1000, "Network");
    QVERIFY(device.Load().Succeeded());
    auto* list = new QListWidget(&device.dialog);
    auto* stack = new QStackedWidget(&device.dialog);
    auto* save = new QPushButton("Save", &device.dialog);
    auto* close = new QPushButton("Close", &device.dialog);
    CPageHost host(list, stack, [](int) { return true; });
    int made = 0;
    host.SetPages({{1, "Network", 0,
                    [&](QWidget* parent)
                    {
                        CConfigPage* page = PortPage(parent, network, &made);
                        page->KeepKeysLast({save, close});
                        return page;
                    }}});
    QWidget* port = host.ShowPage(1)->findChild<QWidget*>("port");
    QCOMPARE(port->nextInFocusChain(), save);
    QCOMPARE(save->nextInFocusChain(), close);
}
