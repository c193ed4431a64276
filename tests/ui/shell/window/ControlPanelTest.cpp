// The control panel driven with the mouse: its rows, hover descriptions, opening pages,
// modules without a page shown disabled, and the question before stopping cycle previews.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "ShellFixture.h"
#include "WindowTests.h"
#include "support/QuestionDriver.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/shell/window/ControlPanelFrame.h"
#include "ui/shell/window/MainWindow.h"
#include "ui/shell/window/frame/BaseDragFrame.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

using namespace ShellTest;

namespace
{

QList<int> RowTypes(QListWidget* list)
{
    QList<int> types;
    for (int row = 0; row < list->count(); ++row)
        types << list->item(row)->data(Qt::UserRole).toInt();
    return types;
}

QPoint ItemCentre(QListWidget* list, QListWidgetItem* item)
{
    return list->visualItemRect(item).center();
}

// The box around a picture's drawn (mostly opaque) pixels.
QRect DrawnBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

void CControlPanelTest::init()
{
    ResetShell();
    RegisterFakePages();
    m_pWindow = new CMainWindow(nullptr);
    m_pWindow->SetQuitAction([] {});
    m_pWindow->resize(1024, 740);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    m_pPanel = qobject_cast<CControlPanelFrame*>(Registry().GetViewByType(1));
    QVERIFY(m_pPanel != nullptr);
    QTRY_VERIFY(m_pPanel->isVisible());
}

void CControlPanelTest::cleanup()
{
    qDizid::CTitleHooks::RunSystemOption = nullptr;
    ResetShell();
}

void CControlPanelTest::RowsFollowThePageTable()
{
    QCOMPARE(RowTypes(m_pPanel->ListForType(2)), (QList<int>{2, 3, 4, 5, 6, 7}));
    QCOMPARE(RowTypes(m_pPanel->ListForType(8)), (QList<int>{8, 9, 10, 11}));
    QCOMPARE(RowTypes(m_pPanel->ListForType(13)), (QList<int>{13, 14}));
    for (int type : {1, 15, 16, 17, 18})
        QVERIFY(m_pPanel->ItemForType(type) == nullptr);
    QCOMPARE(m_pPanel->ItemForType(2)->text(), QStringLiteral("Main\nView"));
}

void CControlPanelTest::ModulesWithoutAPageAreDisabled()
{
    for (int type : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14})
    {
        const bool expected = RegisteredTypes().contains(type);
        QCOMPARE(m_pPanel->ItemForType(type)->flags().testFlag(Qt::ItemIsEnabled), expected);
    }
    // Clicking a disabled module opens nothing.
    QListWidget* list = m_pPanel->ListForType(8);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ItemCentre(list, m_pPanel->ItemForType(8)));
    QCOMPARE(TabTypes(m_pWindow->MainFrame()), QList<int>{1});

    CFakeMainViews mainViews;
    Registry().SetMainViewAccess(&mainViews);
    qDizid::CTitleHooks::RunSystemOption = [](int, QWidget*) {};
    m_pPanel->hide();
    m_pPanel->show();
    QVERIFY(m_pPanel->ItemForType(2)->flags().testFlag(Qt::ItemIsEnabled));
    QVERIFY(m_pPanel->ItemForType(14)->flags().testFlag(Qt::ItemIsEnabled));
    Registry().SetMainViewAccess(nullptr);
}

void CControlPanelTest::ClickOpensThePageBehindThePanel()
{
    QListWidget* list = m_pPanel->ListForType(5);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ItemCentre(list, m_pPanel->ItemForType(5)));
    QCOMPARE(TabTypes(m_pWindow->MainFrame()), (QList<int>{1, 5}));

    QListWidget* config = m_pPanel->ListForType(13);
    QTest::mouseClick(config->viewport(), Qt::LeftButton, {}, ItemCentre(config, m_pPanel->ItemForType(13)));
    QCOMPARE(TabTypes(m_pWindow->MainFrame()), (QList<int>{1, 13, 5}));
    QCOMPARE(StoredTypes(0), (QList<int>{1, 13, 5}));
}

void CControlPanelTest::PointingDescribesAndHighlightsOneModule()
{
    QListWidget* operations = m_pPanel->ListForType(4);
    QListWidget* management = m_pPanel->ListForType(9);
    QTest::mouseMove(operations->viewport(), ItemCentre(operations, m_pPanel->ItemForType(4)));
    QTRY_VERIFY(m_pPanel->TipText().contains(QStringLiteral("Event Search: Search")));
    QCOMPARE(m_pPanel->TipText().count(QStringLiteral("<p ")), 1);
    QCOMPARE(m_pPanel->ItemForType(4)->background().color(), QColor(171, 171, 171));

    QTest::mouseMove(management->viewport(), ItemCentre(management, m_pPanel->ItemForType(9)));
    QTRY_VERIFY(m_pPanel->TipText().contains(QStringLiteral("DVR Management")));
    QCOMPARE(m_pPanel->TipText().count(QStringLiteral("<p ")), 2);
    QCOMPARE(m_pPanel->ItemForType(4)->background().color(), QColor(204, 204, 204));

    // Leaving the rows keeps the last module highlighted and described.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(management->viewport(), &leave);
    QCOMPARE(m_pPanel->ItemForType(9)->background().color(), QColor(171, 171, 171));
    QVERIFY(m_pPanel->TipText().contains(QStringLiteral("DVR Management")));
}

void CControlPanelTest::MainViewAsksBeforeStoppingCyclePreviews()
{
    CFakeMainViews mainViews;
    mainViews.m_bCycling = true;
    Registry().SetMainViewAccess(&mainViews);
    m_pPanel->hide();
    m_pPanel->show();
    QListWidget* list = m_pPanel->ListForType(2);
    const QPoint mainView = ItemCentre(list, m_pPanel->ItemForType(2));

    const auto declined = DizidTest::AnswerQuestion(false);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, mainView);
    QVERIFY(declined.Answered());
    QVERIFY(!Log().contains(QStringLiteral("StopAllCycle")));
    QCOMPARE(TabTypes(m_pWindow->MainFrame()), QList<int>{1});

    const auto confirmed = DizidTest::AnswerQuestion(true);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, mainView);
    QVERIFY(confirmed.Answered());
    QCOMPARE(Log().mid(Log().indexOf(QStringLiteral("StopAllCycle"))),
             (QStringList{"StopAllCycle", "OpenMainView 2"}));
    QCOMPARE(TabTypes(m_pWindow->MainFrame()), (QList<int>{1, 2}));

    // No cycle running: the open live view comes up again without a question.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, mainView);
    QCOMPARE(TabTypes(m_pWindow->MainFrame()), (QList<int>{1, 2}));
    QCOMPARE(Log().last(), QStringLiteral("OpenMainView 2"));
    Registry().SetMainViewAccess(nullptr);
}

void CControlPanelTest::RoundModulesStandCentredOnAWidePage()
{
    // Each module's picture is a round disk at the size the list draws it.
    for (int type : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14})
    {
        QListWidget* list = m_pPanel->ListForType(type);
        const QRect box = DrawnBox(m_pPanel->ItemForType(type)->icon().pixmap(list->iconSize()).toImage());
        QVERIFY2(
            qAbs(box.width() - box.height()) <= 1,
            qPrintable(QStringLiteral("module %1: %2 x %3").arg(type).arg(box.width()).arg(box.height())));
    }
    // On a full HD screen the rows and the description stand in the middle of the page, each row's
    // modules still on one line.
    m_pWindow->resize(1920, 1080);
    QTRY_VERIFY(m_pPanel->width() > 1800);
    QListWidget* first = m_pPanel->ListForType(2);
    QListWidget* last = m_pPanel->ListForType(13);
    QTRY_VERIFY(qAbs(first->geometry().center().x() - m_pPanel->width() / 2) <= 1);
    const QRect tip = m_pPanel->findChild<QLabel*>(QStringLiteral("pTipLabel"))->geometry();
    QVERIFY(qAbs(tip.center().x() - m_pPanel->width() / 2) <= 1);
    QVERIFY2(qAbs(first->geometry().top() - (m_pPanel->height() - tip.bottom())) <= 2,
             qPrintable(QStringLiteral("%1 above, %2 below")
                            .arg(first->geometry().top())
                            .arg(m_pPanel->height() - tip.bottom())));
    QCOMPARE(last->visualItemRect(m_pPanel->ItemForType(14)).top(),
             last->visualItemRect(m_pPanel->ItemForType(13)).top());
    QCOMPARE(first->visualItemRect(m_pPanel->ItemForType(7)).top(),
             first->visualItemRect(m_pPanel->ItemForType(2)).top());
}
