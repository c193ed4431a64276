#include <QSignalSpy>
#include <QTest>

#include "ConfigKitTests.h"
#include "ui/configkit/StateStore.h"

namespace
{
// A camera's exposure: in automatic mode the shutter is the camera's (0); manual mode needs one.
struct tagExposure
{
    int mode = 0; // 0 automatic, 1 manual
    int shutter = 0;
    bool operator==(const tagExposure& other) const { return mode == other.mode && shutter == other.shutter; }
};

const int s_nDefaultShutter = 25;

tagExposure ChooseMode(const tagExposure& state, const int& mode)
{
    tagExposure next = state;
    next.mode = mode;
    next.shutter = mode == 0 ? 0 : (state.shutter == 0 ? s_nDefaultShutter : state.shutter);
    return next;
}

tagExposure ChooseShutter(const tagExposure& state, const int& shutter)
{
    tagExposure next = state;
    if (state.mode == 1 && shutter > 0)
        next.shutter = shutter;
    return next;
}
} // namespace

void CStateStoreTest::rules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("shutter");
    QTest::addColumn<bool>("modeRule");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("nextMode");
    QTest::addColumn<int>("nextShutter");
    QTest::newRow("manual gets a shutter") << 0 << 0 << true << 1 << 1 << s_nDefaultShutter;
    QTest::newRow("manual keeps its shutter") << 1 << 50 << true << 1 << 1 << 50;
    QTest::newRow("automatic drops the shutter") << 1 << 50 << true << 0 << 0 << 0;
    QTest::newRow("shutter in manual") << 1 << 50 << false << 100 << 1 << 100;
    QTest::newRow("shutter ignored in automatic") << 0 << 0 << false << 100 << 0 << 0;
    QTest::newRow("no zero shutter in manual") << 1 << 50 << false << 0 << 1 << 50;
}

void CStateStoreTest::rules()
{
    QFETCH(int, mode);
    QFETCH(int, shutter);
    QFETCH(bool, modeRule);
    QFETCH(int, input);
    QFETCH(int, nextMode);
    QFETCH(int, nextShutter);
    const tagExposure state{mode, shutter};
    const tagExposure next = modeRule ? ChooseMode(state, input) : ChooseShutter(state, input);
    QCOMPARE(next.mode, nextMode);
    QCOMPARE(next.shutter, nextShutter);
}

void CStateStoreTest::oneSignalPerChangeAndTwoStatesAnswerDirty()
{
    CStateStore<tagExposure> store;
    QSignalSpy changed(&store, &CStateSignal::SignalStateChanged);
    store.Load({1, 50});
    QCOMPARE(changed.count(), 1);
    QVERIFY(!store.IsDirty());
    store.Apply(ChooseShutter, 50); // no change: no signal
    QCOMPARE(changed.count(), 1);
    store.Apply(ChooseMode, 0);
    QCOMPARE(changed.count(), 2);
    QVERIFY(store.IsDirty());
    QCOMPARE(store.Current().shutter, 0);
    QCOMPARE(store.AsLoaded().shutter, 50);
    store.Revert();
    QCOMPARE(changed.count(), 3);
    QVERIFY(!store.IsDirty());
    store.Apply(ChooseShutter, 100);
    store.Commit();
    QVERIFY(!store.IsDirty());
    QCOMPARE(store.AsLoaded().shutter, 100);
}
