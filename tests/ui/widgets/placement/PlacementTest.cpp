// Where dialogs and field tips appear under a window manager.  Positions are read from the X
// server (xwininfo), not from Qt's own idea of them: a window the manager placed elsewhere than
// Qt asked is what put dialogs and tips in the screen's corner.
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace
{
// Where the X server has the window's top-left corner, in screen coordinates.
std::optional<QPoint> RealTopLeft(const QWidget& window)
{
    QProcess query;
    query.start("xwininfo", {"-id", QString::number(window.winId())});
    if (!query.waitForFinished(5000) || query.exitCode() != 0)
        return std::nullopt;
    const QString text = QString::fromLatin1(query.readAllStandardOutput());
    const auto x = QRegularExpression("Absolute upper-left X: +(-?\\d+)").match(text);
    const auto y = QRegularExpression("Absolute upper-left Y: +(-?\\d+)").match(text);
    if (!x.hasMatch() || !y.hasMatch())
        return std::nullopt;
    return QPoint(x.captured(1).toInt(), y.captured(1).toInt());
}

// Shown, and where the X server has it agrees with where Qt has it (the manager is done).
bool Settled(QWidget& window)
{
    return QTest::qWaitForWindowExposed(&window) &&
           QTest::qWaitFor([&] { return RealTopLeft(window) == window.geometry().topLeft(); }, 5000);
}

QRect RealRect(const QWidget& window)
{
    return QRect(RealTopLeft(window).value_or(QPoint(-10000, -10000)), window.size());
}

// A field's tip is placed from the field's position as Qt maps it to the screen: that must be
// where the field really is.
void ExpectTipPointAtField(QWidget& window, QLineEdit& field)
{
    const QPoint fieldAt = RealRect(window).topLeft() + field.mapTo(&window, QPoint(0, 0));
    EXPECT_EQ(field.mapToGlobal(QPoint(0, 0)), fieldAt);
}

void ExpectCentredOver(QWidget& dialog, const QRect& over)
{
    const QPoint off = RealRect(dialog).center() - over.center();
    EXPECT_LE(off.manhattanLength(), 4)
        << dialog.metaObject()->className() << " at " << RealRect(dialog).x() << "," << RealRect(dialog).y();
}
} // namespace

// A framed window placed by the program, with a field in its middle.
TEST(Placement, FramelessDialogsAndTipsOpenOverTheWindowTheyCameFrom)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    layout->addStretch();
    layout->addWidget(field);
    layout->addStretch();
    window.setGeometry(420, 310, 640, 420);
    window.show();
    ASSERT_TRUE(Settled(window));

    for (bool busy : {false, true})
    {
        std::unique_ptr<QDialog> dialog;
        if (busy)
            dialog = std::make_unique<ChaseDialog>(field, QString(), "Please wait...", false);
        else
            dialog = std::make_unique<CBaseDialog>(field);
        dialog->resize(300, 200);
        dialog->show();
        ASSERT_TRUE(Settled(*dialog));
        ExpectCentredOver(*dialog, window.frameGeometry());
    }
    ExpectTipPointAtField(window, *field);
}

// The first-use wizard's case: a frameless window shown with no position of its own (the
// middle of the screen) opens a busy dialog and shows a field's tip.
TEST(Placement, AFramelessWindowItsDialogsAndTipsStayTogether)
{
    CBaseDialog window(nullptr);
    auto* field = new QLineEdit(window.GetSetUpUiWidget());
    field->move(40, 40);
    window.resize(640, 420);
    window.show();
    ASSERT_TRUE(Settled(window));
    ExpectCentredOver(window, window.screen()->availableGeometry());

    ChaseDialog busy(field, QString(), "Please wait...", false);
    busy.show();
    ASSERT_TRUE(Settled(busy));
    ExpectCentredOver(busy, RealRect(window));
    busy.hide();
    ExpectTipPointAtField(window, *field);
}
