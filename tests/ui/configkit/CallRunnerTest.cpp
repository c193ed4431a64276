#include <QApplication>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

#include "ConfigKitTests.h"
#include "KitFixture.h"
#include "ui/configkit/CallRunner.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

using KitTest::tagTestRecord;

namespace
{
const int s_nChannels = 64;
const unsigned int s_nFirstCommand = 900;
const unsigned int s_nOtherCommand = 1000;

QString ModalTitle()
{
    auto* busy = qobject_cast<CBaseDialog*>(QApplication::activeModalWidget());
    return busy == nullptr ? QString() : busy->GetTitle();
}
} // namespace

// A first load of 64 channel queries shows its progress; the user's Cancel, or the dialog
// closing, ends it after the call that runs: what was read is loaded, the rest never loaded.
void CCallRunnerTest::cancelWhileABatchRuns()
{
    for (const bool closeDialog : {false, true})
    {
        DizidTest::CFakeConfigSdk fake;
        QWidget dialog;
        dialog.show();
        auto* runner = new CCallRunner(&dialog);
        CRecordSet set;
        for (int channel = 0; channel < s_nChannels; ++channel)
        {
            const unsigned int command = channel == 0 ? s_nFirstCommand : s_nOtherCommand;
            fake.Seed(command, channel, KitTest::SampleRecord(uint16_t(channel)));
            set.Add<tagTestRecord>(KitTest::Key(command, channel, QString("Channel %1").arg(channel)));
        }
        fake.Hold(s_nOtherCommand);
        QString seenTitle;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout,
                         [&]
                         {
                             if (fake.Waiting() != 1 || ModalTitle() != "Loading 1/64" ||
                                 !seenTitle.isEmpty())
                                 return;
                             seenTitle = ModalTitle();
                             if (closeDialog)
                                 dialog.close();
                             else
                                 qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject();
                             fake.Release();
                         });
        watch.start(10);
        const tagLoadReport report =
            runner->Load(set, "Loading", qDizid::ConfigKit::DeviceReader(KitTest::Bind(fake), 1));
        watch.stop();
        QCOMPARE(seenTitle, QString("Loading 1/64"));
        QVERIFY(report.cancelled);
        QVERIFY(!report.Succeeded());
        QCOMPARE(fake.Calls().size(), size_t(2));
        const std::vector<CRecordCopy*> records = set.Records();
        QCOMPARE(records[0]->GetState(), CRecordCopy::State::Loaded);
        QCOMPARE(records[1]->GetState(), CRecordCopy::State::Loaded);
        QCOMPARE(records[1]->Working<tagTestRecord>().wPort, uint16_t(1));
        QCOMPARE(records[2]->GetState(), CRecordCopy::State::NeverLoaded);
        QCOMPARE(records[63]->GetState(), CRecordCopy::State::NeverLoaded);
        QCOMPARE(CCallRunner::IsOpen(runner->Handle()), !closeDialog);
    }
}

// A background job's result reaches an open dialog.  Closing the dialog while a job is stalled
// in the device cancels it and waits for it; its result, and anything delivered to the closed
// dialog's handle, is dropped.  Shown again, the dialog has a new handle.
void CCallRunnerTest::closingCancelsWaitsAndDropsLateResults()
{
    DizidTest::CFakeConfigSdk fake;
    fake.Seed(s_nOtherCommand, 0, KitTest::SampleRecord());
    QWidget dialog;
    dialog.show();
    auto* runner = new CCallRunner(&dialog);
    int delivered = 0;
    runner->Start<int>([](const tagBatchControl&) { return 7; }, [&](int value) { delivered = value; });
    QTRY_COMPARE(delivered, 7);

    fake.Hold(s_nOtherCommand);
    std::atomic<bool> sawCancel{false};
    bool late = false;
    runner->Start<bool>(
        [&](const tagBatchControl& control)
        {
            tagTestRecord record;
            fake.Get(1, s_nOtherCommand, 0, &record, sizeof(record), nullptr);
            sawCancel = control.cancelled();
            return true;
        },
        [&](bool) { late = true; });
    QTRY_COMPARE(fake.Waiting(), 1);
    std::thread device(
        [&]
        {
            while (!runner->IsCancelled())
                std::this_thread::yield();
            fake.Release();
        });
    const int handle = runner->Handle();
    dialog.close();
    device.join();
    QVERIFY(sawCancel);
    QVERIFY(!CCallRunner::IsOpen(handle));
    CCallRunner::Deliver(handle, [&] { late = true; });
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(!late);

    dialog.show();
    QVERIFY(runner->Handle() != handle);
    QVERIFY(!runner->IsCancelled());
    bool reached = false;
    CCallRunner::Deliver(runner->Handle(), [&] { reached = true; });
    QTRY_VERIFY(reached);
    QVERIFY(!late);
}
