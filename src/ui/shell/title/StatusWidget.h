// The status area of the main frame: clock, processor and network bars, user pop-up, and two duties
// that run while it is hidden: the date-change signal and the memory watchdog.
#pragma once

#include "module/SystemStatusOpr/SystemStatusOpr.h"
#include "ui/shell/title/StatusLevel.h"

#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QPointer>
#include <QRect>

#include <functional>

class QLabel;
class QTimer;
class StatusMoreWidget;

namespace qDizid
{
class CMemoryNotice;
}

// UI thread.  The sampler runs from construction until StopGetStatus() (or destruction); the
// 500 ms timer until destruction.
class StatusWidget : public QFrame
{
    Q_OBJECT

public:
    struct Readings
    {
        int cpu = 0;
        int net = 0;
        uint64_t memory = 0;
    };
    static constexpr int kTickMs = 500;

    explicit StatusWidget(QWidget* parent = nullptr);
    ~StatusWidget() override;

    void SetMainWindow(QWidget* mainWindow) { m_pMainWindow = mainWindow; }
    void StopGetStatus();

    // Where the clock and the figures come from; the defaults are the system clock and the sampler.
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void SetReadingsSource(std::function<Readings()> source) { m_readings = std::move(source); }

    int CpuLevel() const { return m_iCpuLevel; }
    int NetLevel() const { return m_iNetLevel; }
    StatusMoreWidget* DetailPopup() const { return m_pMoreWidget; }
    // The watchdog's standing notice; null until the watchdog first fired.
    qDizid::CMemoryNotice* MemoryNotice() const;

signals:
    void SignalCurrentDateChange(QDate dateCurrent);
    void SignalMemNotEnough();
    // The operator asked to start again the previews the watchdog stopped.
    void SignalRestartPreviews();

public slots:
    void OnBtnDetailClick();

private slots:
    void ShowStatus();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitUi();
    void OpenPopup();
    void Watch(uint64_t memory);
    qDizid::CMemoryNotice* StandingNotice();
    void PaintBar(QPainter& painter, const QRect& area, int segmentWidth, int level, bool lit) const;

    QLabel* m_pTimeLabel = nullptr;
    QLabel* m_pDateLabel = nullptr;
    QLabel* m_pCpuLabel = nullptr;
    QLabel* m_pNetLabel = nullptr;
    int m_iCpuLevel = 0;
    int m_iNetLevel = 0;
    QRect m_cpuBar;
    QRect m_netBar;
    StatusMoreWidget* m_pMoreWidget = nullptr;
    SystemStatusOpr m_sampler;
    QWidget* m_pMainWindow = nullptr;
    QDate m_lastDate;
    qDizid::CMemoryWatchdog m_watchdog;
    QPointer<qDizid::CMemoryNotice> m_pMemoryNotice; // child of another window: it may go first
    QTimer* m_pTimer = nullptr;
    std::function<QDateTime()> m_clock;
    std::function<Readings()> m_readings;
};
