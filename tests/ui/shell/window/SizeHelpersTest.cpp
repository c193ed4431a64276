// The window size helpers: the remembered normal geometry and the full-screen container.
#include <QScreen>
#include <QTest>

#include "WindowTests.h"
#include "ui/shell/window/frame/FullScreenWidget.h"
#include "ui/shell/window/frame/WidgetSizeFactory.h"

void CSizeHelpersTest::MaximisedCoversTheAvailableAreaAndNormalReturns()
{
    // Frameless, as the program's windows are: no frame between the window and its contents.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(100, 80, 640, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect normal(window.mapToGlobal(QPoint(0, 0)), window.size());
    CWidgetSizeFactory sizes;

    // Neither maximised nor full screen: a normal request leaves the window alone.
    sizes.ShowNormal(&window);
    QCOMPARE(window.size(), QSize(640, 480));

    sizes.ShowMaximized(&window);
    QTRY_VERIFY(sizes.IsMaximized(&window));
    QCOMPARE(sizes.NormalGeometry(), normal);
    sizes.ShowNormal(&window);
    QTRY_COMPARE(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()), normal);

    // Maximised, then moved away: no longer maximised, so a normal request changes nothing.
    sizes.ShowMaximized(&window);
    QTRY_VERIFY(sizes.IsMaximized(&window));
    window.move(window.pos() + QPoint(7, 7));
    QTRY_VERIFY(!sizes.IsMaximized(&window));
    const QRect moved = window.geometry();
    sizes.ShowNormal(&window);
    QCOMPARE(window.geometry(), moved);
}

void CSizeHelpersTest::FullScreenChildComesBackWithItsFlags()
{
    QWidget parent;
    auto* child = new CFullScreenWidget(&parent);
    const Qt::WindowFlags before = child->windowFlags();
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    child->OnChangeScreen();
    QVERIFY(child->isWindow());
    QVERIFY(child->windowState().testFlag(Qt::WindowFullScreen));

    QTest::keyClick(child, Qt::Key_Escape);
    QVERIFY(!child->windowState().testFlag(Qt::WindowFullScreen));
    QCOMPARE(child->windowFlags(), before);
    QCOMPARE(child->parentWidget(), &parent);
}
