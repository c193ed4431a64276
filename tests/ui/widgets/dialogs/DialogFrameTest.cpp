// The dialog frame's buttons, keys and dragging; the centred title's shortening; message boxes.
#include "KitTests.h"

#include "ui/widgets/dialogs/frame/BaseDialog.h"
#include "ui/widgets/dialogs/frame/MutiroleDialog.h"
#include "ui/widgets/dialogs/frame/TitleWidget.h"
#include "ui/widgets/dialogs/message/ErrorBox.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include "support/ScreenshotCheck.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace
{
enum class Action
{
    ConfirmClick,
    CancelClick,
    CloseClick,
    Return,
    Enter,
    Escape,
    LeftClick,
    ReturnAtTheFocus, // as a keyboard sends it: to the key that has the focus
};

void Perform(CBaseDialog& dialog, Action action)
{
    QPushButton* confirm = dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    QPushButton* cancel = dialog.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"));
    QPushButton* close = dialog.findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    switch (action)
    {
    case Action::ConfirmClick:
        QTest::mouseClick(confirm, Qt::LeftButton);
        break;
    case Action::CancelClick:
        QTest::mouseClick(cancel, Qt::LeftButton);
        break;
    case Action::CloseClick:
        QTest::mouseClick(close, Qt::LeftButton);
        break;
    case Action::Return:
        QTest::keyClick(&dialog, Qt::Key_Return);
        break;
    case Action::Enter:
        QTest::keyClick(&dialog, Qt::Key_Enter);
        break;
    case Action::Escape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    case Action::LeftClick:
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_pLeftBtn")), Qt::LeftButton);
        break;
    case Action::ReturnAtTheFocus:
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog, Qt::Key_Return);
        break;
    }
}

// Runs a static message box, performs `action` on it once it is up, and, when it is still open
// afterwards, ends it with 7 so that "left open" is a result of its own.
int RunBox(int (*box)(const QString&, const QString&, QWidget*), Action action)
{
    QTimer::singleShot(0,
                       [action]
                       {
                           auto* dialog = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
                           QVERIFY(dialog != nullptr);
                           Perform(*dialog, action);
                           if (dialog->isVisible())
                               dialog->done(7);
                       });
    return box(QStringLiteral("Dizid"), QStringLiteral("Delete the device?"), nullptr);
}

void SendMouse(QWidget& w, QEvent::Type type, const QPoint& local, const QPoint& global)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}
} // namespace

class DialogFrameTest : public QObject
{
    Q_OBJECT
private slots:
    void keysAndButtons_data();
    void keysAndButtons();
    void signalOnlyConfirmKeepsTheDialogOpen();
    void textsFollowKeepTexts();
    void renamedFrameKeepsItsDarkTitleBar();
    void dragStartsOnlyInTheTopRows_data();
    void dragStartsOnlyInTheTopRows();
    void dragIsClampedToTheDesktop();
    void centredTitleShortensInOrder();
    void checkAndShowMessageResults_data();
    void checkAndShowMessageResults();
    void markedKeyIsTheOneReturnPresses_data();
    void markedKeyIsTheOneReturnPresses();
    void longLineWidensTheBox();
    void lineWiderThanTheScreenWrapsInsideIt();
    void mutiroleFrameMovesIntoOneReusedDialog();
};

void DialogFrameTest::keysAndButtons_data()
{
    QTest::addColumn<bool>("bottomVisible");
    QTest::addColumn<bool>("confirmShown");
    QTest::addColumn<bool>("confirmEnabled");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<int>("result");

    QTest::newRow("confirm accepts") << true << true << true << int(Action::ConfirmClick) << false << 1;
    QTest::newRow("return accepts") << true << true << true << int(Action::Return) << false << 1;
    QTest::newRow("enter accepts") << true << true << true << int(Action::Enter) << false << 1;
    QTest::newRow("cancel rejects") << true << true << true << int(Action::CancelClick) << false << 0;
    QTest::newRow("close rejects") << true << true << true << int(Action::CloseClick) << false << 0;
    QTest::newRow("escape ignored") << true << true << true << int(Action::Escape) << true << 0;
    QTest::newRow("escape ignored, nothing shown")
        << false << false << true << int(Action::Escape) << true << 0;
    QTest::newRow("return clicks a hidden confirm")
        << true << false << true << int(Action::Return) << false << 1;
    QTest::newRow("return without bottom bar") << false << true << true << int(Action::Return) << false << 1;
    QTest::newRow("return with confirm disabled")
        << true << true << false << int(Action::Return) << true << 0;
}

void DialogFrameTest::keysAndButtons()
{
    QFETCH(bool, bottomVisible);
    QFETCH(bool, confirmShown);
    QFETCH(bool, confirmEnabled);
    QFETCH(int, action);
    QFETCH(bool, stillOpen);
    QFETCH(int, result);

    CBaseDialog dialog(nullptr, bottomVisible, confirmShown, true, false, true);
    dialog.SetShowCloseBtn(true);
    dialog.SetOkBtnEnable(confirmEnabled);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Perform(dialog, Action(action));
    QCOMPARE(dialog.isVisible(), stillOpen);
    QCOMPARE(dialog.result(), result);
}

void DialogFrameTest::signalOnlyConfirmKeepsTheDialogOpen()
{
    CBaseDialog dialog;
    dialog.SetOKBtnBehavior(false);
    dialog.SetCancleBtnBehavior(false);
    QSignalSpy confirmed(&dialog, &CBaseDialog::ClickedOKBtnSig);
    QSignalSpy cancelled(&dialog, &CBaseDialog::ClickedCancleBtnSig);
    dialog.show();
    Perform(dialog, Action::ConfirmClick);
    Perform(dialog, Action::Return);
    Perform(dialog, Action::CancelClick);
    QCOMPARE(confirmed.count(), 2);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(dialog.isVisible());
}

void DialogFrameTest::textsFollowKeepTexts()
{
    CBaseDialog kept(nullptr, true, true, true, false, true);
    CBaseDialog replaced(nullptr, true, true, true, false, false);
    auto text = [](CBaseDialog& d, const char* name)
    { return d.findChild<QPushButton*>(QString::fromLatin1(name))->text(); };
    QCOMPARE(text(kept, "m_pConfirmBtn"), QStringLiteral("Confirm"));
    QCOMPARE(text(kept, "m_pCancelBtn"), QStringLiteral("Cancel"));
    QCOMPARE(text(replaced, "m_pConfirmBtn"), QStringLiteral("Yes"));
    QCOMPARE(text(replaced, "m_pCancelBtn"), QStringLiteral("No"));
    QCOMPARE(kept.objectName(), QStringLiteral("CBaseDialogClass2"));
    kept.SetBottomVisible(false);
    QCOMPARE(kept.objectName(), QStringLiteral("CBaseDialogClass1"));
}

// A derived dialog or its opener often names the dialog after itself; the frame's look (the
// dark title bar its white title is drawn on) must not depend on the frame's own name.
void DialogFrameTest::renamedFrameKeepsItsDarkTitleBar()
{
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(DizidStyleSheet());
    for (const bool bottom : {true, false})
    {
        CBaseDialog dialog(nullptr, bottom);
        dialog.setObjectName(QStringLiteral("StreamCfgCopy"));
        dialog.SetTitle(QStringLiteral("Copy to"));
        dialog.resize(402, 412);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY2(!DizidTest::HasLightTitleBar(dialog.grab().toImage()), bottom ? "with its keys" : "without");
        // Its bottom bar switched while shown: the other look follows at once.
        dialog.SetBottomVisible(!bottom);
        QVERIFY(!DizidTest::HasLightTitleBar(dialog.grab().toImage()));
    }
    qApp->setStyleSheet(sheet);
}

void DialogFrameTest::dragStartsOnlyInTheTopRows_data()
{
    QTest::addColumn<int>("pressY");
    QTest::addColumn<bool>("moves");
    QTest::newRow("y 0") << 0 << true;
    QTest::newRow("y 32") << 32 << true;
    QTest::newRow("y 33") << 33 << false;
}

void DialogFrameTest::dragStartsOnlyInTheTopRows()
{
    QFETCH(int, pressY);
    QFETCH(bool, moves);
    CBaseDialog dialog;
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    const QPoint press(50, pressY);
    SendMouse(dialog, QEvent::MouseButtonPress, press, start + press);
    const QPoint target = start + press + QPoint(40, 30);
    SendMouse(dialog, QEvent::MouseMove, press + QPoint(40, 30), target);
    SendMouse(dialog, QEvent::MouseButtonRelease, press + QPoint(40, 30), target);
    QCOMPARE(dialog.pos(), moves ? target - press : start);
    // After the release further moves do nothing.
    SendMouse(dialog, QEvent::MouseMove, press, start + QPoint(300, 300));
    QCOMPARE(dialog.pos(), moves ? target - press : start);
}

void DialogFrameTest::dragIsClampedToTheDesktop()
{
    CBaseDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint press(20, 10);
    SendMouse(dialog, QEvent::MouseButtonPress, press, dialog.pos() + press);
    SendMouse(dialog, QEvent::MouseMove, press, area.bottomRight() + QPoint(500, 500));
    QCOMPARE(dialog.pos(), area.bottomRight() - press);
}

void DialogFrameTest::centredTitleShortensInOrder()
{
    const QFontMetrics metrics(QApplication::font());
    const QString title = QStringLiteral("ABCDE");
    const QStringList order = {"ABCDE.", "ABCD..", "ABC..", "AB.", "A.", "."};
    const int margin = 22;
    // For every width, the title drawn is the first of the order that fits (or the whole title).
    for (int width = 2 * margin; width < 2 * (margin + metrics.horizontalAdvance(title)); ++width)
    {
        const int limit = width / 2 - margin;
        QString expected = title;
        if (metrics.horizontalAdvance(title) / 2 > limit)
            for (const QString& candidate : order)
                if (metrics.horizontalAdvance(candidate) / 2 < limit)
                {
                    expected = candidate;
                    break;
                }
        QCOMPARE(CTitleWidget::CentredTitle(title, metrics, width, margin), expected);
    }
}

namespace
{
enum class Box
{
    Question,
    Information,
    Destructive,
    CloseQuestion, // 1 save, 2 discard, 0 stay
    Error,
};

int CloseQuestion(const QString& title, const QString& text, QWidget* parent)
{
    switch (CWarningDlg::AskSaveDiscardStay(title, text, parent))
    {
    case CWarningDlg::CloseAnswer::Save:
        return 1;
    case CWarningDlg::CloseAnswer::Discard:
        return 2;
    case CWarningDlg::CloseAnswer::Stay:
        break;
    }
    return 0;
}
} // namespace

void DialogFrameTest::checkAndShowMessageResults_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("result");
    const int question = int(Box::Question);
    const int information = int(Box::Information);
    const int destructive = int(Box::Destructive);
    const int closing = int(Box::CloseQuestion);
    QTest::newRow("question confirmed") << question << int(Action::ConfirmClick) << 1;
    QTest::newRow("question by return") << question << int(Action::Return) << 1;
    QTest::newRow("question cancelled") << question << int(Action::CancelClick) << 0;
    QTest::newRow("question closed") << question << int(Action::CloseClick) << 0;
    QTest::newRow("question escape leaves it open") << question << int(Action::Escape) << 7;
    QTest::newRow("information closed") << information << int(Action::CloseClick) << 0;
    QTest::newRow("information by return") << information << int(Action::Return) << 1;
    QTest::newRow("information escape leaves it open") << information << int(Action::Escape) << 7;
    QTest::newRow("destructive confirmed by a click") << destructive << int(Action::ConfirmClick) << 1;
    QTest::newRow("destructive: return cancels") << destructive << int(Action::Return) << 0;
    QTest::newRow("destructive: enter cancels") << destructive << int(Action::Enter) << 0;
    QTest::newRow("destructive closed") << destructive << int(Action::CloseClick) << 0;
    QTest::newRow("close question: save") << closing << int(Action::ConfirmClick) << 1;
    QTest::newRow("close question: discard") << closing << int(Action::LeftClick) << 2;
    QTest::newRow("close question: cancel stays") << closing << int(Action::CancelClick) << 0;
    QTest::newRow("close question: close key stays") << closing << int(Action::CloseClick) << 0;
    // A reflex Return never throws the edits away.
    QTest::newRow("close question: return saves") << closing << int(Action::Return) << 1;
    QTest::newRow("close question: return at the focus saves")
        << closing << int(Action::ReturnAtTheFocus) << 1;
    QTest::newRow("error: OK") << int(Box::Error) << int(Action::ConfirmClick) << 1;
    QTest::newRow("error by return") << int(Box::Error) << int(Action::Return) << 1;
    QTest::newRow("error closed") << int(Box::Error) << int(Action::CloseClick) << 0;
    QTest::newRow("destructive: return at the focus cancels")
        << destructive << int(Action::ReturnAtTheFocus) << 0;
}

void DialogFrameTest::checkAndShowMessageResults()
{
    QFETCH(int, box);
    QFETCH(int, action);
    QFETCH(int, result);
    int (*const boxes[])(const QString&, const QString&,
                         QWidget*) = {&CWarningDlg::CheckMessageInfo, &CWarningDlg::ShowMessageInfo,
                                      &CWarningDlg::AskDestructive, &CloseQuestion, &qDizid::ShowErrorBox};
    QCOMPARE(RunBox(boxes[box], Action(action)), result);
}

void DialogFrameTest::markedKeyIsTheOneReturnPresses_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("marked");
    QTest::newRow("question: Confirm") << int(Box::Question) << QStringLiteral("m_pConfirmBtn");
    QTest::newRow("destructive: Cancel") << int(Box::Destructive) << QStringLiteral("m_pCancelBtn");
    QTest::newRow("close question: Save") << int(Box::CloseQuestion) << QStringLiteral("m_pConfirmBtn");
    // An error is acknowledged with a key of its own, not only the title bar's close mark.
    QTest::newRow("error: OK") << int(Box::Error) << QStringLiteral("m_pConfirmBtn");
}

// The key drawn as the default one (the default, or an auto-default key with the focus) is the
// one Return presses, so a box never shows Confirm as the answer while Return cancels.
void DialogFrameTest::markedKeyIsTheOneReturnPresses()
{
    QFETCH(int, box);
    QFETCH(QString, marked);
    int (*const boxes[])(const QString&, const QString&,
                         QWidget*) = {&CWarningDlg::CheckMessageInfo, &CWarningDlg::ShowMessageInfo,
                                      &CWarningDlg::AskDestructive, &CloseQuestion, &qDizid::ShowErrorBox};
    QStringList drawnDefault;
    QTimer::singleShot(0,
                       [&drawnDefault]
                       {
                           auto* dialog = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
                           QVERIFY(dialog != nullptr);
                           QVERIFY(QTest::qWaitForWindowActive(dialog));
                           for (QPushButton* key : dialog->findChildren<QPushButton*>())
                               if (key->isVisible() &&
                                   (key->isDefault() || (key->autoDefault() && key->hasFocus())))
                                   drawnDefault << key->objectName();
                           dialog->done(7);
                       });
    boxes[box](QStringLiteral("Dizid"), QStringLiteral("Delete the device?"), nullptr);
    QCOMPARE(drawnDefault, QStringList{marked});
}

void DialogFrameTest::longLineWidensTheBox()
{
    QSize shortBox, longBox;
    // Long, yet shorter than the screen is wide.
    const QString longLine(40, QLatin1Char('W'));
    for (QSize* size : {&shortBox, &longBox})
    {
        CWarningDlg box;
        box.SetText(size == &shortBox ? QStringLiteral("Saved.") : longLine);
        box.show();
        *size = box.size();
    }
    QCOMPARE(shortBox, QSize(302, 227));
    QVERIFY(longBox.width() > QFontMetrics(QApplication::font()).horizontalAdvance(longLine));
    QCOMPARE(longBox.height(), 227);
}

void DialogFrameTest::lineWiderThanTheScreenWrapsInsideIt()
{
    CWarningDlg box;
    const int room = box.screen()->availableGeometry().width();
    const QFontMetrics metrics(QApplication::font());
    QString text = QStringLiteral("gate was added but could not be logged in.");
    while (metrics.horizontalAdvance(text) < qMax(1700, 2 * room))
        text += QStringLiteral(" It is listed as offline and is logged in once it answers.");
    box.SetText(text);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Never wider than a line is read at a glance, however wide the screen.
    QVERIFY2(box.width() <= qMin(room, 720),
             qPrintable(QString("%1 px on a %2 px screen").arg(box.width()).arg(room)));
    auto* label = box.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
    QVERIFY(label->wordWrap());
    // Every wrapped line shown: the label is as high as its text needs at its width, inside the box.
    QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
    const QPoint corner = label->mapTo(&box, QPoint(label->width(), label->height()));
    QVERIFY(corner.x() <= box.width() && corner.y() <= box.height());
}

void DialogFrameTest::mutiroleFrameMovesIntoOneReusedDialog()
{
    QWidget page;
    auto* frame = new CMutiroleDialog(&page);
    QString title = QStringLiteral("Image Parameters");
    frame->ShowWnd(&page, title, 300, 200);
    auto* dialog = qobject_cast<CBaseDialog*>(frame->window());
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QCOMPARE(dialog->GetTitle(), title);
    QCOMPARE(frame->GetWidth(), 300);
    frame->ShowWnd(&page, title, 320, 220);
    QCOMPARE(frame->window(), dialog);
    QCOMPARE(dialog->GetSetUpUiWidget()->layout()->count(), 1);
    QCOMPARE(frame->GetHeight(), 220);
    // The close button closes the dialog only; the frame stays for the next show.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn")), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QPointer<CBaseDialog> watch(dialog);
    delete frame;
    QVERIFY(watch.isNull());
}

DIZID_KIT_TEST(DialogFrameTest)
#include "DialogFrameTest.moc"
