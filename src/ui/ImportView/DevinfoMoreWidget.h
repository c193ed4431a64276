// The device information pop-up of the device picture tree: a device's total disk capacity and
// free space, and the live data rates of its network interfaces (the bonded interface or the
// first card, and the second card on a device with exactly two), composed into the tool-tip
// text of the device's title bar.  The rates come from the SDK's flow tests, which run from
// UpdateDevInfo until the pointer leaves any widget, any window is activated or deactivated,
// StopUpdate or destruction.
//
// Threads: the device is asked on a worker (the disk records, and the flow tests' start, which
// reads the device once), so a device that answers slowly never holds up the window; the figures
// come back to the UI thread and the widget then raises SignalUpdateExinfoBtnTips with the
// composed tip.  The two flow callbacks run on SDK threads and only post an event to the widget
// through a shared sink that StopUpdate detaches, so nothing reaches the widget once StopUpdate
// returned, while the tests themselves are stopped on a worker (a stop waits for a reading in
// progress).  Events already posted are delivered to a live widget or dropped with it.
#pragma once

#include "module/Public/Handle.h"

#include <QFrame>

#include <memory>

class QFormLayout;
class QLabel;

namespace Dizid
{
class CDevice;
} // namespace Dizid

struct tagDEZ_FLOW_INFO;
struct tagDevInfoReading;
struct tagFlowSink;

class CDevinfoMoreWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CDevinfoMoreWidget(QWidget* parent);
    ~CDevinfoMoreWidget() override;

    // Ends the tests of an earlier device, then reads the disk figures of the device, composes
    // the tool-tip text and starts the flow tests of a device type that reports network status,
    // all on a worker; SignalUpdateExinfoBtnTips follows with the tip.  False when the device
    // cannot be asked (no device, deleted, not logged in): the failure text is the tip at once.
    bool UpdateDevInfo(unsigned uLsh, Dizid::CHandle<Dizid::CDevice> device);
    CDevinfoMoreWidget* StopUpdate();

    // The text the tree shows at the title bar, complete once IsReading() is false.
    QString ToolTipText() const { return m_strToolTip; }
    bool IsReading() const { return m_bReading; }
    bool IsFlowTestRunning() const { return m_iFirstHandle != -1 || m_iSecondHandle != -1; }

    static void FlowTestCallback(int handle, tagDEZ_FLOW_INFO* info, void* user);
    static void FlowTestCallback2(int handle, tagDEZ_FLOW_INFO* info, void* user);

signals:
    void SignalUpdateExinfoBtnTips(unsigned uLsh, const QString& strTips);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void InitUi();
    // Capacity and free space in MB summed over the device's disks; false when unknown.
    static bool ReadDiskFigures(int userID, qint64& capacityMB, qint64& freeMB);
    void ShowDiskFigures(qint64 capacityMB, qint64 freeMB);
    // On a worker: the disk figures and, when wanted, the flow tests started into the sink.
    static tagDevInfoReading ReadDevice(int userID, bool withFlow, const std::shared_ptr<tagFlowSink>& sink);
    static void StartFlowTests(int userID, tagDevInfoReading& reading,
                               const std::shared_ptr<tagFlowSink>& sink);
    void OnDeviceRead(quint64 serial, const tagDevInfoReading& reading);
    void ShowFlowLabels(const tagDevInfoReading& reading);
    static void PostFlow(int type, const tagDEZ_FLOW_INFO* info, void* user);
    QString FlowText(const QString& prefix, const QEvent* event) const;

    QFormLayout* m_pLayout = nullptr;
    QLabel* m_pCapacityLabel = nullptr;
    QLabel* m_pFreeLabel = nullptr;
    QLabel* m_pFirstNetLabel = nullptr;
    QLabel* m_pSecondNetLabel = nullptr;
    int m_iFirstHandle = -1;
    int m_iSecondHandle = -1;
    QString m_strToolTip;
    QString m_strFirstPrefix;
    QString m_strSecondPrefix;
    unsigned m_uCurrentLsh = ~0u;
    quint64 m_nReadSerial = 0;
    bool m_bReading = false;
    std::shared_ptr<tagFlowSink> m_pFlowSink; // the running or starting tests; null when none
};
