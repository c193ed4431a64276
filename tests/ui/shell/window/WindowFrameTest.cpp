// Window frames driven as a user would: tabs opened, selected, dragged and closed, with
// the saved layout kept in the same order; and the layout of two windows rebuilt after a restart.
#include <QApplication>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ShellFixture.h"
#include "WindowTests.h"
#include "ui/shell/window/MainWindow.h"
#include "ui/shell/window/frame/BaseDragFrame.h"
#include "ui/shell/window/pages/LayoutStore.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/shell/window/tabs/TabItem.h"
#include "ui/shell/window/tabs/TabScene.h"
#include "ui/shell/window/tabs/TabView.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"

using namespace ShellTest;

namespace
{

CMainWindow* OpenMainWindow(int width = 1024)
{
    auto* window = new CMainWindow(nullptr);
    window->SetQuitAction([] {});
    window->resize(width, 700);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void SendShowView(QWidget* frame, int type)
{
    qDizid::CCustomEvent request(qDizid::EventShowView);
    request.SetData(type, qDizid::KeyFirst);
    QApplication::sendEvent(frame, &request);
}

int CurrentType(CBaseDragFrame* frame)
{
    return frame->TabScene()->TabData(frame->TabScene()->CurrentIndex()).toInt();
}

CBaseDragFrame* OtherWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        auto* frame = qobject_cast<CBaseDragFrame*>(window);
        if (frame != nullptr && frame->GetWndId() != 0)
            return frame;
    }
    return nullptr;
}

} // namespace

void CWindowFrameTest::init()
{
    ResetShell();
    RegisterFakePages();
}

void CWindowFrameTest::cleanup()
{
    ResetShell();
}

void CWindowFrameTest::NewTabsOpenBehindTheFixedControlPanel()
{
    CMainWindow* window = OpenMainWindow();
    QVERIFY(window);
    CBaseDragFrame* frame = window->MainFrame();
    QCOMPARE(frame->GetWndId(), 0);
    QCOMPARE(TabTypes(frame), QList<int>{1});
    QVERIFY(frame->TabScene()->IsFixed(0));

    Registry().ShowView(3);
    Registry().ShowView(5);

    QCOMPARE(TabTypes(frame), (QList<int>{1, 5, 3}));
    QCOMPARE(StoredTypes(0), TabTypes(frame));
    QCOMPARE(CurrentType(frame), 5);
    QCOMPARE(frame->PageStack()->count(), 1);
    QCOMPARE(frame->PageStack()->currentWidget(), Registry().GetViewByType(5));
    QVERIFY(Registry().GetViewByType(3)->GetVisible());

    // Showing a page that has a tab only selects it; System Option adds no tab.
    QSignalSpy openSystem(frame, &CBaseDragFrame::SignalOpenSystem);
    Registry().ShowView(3);
    QCOMPARE(qDizid::LayoutStore().GetCurrentValue(0), qDizid::AsFrameType(3));
    Registry().ShowView(14);
    QCOMPARE(TabTypes(frame), (QList<int>{1, 5, 3}));
    QCOMPARE(CurrentType(frame), 3);
    QCOMPARE(openSystem.size(), 1);
    QCOMPARE(openSystem[0].at(0).toInt(), 0);
}

void CWindowFrameTest::ClosingTheOnlyTabOfTheMainWindowAsksToCloseTheWindow()
{
    CMainWindow* window = OpenMainWindow();
    QVERIFY(window);
    CBaseDragFrame* frame = window->MainFrame();
    QSignalSpy closeWindow(frame, &CBaseDragFrame::SignalCloseWindow);

    QTest::mouseClick(frame->TabView()->viewport(), Qt::LeftButton, {},
                      TabCloseButton(frame->TabView(), frame->TabScene(), 0));

    QVERIFY(closeWindow.wait(2000));
    QCOMPARE(TabTypes(frame), QList<int>{1});
    QVERIFY(Registry().GetViewByType(1)->GetVisible());
    QCOMPARE(StoredTypes(0), QList<int>{1});
}

void CWindowFrameTest::HiddenTabMadeCurrentMovesOnceAndTheLayoutFollows()
{
    CMainWindow* window = OpenMainWindow(420);
    QVERIFY(window);
    CBaseDragFrame* frame = window->MainFrame();
    for (int type : {3, 4, 5, 6, 9})
        Registry().ShowView(type);
    const int shown = frame->TabScene()->ShownCount();
    QVERIFY2(shown < frame->TabScene()->Count(), "the bar must be too narrow for every tab");
    const int hiddenType = TabTypes(frame).last();
    QSignalSpy moved(frame->TabScene(), &CTabScene::SignalTabMoved);

    auto* request = new qDizid::CCustomEvent(qDizid::EventCurrentTab);
    request->SetData(hiddenType, qDizid::KeyFirst);
    QApplication::postEvent(frame, request);
    QTRY_COMPARE(CurrentType(frame), hiddenType);

    QCOMPARE(moved.size(), 1);
    QCOMPARE(TabTypes(frame).at(1), hiddenType);
    QCOMPARE(StoredTypes(0), TabTypes(frame));
    QCOMPARE(frame->PageStack()->currentWidget(), Registry().GetViewByType(hiddenType));

    // A type without a tab in this window changes nothing.
    auto* absent = new qDizid::CCustomEvent(qDizid::EventCurrentTab);
    absent->SetData(13, qDizid::KeyFirst);
    QApplication::postEvent(frame, absent);
    QCoreApplication::sendPostedEvents(frame);
    QCOMPARE(CurrentType(frame), hiddenType);
    QCOMPARE(moved.size(), 1);
}

void CWindowFrameTest::DraggedTabReordersTheLayoutOnRelease()
{
    CMainWindow* window = OpenMainWindow();
    QVERIFY(window);
    CBaseDragFrame* frame = window->MainFrame();
    Registry().ShowView(3);
    Registry().ShowView(5);
    QCOMPARE(TabTypes(frame), (QList<int>{1, 5, 3}));
    CTabView* view = frame->TabView();
    CTabScene* scene = frame->TabScene();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, TabPoint(view, scene, 2, QPointF(15, 20)));
    QCOMPARE(CurrentType(frame), 3);
    QSignalSpy moved(scene, &CTabScene::SignalTabMoved);

    QPoint at = TabPoint(view, scene, 2, QPointF(15, 20));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    const int travel = int(scene->TabItem(1)->Width() / 2) + 10;
    for (int done = 0; done < travel; done += 10)
    {
        at.rx() -= 10;
        QTest::mouseMove(view->viewport(), at);
    }
    QCOMPARE(moved.size(), 0);
    QCOMPARE(StoredTypes(0), (QList<int>{1, 5, 3}));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(moved.size(), 1);
    QCOMPARE(TabTypes(frame), (QList<int>{1, 3, 5}));
    QCOMPARE(StoredTypes(0), (QList<int>{1, 3, 5}));
    QCOMPARE(CurrentType(frame), 3);
}

void CWindowFrameTest::ClosingAWindowClosesEveryTabButTheRefusingOne()
{
    CMainWindow* window = OpenMainWindow();
    QVERIFY(window);
    auto* second = new CBaseDragFrame(nullptr);
    QPointer<CBaseDragFrame> guard(second);
    QCOMPARE(second->GetWndId(), 1);
    for (int type : {6, 4, 3})
        SendShowView(second, type);
    QCOMPARE(TabTypes(second), (QList<int>{3, 4, 6}));
    auto* refusing = static_cast<CFakePage*>(Registry().GetViewByType(4));
    refusing->m_bMayClose = false;

    QVERIFY(!second->close());

    QVERIFY(guard);
    QCOMPARE(TabTypes(second), QList<int>{4});
    QCOMPARE(StoredTypes(1), QList<int>{4});
    for (int type : {3, 6})
    {
        CBaseFrame* page = Registry().GetViewByType(type);
        QVERIFY(page != nullptr && !page->GetVisible() && page->parent() == nullptr);
    }

    refusing->m_bMayClose = true;
    QVERIFY(second->close());
    QTRY_VERIFY(guard.isNull());
    QVERIFY(Registry().GetViewByType(4) != nullptr);
    QVERIFY(qDizid::LayoutStore().GetWndById(1) == nullptr);
}

void CWindowFrameTest::LayoutOfTwoWindowsComesBackAfterARestart()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("ClientRestore.xml"));
    {
        CMainWindow* window = OpenMainWindow();
        QVERIFY(window);
        Registry().ShowView(3);
        Registry().ShowView(5);
        auto* second = new CBaseDragFrame(nullptr);
        SendShowView(second, 6);
        SendShowView(second, 4);
        second->TabScene()->SetCurrentIndex(1);
        second->show();
        QCOMPARE(TabTypes(second), (QList<int>{4, 6}));
        QVERIFY(qDizid::LayoutStore().SaveXml(file));
        // The pages outlive their windows: the registry owns them.
        QPointer<CBaseFrame> map = Registry().GetViewByType(3);
        QPointer<CBaseFrame> search = Registry().GetViewByType(4);
        delete second;
        delete window;
        QVERIFY(map && search);
        QVERIFY(map->parent() == nullptr && !map->GetVisible());
        QVERIFY(search->parent() == nullptr && !search->GetVisible());
    }
    ResetShell();
    RegisterFakePages();
    QVERIFY(qDizid::LayoutStore().LoadXml(file));
    QCOMPARE(qDizid::LayoutStore().GetReaderCount(), 2);

    auto* rebuilt = new CMainWindow(nullptr);
    rebuilt->SetQuitAction([] {});

    QCOMPARE(TabTypes(rebuilt->MainFrame()), (QList<int>{1, 5, 3}));
    CBaseDragFrame* second = OtherWindow();
    QVERIFY(second != nullptr);
    QCOMPARE(TabTypes(second), (QList<int>{4, 6}));
    QVERIFY(second->isVisible());
    QTRY_COMPARE(CurrentType(second), 6);
    QTRY_COMPARE(CurrentType(rebuilt->MainFrame()), 5);
    QCOMPARE(StoredTypes(0), (QList<int>{1, 5, 3}));
    QCOMPARE(StoredTypes(1), (QList<int>{4, 6}));
}
