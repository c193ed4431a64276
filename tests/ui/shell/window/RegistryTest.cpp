// The page registry: creation by view type, the live-view choice, clearing.
#include <QPixmap>
#include <QTest>

#include "ShellFixture.h"
#include "WindowTests.h"
#include "ui/shell/window/pages/LayoutStore.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"

using namespace ShellTest;

void CRegistryTest::init()
{
    ResetShell();
    RegisterFakePages();
}

void CRegistryTest::cleanup()
{
    ResetShell();
}

void CRegistryTest::CreatesEachPageOnceAndNothingForTypesWithoutPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("created");
    QTest::newRow("control panel") << 1 << true;
    QTest::newRow("e-map") << 3 << true;
    QTest::newRow("camera configuration") << 13 << true;
    QTest::newRow("no page: 0") << 0 << false;
    QTest::newRow("no page: 12") << 12 << false;
    QTest::newRow("system option") << 14 << false;
    QTest::newRow("no page: 19") << 19 << false;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("live view without its container") << 2 << false;
    QTest::newRow("page not registered yet") << 8 << false;
}

void CRegistryTest::CreatesEachPageOnceAndNothingForTypesWithoutPage()
{
    QFETCH(int, type);
    QFETCH(bool, created);
    const int before = Registry().GetViews().size();

    CBaseFrame* first = Registry().CreatViewByType(type);
    CBaseFrame* second = Registry().CreatViewByType(type);

    QCOMPARE(first != nullptr, created);
    QCOMPARE(second, first);
    QCOMPARE(Registry().GetViews().size(), before + (created ? 1 : 0));
    if (created)
        QCOMPARE(first->GetType(), type);
}

void CRegistryTest::RefusesFactoriesForTypesThatHaveNoOwnPage()
{
    for (int type : {0, 2, 12, 14, 16, 19})
        QVERIFY2(!Registry().RegisterView(type, [] { return new CFakePage(7); }),
                 qPrintable(QString::number(type)));
    QVERIFY(Registry().CreatViewByType(12) == nullptr);
    QVERIFY(Registry().GetViewByType(7) == nullptr);
}

void CRegistryTest::LiveViewPagesComeFromTheirContainer()
{
    CFakeMainViews mainViews;
    Registry().SetMainViewAccess(&mainViews);
    CBaseFrame* page = Registry().CreatViewByType(17);
    QVERIFY(page != nullptr);
    QCOMPARE(page, mainViews.m_pages.value(17).data());
    QCOMPARE(Registry().CreatViewByType(17), page);
}

void CRegistryTest::RealMainViewType_data()
{
    QTest::addColumn<QList<int>>("window0");
    QTest::addColumn<QList<int>>("window1");
    QTest::addColumn<int>("expected");
    QTest::newRow("none open") << QList<int>{1} << QList<int>{} << 2;
    QTest::newRow("second in main, first elsewhere") << QList<int>{1, 16} << QList<int>{2} << 16;
    QTest::newRow("first elsewhere only") << QList<int>{1} << QList<int>{2} << 16;
    QTest::newRow("all four elsewhere") << QList<int>{1} << QList<int>{2, 16, 17, 18} << 2;
    QTest::newRow("fourth in main wins over free ones") << QList<int>{18} << QList<int>{2} << 18;
    QTest::newRow("first three elsewhere") << QList<int>{} << QList<int>{2, 16, 17} << 18;
}

void CRegistryTest::RealMainViewType()
{
    QFETCH(QList<int>, window0);
    QFETCH(QList<int>, window1);
    QFETCH(int, expected);
    QWidget main;
    QWidget other;
    qDizid::LayoutStore().RecordWnd(0, &main, &main);
    qDizid::LayoutStore().RecordWnd(1, &other, &other);
    for (int type : window0)
        qDizid::LayoutStore().InsertValue(0, 99, qDizid::AsFrameType(type));
    for (int type : window1)
        qDizid::LayoutStore().InsertValue(1, 99, qDizid::AsFrameType(type));

    QCOMPARE(Registry().GetRealMainViewType(), expected);

    qDizid::LayoutStore().RemoveWnd(1);
    qDizid::LayoutStore().RemoveWnd(0);
}

void CRegistryTest::ClearDestroysEveryPage()
{
    QPointer<CBaseFrame> panel = Registry().CreatViewByType(1);
    QPointer<CBaseFrame> map = Registry().CreatViewByType(3);
    QVERIFY(panel && map);

    Registry().Clear();

    QVERIFY(panel.isNull());
    QVERIFY(map.isNull());
    QVERIFY(Registry().GetViews().isEmpty());
    QVERIFY(Registry().GetViewByType(1) == nullptr);
}

void CRegistryTest::PageTableAnswersByType()
{
    QCOMPARE(Registry().GetInitViewNum(), 17);
    QCOMPARE(Registry().GetTabNameByType(16), QStringLiteral("Main View(2)"));
    QCOMPARE(Registry().GetTabIconByType(5), QStringLiteral(":images/Tab/PlayBackTab.png"));
    QCOMPARE(Registry().GetTabNameByType(12), QString());
    QCOMPARE(Registry().GetTabIconByType(-1), QString());
    // Every named picture exists.
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18})
    {
        QVERIFY2(!QPixmap(Registry().GetTabIconByType(type)).isNull(), qPrintable(QString::number(type)));
        const QString item = QStringLiteral(":/images/ControlPanel/") + Registry().GetItemIconByType(type);
        QVERIFY2(!QPixmap(item).isNull(), qPrintable(item));
    }
}
