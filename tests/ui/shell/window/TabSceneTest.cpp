// The tab bar driven through its view with the mouse and wheel, as a user would.
#include <QGraphicsView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "ui/shell/window/tabs/ArrowItem.h"
#include "ui/shell/window/tabs/TabItem.h"
#include "ui/shell/window/tabs/TabScene.h"
#include "ui/shell/window/tabs/TabView.h"

#include "WindowTests.h"

namespace
{

struct Bar
{
    std::unique_ptr<CTabScene> scene = std::make_unique<CTabScene>(nullptr);
    std::unique_ptr<CTabView> view;

    explicit Bar(int width, const QStringList& texts = {})
    {
        for (const QString& text : texts)
            scene->AddTab(text);
        view = std::make_unique<CTabView>(scene.get(), nullptr);
        view->resize(width, 42);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    QPoint Centre(int index) const
    {
        CTabItem* item = scene->TabItem(index);
        return view->mapFromScene(item->mapToScene(QPointF(15, 20)));
    }
    QPoint CloseButton(int index) const
    {
        CTabItem* item = scene->TabItem(index);
        return view->mapFromScene(item->mapToScene(QPointF(item->Width() - 15, 12)));
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (int i = 0; i < scene->Count(); ++i)
            texts << scene->TabText(i);
        return texts;
    }
    void Click(int index) { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Centre(index)); }
    void Wheel(int index, int delta)
    {
        const QPoint at = Centre(index);
        QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    }
};

QStringList Names(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Tab %1").arg(i);
    return names;
}

} // namespace

void CTabSceneTest::OverflowHidesTabsBeyondTheRoomAndListsAllInTheMenu()
{
    Bar bar(300, Names(6));
    // Room is 300 - 17 - 15 = 268; tabs stay shown while their whole widths fit.
    int room = 268;
    int shown = 0;
    while (shown < 6 && (room -= int(bar.scene->TabItem(shown)->Width())) >= 0)
        ++shown;
    QVERIFY2(shown > 0 && shown < 6, "the texts must overflow a 300 pixel bar");
    QCOMPARE(bar.scene->ShownCount(), shown);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(bar.scene->TabItem(i)->isVisible(), i < shown);
    QVERIFY(bar.scene->Arrow()->isVisible());
    QCOMPARE(bar.scene->Arrow()->pos(), QPointF(278, 2));
    const QList<QAction*> entries = bar.scene->OverflowMenu()->actions();
    QCOMPARE(entries.size(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(entries[i]->text(), bar.scene->TabText(i));
}

void CTabSceneTest::HiddenTabMadeCurrentMovesBehindTheFixedTabs()
{
    Bar bar(300, Names(6));
    bar.scene->FixTab(0, true);
    bar.scene->SetCurrentIndex(0);
    const int hidden = 5;
    QVERIFY(hidden >= bar.scene->ShownCount());
    QSignalSpy moved(bar.scene.get(), &CTabScene::SignalTabMoved);
    QSignalSpy current(bar.scene.get(), &CTabScene::SignalCurrentChanged);

    bar.scene->SetCurrentIndex(hidden);

    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved[0], (QVariantList{hidden, 1}));
    QVERIFY(!current.isEmpty());
    QCOMPARE(current.last().at(0).toInt(), 1);
    QCOMPARE(bar.scene->TabText(1), QStringLiteral("Tab 5"));
    QVERIFY(bar.scene->TabItem(1)->isVisible());
}

void CTabSceneTest::FixingMovesTheTabToTheEndOfTheFixedBlock()
{
    Bar bar(2000, Names(6));
    bar.scene->FixTab(0, true);
    bar.scene->FixTab(1, true);
    QSignalSpy moved(bar.scene.get(), &CTabScene::SignalTabMoved);

    bar.scene->FixTab(4, true);
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved[0], (QVariantList{4, 2}));
    QCOMPARE(bar.Texts(), (QStringList{"Tab 0", "Tab 1", "Tab 4", "Tab 2", "Tab 3", "Tab 5"}));
    QCOMPARE(bar.scene->FixedCount(), 3);

    bar.scene->FixTab(2, false);
    QCOMPARE(moved.size(), 1);
    QCOMPARE(bar.scene->FixedCount(), 2);
}

void CTabSceneTest::RemovingKeepsTheRightTabCurrent_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("expectedText");
    QTest::newRow("current removed") << 3 << 3 << "Tab 2";
    QTest::newRow("after current") << 3 << 4 << "Tab 3";
    QTest::newRow("before current") << 3 << 1 << "Tab 3";
    QTest::newRow("first, current") << 0 << 0 << "Tab 1";
}

void CTabSceneTest::RemovingKeepsTheRightTabCurrent()
{
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(QString, expectedText);
    Bar bar(2000, Names(5));
    bar.scene->SetCurrentIndex(current);

    bar.scene->RemoveTab(removed);

    QCOMPARE(bar.scene->Count(), 4);
    QCOMPARE(bar.scene->TabText(bar.scene->CurrentIndex()), expectedText);
    QVERIFY(bar.scene->TabItem(bar.scene->CurrentIndex())->IsSelected());
}

void CTabSceneTest::DragReordersOnScreenAndReportsMovesOnlyOnRelease()
{
    Bar bar(2000, Names(4));
    bar.scene->FixTab(0, true);
    bar.Click(2);
    QCOMPARE(bar.scene->CurrentIndex(), 2);
    QSignalSpy moved(bar.scene.get(), &CTabScene::SignalTabMoved);
    const qreal neighbourX = bar.scene->TabItem(1)->x();

    QPoint at = bar.Centre(2);
    QTest::mousePress(bar.view->viewport(), Qt::LeftButton, {}, at);
    const int step = 10;
    const int travel = int(bar.scene->TabItem(1)->Width() / 2) + step;
    for (int done = 0; done < travel; done += step)
    {
        at.rx() -= step;
        QTest::mouseMove(bar.view->viewport(), at);
    }
    QVERIFY2(bar.scene->TabItem(1)->x() > neighbourX, "the neighbour jumps right during the drag");
    QCOMPARE(bar.scene->TabItem(2)->zValue(), 65535.0);
    QCOMPARE(moved.size(), 0);
    QCOMPARE(bar.Texts(), (QStringList{"Tab 0", "Tab 1", "Tab 2", "Tab 3"}));

    // Keep dragging into the fixed tab: the fixed block does not take it.
    for (int i = 0; i < 30; ++i)
    {
        at.rx() -= step;
        QTest::mouseMove(bar.view->viewport(), at);
    }
    QTest::mouseRelease(bar.view->viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved[0], (QVariantList{2, 1}));
    QCOMPARE(bar.Texts(), (QStringList{"Tab 0", "Tab 2", "Tab 1", "Tab 3"}));
    QCOMPARE(bar.scene->CurrentIndex(), 1);
    QCOMPARE(bar.scene->TabItem(1)->zValue(), 0.0);
}

void CTabSceneTest::FixedTabCannotBeDragged()
{
    Bar bar(2000, Names(3));
    bar.scene->FixTab(0, true);
    bar.Click(0);
    QSignalSpy moved(bar.scene.get(), &CTabScene::SignalTabMoved);
    const QPointF before = bar.scene->TabItem(0)->pos();

    QPoint at = bar.Centre(0);
    QTest::mousePress(bar.view->viewport(), Qt::LeftButton, {}, at);
    for (int i = 0; i < 20; ++i)
    {
        at.rx() += 10;
        QTest::mouseMove(bar.view->viewport(), at);
    }
    QCOMPARE(bar.scene->TabItem(0)->pos(), before);
    QTest::mouseRelease(bar.view->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(moved.size(), 0);
}

void CTabSceneTest::WheelStepsAndStopsAtTheLastShownTab()
{
    Bar bar(2000, Names(3));
    bar.scene->SetCurrentIndex(1);
    QSignalSpy current(bar.scene.get(), &CTabScene::SignalCurrentChanged);

    bar.Wheel(1, -120);
    bar.Wheel(2, -120);
    bar.Wheel(2, 120);

    QCOMPARE(current.size(), 3);
    QCOMPARE(current[0].at(0).toInt(), 2);
    QCOMPARE(current[1].at(0).toInt(), 2);
    QCOMPARE(current[2].at(0).toInt(), 1);
}

void CTabSceneTest::CloseButtonOfAnotherTabAsksToCloseThatTab()
{
    Bar bar(2000, Names(3));
    bar.scene->SetCurrentIndex(0);
    QSignalSpy closing(bar.scene.get(), &CTabScene::SignalTabAboutToClose);
    QSignalSpy current(bar.scene.get(), &CTabScene::SignalCurrentChanged);

    QTest::mouseClick(bar.view->viewport(), Qt::LeftButton, {}, bar.CloseButton(2));

    QVERIFY(closing.wait(2000));
    QCOMPARE(closing.size(), 1);
    QCOMPARE(closing[0].at(0).toInt(), 2);
    QCOMPARE(current.size(), 0);
    QCOMPARE(bar.scene->CurrentIndex(), 0);
}

void CTabSceneTest::MenuEntryOfAHiddenTabBringsItForward()
{
    Bar bar(300, Names(6));
    bar.scene->SetCurrentIndex(0);
    QSignalSpy moved(bar.scene.get(), &CTabScene::SignalTabMoved);

    bar.scene->OverflowMenu()->actions().at(5)->trigger();

    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved[0], (QVariantList{5, 0}));
    QCOMPARE(bar.scene->CurrentIndex(), 0);
    QCOMPARE(bar.scene->TabText(0), QStringLiteral("Tab 5"));
}
