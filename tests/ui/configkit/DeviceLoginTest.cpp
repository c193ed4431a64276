#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "ConfigKitTests.h"
#include "KitFixture.h"
#include "support/Pump.h"
#include "ui/configkit/CloseGuard.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/DeviceLoginWatch.h"
#include "ui/configkit/DeviceResult.h"
#include "ui/configkit/Fields.h"
#include "ui/configkit/PageHost.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <atomic>
#include <memory>

namespace Kit = qDizid::ConfigKit;
using KitTest::tagTestRecord;

namespace
{
// A device whose log-in id the test changes, as a reboot or a dropped link would.
struct tagMovingLogin
{
    std::shared_ptr<std::atomic<int>> id = std::make_shared<std::atomic<int>>(3);
    CDeviceLogin login{[id = id] { return id->load(); }};
};
} // namespace

// Each call takes the id the device has now; while it is away the SDK is not asked.
void CDeviceLoginTest::callsTakeTheCurrentLogin()
{
    tagMovingLogin device;
    DizidTest::CFakeConfigSdk fake;
    fake.Seed(1000, 0, KitTest::SampleRecord());
    fake.Link(1000, 1001);
    std::vector<int> users;
    tagConfigSdk sdk = KitTest::Bind(fake);
    const auto get = sdk.get;
    sdk.get = [&users, get](int user, unsigned int command, int channel, void* buffer, unsigned int size,
                            unsigned int* returned)
    {
        users.push_back(user);
        return get(user, command, channel, buffer, size, returned);
    };
    const RecordRead read = Kit::DeviceReader(sdk, device.login);
    const tagRecordKey key = KitTest::Key(1000, 0, "Test");
    tagTestRecord record;
    QVERIFY(read(key, &record, sizeof(record)).ok);
    device.id->store(-1);
    const tagCallResult away = read(key, &record, sizeof(record));
    QVERIFY(!away.ok);
    QCOMPARE(away.error, 47u);
    device.id->store(8);
    QVERIFY(read(key, &record, sizeof(record)).ok);
    QCOMPARE(users, (std::vector<int>{3, 8}));
}

// A device away after a call went unanswered in time is said to be slow, not offline; an answer
// (a refusal too) or a broken link says offline again; a call that never reached it changes
// nothing.  Copies of the log-in (the page's watch) know the same.
void CDeviceLoginTest::absenceAfterATimeOutIsSlowness()
{
    tagMovingLogin device;
    unsigned int error = 0;
    tagConfigSdk sdk;
    sdk.get = [&error](int, unsigned int, int, void*, unsigned int, unsigned int*) { return error == 0; };
    sdk.lastError = [&error] { return error; };
    const RecordRead read = Kit::DeviceReader(sdk, device.login);
    const CDeviceLogin copy = device.login;
    const tagRecordKey key = KitTest::Key(1000, 0, "Test");
    tagTestRecord record;
    const auto away = [&]
    {
        device.id->store(-1);
        const QString notice = copy.AbsenceNotice();
        read(key, &record, sizeof(record)); // not sent while away
        const bool kept = copy.AbsenceNotice() == notice;
        device.id->store(3);
        return kept ? notice : QStringLiteral("changed by a call never sent");
    };
    QCOMPARE(away(), CDeviceLogin::AwayNotice());
    const std::pair<unsigned int, QString> outcomes[] = {
        {10, CDeviceLogin::SlowNotice()},                                  // time-out
        {2, CDeviceLogin::AwayNotice()},                                   // the device refused: it answered
        {10, CDeviceLogin::SlowNotice()}, {9, CDeviceLogin::AwayNotice()}, // the link broke
        {10, CDeviceLogin::SlowNotice()}, {0, CDeviceLogin::AwayNotice()},
    };
    for (const auto& [outcome, notice] : outcomes)
    {
        error = outcome;
        read(key, &record, sizeof(record));
        QCOMPARE(away(), notice);
    }
}

void CDeviceLoginTest::watchSaysAwayAndBack()
{
    tagMovingLogin device;
    CDeviceLoginWatch watch(device.login, nullptr, 20);
    QSignalSpy away(&watch, &CDeviceLoginWatch::SignalAway);
    QSignalSpy back(&watch, &CDeviceLoginWatch::SignalBack);
    QCOMPARE(watch.LastId(), 3);
    device.id->store(-1);
    QVERIFY(DizidTest::PumpUntil([&] { return away.count() == 1; }));
    device.id->store(9);
    QVERIFY(DizidTest::PumpUntil([&] { return back.count() == 1; }));
    QCOMPARE(back.at(0).at(0).toInt(), 9);
    QCOMPARE(away.count(), 1);
    // Logged in again under another id: what the page read may be stale too.
    device.id->store(12);
    QVERIFY(DizidTest::PumpUntil([&] { return back.count() == 2; }));
}

// The title bar's close button, Cancel and a close from outside all ask; a refusal keeps the
// dialog open, an approval closes it.
void CDeviceLoginTest::closeGuardAsksOnEveryWayOut()
{
    CBaseDialog dialog;
    int asked = 0;
    bool answer = false;
    CCloseGuard guard(&dialog,
                      [&]
                      {
                          ++asked;
                          return answer;
                      });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.OnCloseBtnClicked();
    dialog.OnCancleBtnClicked();
    dialog.close();
    QCOMPARE(asked, 3);
    QVERIFY(dialog.isVisible());
    answer = true;
    QVERIFY(guard.TryClose());
    QCOMPARE(asked, 4);
    QVERIFY(!dialog.isVisible());
}

// One device, one last result: a failure replaces a success, a success never replaces the
// failure of the same action, the next action or an edit takes it from the line and the status
// line.
void CDeviceLoginTest::aDevicesResultStandsUntilItsNextActionOrEdit()
{
    QLabel line;
    QStringList posted;
    int withdrawn = 0;
    CDeviceResult result(&line, {[&posted](const QString& text, bool withEvent)
                                 { posted << text + (withEvent ? QStringLiteral(" +event") : QString()); },
                                 [&withdrawn] { ++withdrawn; }});
    result.Succeeded(QStringLiteral("Save successful."));
    QCOMPARE(line.text(), QStringLiteral("Save successful."));
    result.Failed(QStringLiteral("Save failed!"));
    QCOMPARE(line.text(), QStringLiteral("Save failed!"));
    result.Succeeded(QStringLiteral("Saved the rest."));
    QCOMPARE(line.text(), QStringLiteral("Save failed!"));
    QVERIFY(result.ShowsFailure());
    QCOMPARE(posted, (QStringList{"Save successful.", "Save failed! +event"}));
    result.Begin();
    QCOMPARE(line.text(), QString());
    QVERIFY(line.isHidden());
    QCOMPARE(withdrawn, 1);
    result.Succeeded(QStringLiteral("Reboot successful."));
    QCOMPARE(line.text(), QStringLiteral("Reboot successful."));

    // An edit on a page the host makes later takes the result away too.
    QListWidget list;
    QStackedWidget stack;
    QLineEdit* edit = nullptr;
    tagTestRecord bytes{};
    CRecordSet set;
    CRecordRef<tagTestRecord> record = set.Add<tagTestRecord>({1, 2, 0, QStringLiteral("Test")});
    record.Copy().SetLoaded(&bytes, sizeof(bytes));
    CPageHost host(&list, &stack, [](int) { return true; });
    result.FollowEdits(host);
    host.SetPages({{0, QStringLiteral("Page"), 0,
                    [&](QWidget* parent)
                    {
                        auto* page = new CConfigPage(parent);
                        edit = new QLineEdit(page);
                        page->AddRecord(record.Copy());
                        page->Fields().Add(Kit::Number(edit, record, &tagTestRecord::wPort,
                                                       QStringLiteral("Port"), 0, 65535,
                                                       QStringLiteral("0-65535")));
                        return page;
                    }}});
    host.ShowPage(0);
    QVERIFY(edit != nullptr);
    // The page's load is no edit.
    QCOMPARE(line.text(), QStringLiteral("Reboot successful."));
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(line.text(), QString());
    QCOMPARE(withdrawn, 2);
}
