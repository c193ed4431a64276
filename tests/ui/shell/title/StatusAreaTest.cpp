// The status area: bar levels, the memory watchdog, the date signal with an injected clock, and the
// user pop-up.
#include "ui/shell/title/MemoryNotice.h"
#include "ui/shell/title/StatusLevel.h"
#include "ui/shell/title/StatusMoreWidget.h"
#include "ui/shell/title/StatusWidget.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/widgets/base/CutTexts.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using qDizid::CMemoryWatchdog;
using qDizid::CTitleHooks;

class StatusAreaTest : public QObject
{
    Q_OBJECT

private:
    QDateTime m_now;
    StatusWidget::Readings m_readings;
    QStringList m_notices;

    // A status area on the test's clock and figures; its timer is stopped so that only the test ticks.
    std::unique_ptr<StatusWidget> MakeArea()
    {
        auto area = std::make_unique<StatusWidget>();
        area->findChild<QTimer*>()->stop();
        area->SetClock([this] { return m_now; });
        area->SetReadingsSource([this] { return m_readings; });
        return area;
    }
    static void Tick(StatusWidget& area) { QMetaObject::invokeMethod(&area, "ShowStatus"); }

private slots:
    void init();
    void cleanup() { CTitleHooks::ShowNotice = {}; }
    void usageLevel_data();
    void usageLevel();
    void watchdogFiresOncePerCrossing();
    void barsFollowTheSampler();
    void dateSignalOnFirstTickAndAfterMidnight();
    void watchdogOfTheArea();
    void standingNoticeClearsAndOffersTheRestart();
    void popupOpensUnlessMinimisedAndClosesOnEscape();
    void samplerRunsUntilStopped();
};

void StatusAreaTest::init()
{
    m_now = QDateTime(QDate(2026, 3, 1), QTime(12, 0));
    m_readings = StatusWidget::Readings{};
    m_notices.clear();
    CTitleHooks::ShowNotice = [this](const QString& text, QWidget*, bool addEvent)
    { m_notices << text + (addEvent ? QStringLiteral(" +event") : QString()); };
}

void StatusAreaTest::usageLevel_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("level");
    const int cases[][2] = {{0, 0},  {1, 1},   {10, 1},  {11, 2}, {71, 8}, {80, 8},
                            {81, 9}, {100, 9}, {250, 9}, {-5, 0}, {-40, 0}};
    for (const auto& c : cases)
        QTest::addRow("%d%%", c[0]) << c[0] << c[1];
}

void StatusAreaTest::usageLevel()
{
    QFETCH(int, usage);
    QFETCH(int, level);
    QCOMPARE(qDizid::UsageLevel(usage), level);
}

void StatusAreaTest::watchdogFiresOncePerCrossing()
{
    using E = CMemoryWatchdog::EChange;
    QCOMPARE(CMemoryWatchdog::kLimit, Q_UINT64_C(1449132031));
    const std::pair<uint64_t, E> steps[] = {
        {1449132031, E::None},
        {1449132032, E::Exceeded},
        {1449132032, E::None},
        {Q_UINT64_C(4) << 30, E::None},
        // Still short of memory: every fifth check stops the next largest picture.
        {1449132032, E::None},
        {1449132032, E::None},
        {1449132032, E::StillAbove},
        {1449132032, E::None},
        {1449132032, E::None},
        {1449132032, E::None},
        {1449132032, E::None},
        {1449132032, E::StillAbove},
        {1449132031, E::BackUnder},
        {0, E::None},
        {Q_UINT64_C(4) << 30, E::Exceeded},
    };
    CMemoryWatchdog watchdog;
    for (const auto& step : steps)
        QCOMPARE(watchdog.Check(step.first), step.second);
}

void StatusAreaTest::barsFollowTheSampler()
{
    auto area = MakeArea();
    m_readings = StatusWidget::Readings{35, 81, 0};
    Tick(*area);
    QCOMPARE(area->CpuLevel(), 4);
    QCOMPARE(area->NetLevel(), 9);
}

void StatusAreaTest::dateSignalOnFirstTickAndAfterMidnight()
{
    auto area = MakeArea();
    QSignalSpy dates(area.get(), &StatusWidget::SignalCurrentDateChange);
    m_now = QDateTime(QDate(2026, 3, 1), QTime(23, 59, 59, 500));
    Tick(*area);
    QCOMPARE(dates.count(), 1);
    QCOMPARE(dates.at(0).at(0).toDate(), QDate(2026, 3, 1));
    m_now = m_now.addMSecs(400);
    Tick(*area);
    QCOMPARE(dates.count(), 1);
    m_now = m_now.addMSecs(500);
    Tick(*area);
    QCOMPARE(dates.count(), 2);
    QCOMPARE(dates.at(1).at(0).toDate(), QDate(2026, 3, 2));
}

void StatusAreaTest::watchdogOfTheArea()
{
    auto area = MakeArea();
    QSignalSpy memory(area.get(), &StatusWidget::SignalMemNotEnough);
    for (uint64_t bytes : {CMemoryWatchdog::kLimit, CMemoryWatchdog::kLimit + 1, CMemoryWatchdog::kLimit + 5,
                           CMemoryWatchdog::kLimit - 100, CMemoryWatchdog::kLimit + 1})
    {
        m_readings.memory = bytes;
        Tick(*area);
    }
    QCOMPARE(memory.count(), 2);
    const QString notice =
        QStringLiteral("Not enough system resources: the previews of the largest pictures are stopped, one "
                       "by one, until memory use is back under the limit. +event");
    const QString back = QStringLiteral("Memory use is back under the limit.");
    QCOMPARE(m_notices, (QStringList{notice, back, notice}));
    // Still short five checks later: the next largest picture goes, without another notice.
    for (int tick = 0; tick < CMemoryWatchdog::s_nStillAboveChecks; ++tick)
        Tick(*area);
    QCOMPARE(memory.count(), 3);
    QCOMPARE(m_notices.size(), 3);
}

// The standing notice says how the stopped previews start again, loses its warning once memory is
// back under the limit, and then starts them with one click.
void StatusAreaTest::standingNoticeClearsAndOffersTheRestart()
{
    auto area = MakeArea();
    QSignalSpy restart(area.get(), &StatusWidget::SignalRestartPreviews);
    QVERIFY(area->MemoryNotice() == nullptr);
    const QString warning = QStringLiteral("Not enough system resources");
    m_readings.memory = CMemoryWatchdog::kLimit + 1;
    Tick(*area);
    qDizid::CMemoryNotice* notice = area->MemoryNotice();
    QVERIFY(notice != nullptr);
    QVERIFY(notice->isVisible());
    // Every line of each text shown whole, the first one and the one that replaces it.
    QCOMPARE(qDizid::CutTexts(notice), QStringList());
    QVERIFY(notice->Text().contains(warning));
    QVERIFY(notice->Text().contains(QStringLiteral("Start Again")));
    QVERIFY(!notice->RestartButton()->isEnabled()); // not while memory is still short

    m_readings.memory = CMemoryWatchdog::kLimit;
    Tick(*area);
    QVERIFY(notice->isVisible());
    QCOMPARE(qDizid::CutTexts(notice), QStringList());
    QVERIFY(!notice->Text().contains(warning));
    QVERIFY(notice->RestartButton()->isEnabled());
    QTest::mouseClick(notice->RestartButton(), Qt::LeftButton);
    QCOMPARE(restart.count(), 1);
    QVERIFY(!notice->isVisible());

    // Short again: the warning is back, and Close takes it away without a restart.
    m_readings.memory = CMemoryWatchdog::kLimit + 1;
    Tick(*area);
    QVERIFY(notice->isVisible());
    QVERIFY(notice->Text().contains(warning));
    QTest::mouseClick(notice->CloseButton(), Qt::LeftButton);
    QVERIFY(!notice->isVisible());
    QCOMPARE(restart.count(), 1);
}

void StatusAreaTest::popupOpensUnlessMinimisedAndClosesOnEscape()
{
    auto area = MakeArea();
    area->setGeometry(400, 400, 186, 36); // away from the pointer, so only the test enters it
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    QWidget mainWindow;
    mainWindow.showMinimized();
    area->SetMainWindow(&mainWindow);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), area->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(area.get(), &enter);
    QVERIFY(!area->DetailPopup()->isVisible());

    mainWindow.showNormal();
    QTRY_VERIFY(!mainWindow.isMinimized());
    QCoreApplication::sendEvent(area.get(), &enter);
    QVERIFY(area->DetailPopup()->isVisible());
    const QPoint areaTopLeft = area->mapToGlobal(QPoint(0, 0));
    QCOMPARE(area->DetailPopup()->pos(),
             QPoint(areaTopLeft.x() + area->width() - 1 - area->DetailPopup()->width(),
                    areaTopLeft.y() + area->height() - 1));
    QKeyEvent escape(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(area->DetailPopup(), &escape);
    QVERIFY(!area->DetailPopup()->isVisible());

    area->OnBtnDetailClick();
    QVERIFY(area->DetailPopup()->isVisible());
    area->OnBtnDetailClick();
    QVERIFY(!area->DetailPopup()->isVisible());
}

// The sampler runs from construction and stops on StopGetStatus(); the figures stay readable.
void StatusAreaTest::samplerRunsUntilStopped()
{
    StatusWidget area;
    QSignalSpy dates(&area, &StatusWidget::SignalCurrentDateChange);
    QVERIFY(dates.wait(2000)); // the first tick reports today
    QCOMPARE(dates.at(0).at(0).toDate(), QDate::currentDate());
    area.StopGetStatus();
    QVERIFY(area.CpuLevel() >= 0 && area.CpuLevel() <= 9);
}

int RunStatusAreaTests(int argc, char** argv)
{
    StatusAreaTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StatusAreaTest.moc"
