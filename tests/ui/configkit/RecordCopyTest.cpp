#include <QTest>

#include <stdexcept>

#include "ConfigKitTests.h"
#include "KitFixture.h"

using KitTest::tagTestRecord;

namespace
{
enum Step
{
    LoadStep,
    FailReadStep,
    EditPort,
    EditPortBack,
    RevertStep,
    CommitStep,
};
} // namespace

void CRecordCopyTest::dirtyRevertDiffer_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<bool>("canWrite");
    QTest::addColumn<int>("workingPort");
    QTest::addColumn<int>("loadedPort");
    QTest::newRow("loaded, untouched") << QList<int>{LoadStep} << false << true << 554 << 554;
    QTest::newRow("one field changed") << QList<int>{LoadStep, EditPort} << true << true << 8000 << 554;
    QTest::newRow("changed and changed back")
        << QList<int>{LoadStep, EditPort, EditPortBack} << false << true << 554 << 554;
    QTest::newRow("reverted") << QList<int>{LoadStep, EditPort, RevertStep} << false << true << 554 << 554;
    QTest::newRow("committed after a write")
        << QList<int>{LoadStep, EditPort, CommitStep} << false << true << 8000 << 8000;
    QTest::newRow("never loaded, edited") << QList<int>{EditPort} << false << false << 8000 << 0;
    QTest::newRow("read failed, edited") << QList<int>{FailReadStep, EditPort} << false << false << 8000 << 0;
    QTest::newRow("read failed after a load drops the old bytes")
        << QList<int>{LoadStep, EditPort, FailReadStep} << false << false << 0 << 0;
    QTest::newRow("commit of a record never loaded keeps nothing")
        << QList<int>{EditPort, CommitStep} << false << false << 8000 << 0;
}

void CRecordCopyTest::dirtyRevertDiffer()
{
    QFETCH(QList<int>, steps);
    QFETCH(bool, dirty);
    QFETCH(bool, canWrite);
    QFETCH(int, workingPort);
    QFETCH(int, loadedPort);
    CRecordCopy copy(KitTest::Key(1000, 0, "Test"), sizeof(tagTestRecord));
    const tagTestRecord sample = KitTest::SampleRecord();
    for (int step : steps)
    {
        switch (step)
        {
        case LoadStep:
            copy.SetLoaded(&sample, sizeof(sample));
            break;
        case FailReadStep:
            copy.SetReadFailed(23);
            break;
        case EditPort:
            copy.Working<tagTestRecord>().wPort = 8000;
            break;
        case EditPortBack:
            copy.Working<tagTestRecord>().wPort = 554;
            break;
        case RevertStep:
            copy.Revert();
            break;
        case CommitStep:
            copy.Commit();
            break;
        }
    }
    QCOMPARE(copy.IsDirty(), dirty);
    QCOMPARE(copy.CanWrite(), canWrite);
    QCOMPARE(int(copy.Working<tagTestRecord>().wPort), workingPort);
    QCOMPARE(int(copy.Loaded<tagTestRecord>().wPort), loadedPort);
}

void CRecordCopyTest::aRecordIsNeverReadAsAnotherSize()
{
    CRecordCopy copy(KitTest::Key(1000, 0, "Test"), sizeof(tagTestRecord));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, copy.Working<uint32_t>());
    const uint32_t small = 5;
    QVERIFY_THROWS_EXCEPTION(std::logic_error, copy.SetLoaded(&small, sizeof(small)));
    QCOMPARE(copy.GetState(), CRecordCopy::State::NeverLoaded);
}
