#include "ui/ImportView/DevinfoMoreWidget.h"

#include "platform/DOD/HandOff.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/widgets/dialogs/busy/BackgroundCall.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>

#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
constexpr int kSentKey = qDizid::KeySecond;
constexpr int kReceivedKey = qDizid::KeyThird;
constexpr uint32_t kFlowInterval = 10;

template <typename T>
std::unique_ptr<T> Cleared()
{
    auto record = std::make_unique<T>();
    std::memset(record.get(), 0, sizeof(T));
    return record;
}

// One device record by command; false (and the record left cleared) when it cannot be read.
template <typename T>
bool ReadRecord(int userID, unsigned command, T& record)
{
    unsigned returned = 0;
    return DEZ_GetDVRConfig(userID, command, -1, &record, sizeof record, &returned) != DEZ_FALSE;
}
} // namespace

// What the flow callbacks post through: the widget while its tests are wanted, then nothing.
struct tagFlowSink
{
    std::mutex mutex;
    CDevinfoMoreWidget* target = nullptr;
    std::vector<int> handles;

    void Post(QEvent* event)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (target != nullptr)
            QCoreApplication::postEvent(target, event);
        else
            delete event;
    }
    // A started test (or -1) kept for the stop; a test started after the stop ends at once.
    int Keep(int handle)
    {
        if (handle == -1)
            return -1;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (target != nullptr)
            {
                handles.push_back(handle);
                return handle;
            }
        }
        DEZ_StopNetworkFlowTest(handle);
        return -1;
    }
    // No more posts; the tests to stop.
    std::vector<int> Detach()
    {
        std::lock_guard<std::mutex> lock(mutex);
        target = nullptr;
        return std::exchange(handles, {});
    }
};

// What the worker read: disk figures, the interfaces and the tests it started.
struct tagDevInfoReading
{
    bool disksKnown = false;
    qint64 capacityMB = 0;
    qint64 freeMB = 0;
    bool bonded = false;
    int cardCount = 0;
    int handles[2] = {-1, -1};
    std::shared_ptr<tagFlowSink> sink;
};

CDevinfoMoreWidget::CDevinfoMoreWidget(QWidget* parent) : QFrame(parent)
{
    InitUi();
    qApp->installEventFilter(this);
    setWindowFlags(Qt::Popup);
}

CDevinfoMoreWidget::~CDevinfoMoreWidget()
{
    qApp->removeEventFilter(this);
    StopUpdate();
}

void CDevinfoMoreWidget::InitUi()
{
    setStyleSheet("border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); border-radius: 1px; "
                  "background-color: rgb(255, 255, 220); padding: 0px;");
    m_pLayout = new QFormLayout(this);
    m_pLayout->setContentsMargins(5, 10, 5, 5);
    m_pLayout->setHorizontalSpacing(6);
    m_pLayout->setVerticalSpacing(5);
    QLabel** labels[] = {&m_pCapacityLabel, &m_pFreeLabel, &m_pFirstNetLabel, &m_pSecondNetLabel};
    for (int row = 0; row < 4; ++row)
    {
        auto* label = new QLabel(this);
        label->setFont(QFont("Arial", 12));
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(
            "color: rgb(0, 0, 0); border: none; border-image: none; background: transparent");
        m_pLayout->setWidget(row, QFormLayout::LabelRole, label);
        *labels[row] = label;
    }
}

bool CDevinfoMoreWidget::UpdateDevInfo(unsigned uLsh, Dizid::CHandle<Dizid::CDevice> device)
{
    StopUpdate();
    m_uCurrentLsh = uLsh;
    m_pFreeLabel->hide();
    m_pFirstNetLabel->hide();
    m_pSecondNetLabel->hide();
    m_strToolTip = tr("Get Device information failed.") + "\n";
    int userID = -1;
    int deviceType = -1;
    try
    {
        if (!device.Empty())
        {
            userID = device->GetUserID();
            deviceType = device->GetData().DVRType;
        }
    }
    catch (const Dizid::CHandleException&)
    {
        userID = -1;
    }
    if (userID < 0)
    {
        // A reading of an earlier device still under way is not shown any more.
        ++m_nReadSerial;
        m_bReading = false;
        m_pCapacityLabel->setText(tr("Get Device information failed."));
        return false;
    }
    m_pFirstNetLabel->clear();
    m_pSecondNetLabel->clear();
    m_strFirstPrefix.clear();
    m_strSecondPrefix.clear();
    const bool withFlow =
        Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsSupportNetworkStatus(deviceType);
    if (withFlow)
    {
        m_pFlowSink = std::make_shared<tagFlowSink>();
        m_pFlowSink->target = this;
    }
    const quint64 serial = ++m_nReadSerial;
    m_bReading = true;
    CBackgroundCall::Start<tagDevInfoReading>(
        this, [userID, withFlow, sink = m_pFlowSink] { return ReadDevice(userID, withFlow, sink); },
        [this, serial](const tagDevInfoReading& reading) { OnDeviceRead(serial, reading); });
    return true;
}

tagDevInfoReading CDevinfoMoreWidget::ReadDevice(int userID, bool withFlow,
                                                 const std::shared_ptr<tagFlowSink>& sink)
{
    tagDevInfoReading reading;
    reading.sink = sink;
    reading.disksKnown = ReadDiskFigures(userID, reading.capacityMB, reading.freeMB);
    if (withFlow)
        StartFlowTests(userID, reading, sink);
    return reading;
}

void CDevinfoMoreWidget::OnDeviceRead(quint64 serial, const tagDevInfoReading& reading)
{
    if (serial != m_nReadSerial)
        return;
    m_bReading = false;
    if (reading.disksKnown && reading.capacityMB != 0)
        ShowDiskFigures(reading.capacityMB, reading.freeMB);
    else
        m_pCapacityLabel->setText(tr("Get Disk Capacity information failed."));
    // Tests stopped meanwhile (the pointer left) were ended by whoever saw the stop.
    if (reading.sink && reading.sink == m_pFlowSink)
        ShowFlowLabels(reading);
    emit SignalUpdateExinfoBtnTips(m_uCurrentLsh, m_strToolTip);
}

bool CDevinfoMoreWidget::ReadDiskFigures(int userID, qint64& capacityMB, qint64& freeMB)
{
    capacityMB = freeMB = 0;
    auto disks = Cleared<DEZ_HDCFG>();
    if (ReadRecord(userID, DEZ_GET_HDCFG, *disks))
    {
        const int count = std::min<int>(int(disks->diskCount), DEZ_MAX_DISKS);
        for (int i = 0; i < count; ++i)
        {
            capacityMB += disks->disks[i].capacity;
            freeMB += disks->disks[i].freeSpace;
        }
        return count > 0;
    }
    auto state = Cleared<DEZ_WORKSTATE_V30>();
    if (DEZ_GetDVRWorkState_V30(userID, state.get()) == DEZ_FALSE)
        return false;
    for (const DEZ_DISKSTATE& disk : state->disks)
    {
        if (disk.capacityMB == 0)
            continue;
        capacityMB += disk.capacityMB;
        freeMB += disk.freeMB;
    }
    return true;
}

void CDevinfoMoreWidget::ShowDiskFigures(qint64 capacityMB, qint64 freeMB)
{
    // Whole gigabytes, cut toward zero (1023 MB are 0 GB).
    const QString capacity = tr("Total Disk Capacity(GB):") + QString::number(capacityMB / 1024);
    const QString free = tr("Total Free Space(GB):") + QString::number(freeMB / 1024);
    m_strToolTip = capacity + "\n" + free + "\n";
    m_pCapacityLabel->setText(capacity);
    m_pFreeLabel->setText(free);
    m_pFreeLabel->show();
}

void CDevinfoMoreWidget::StartFlowTests(int userID, tagDevInfoReading& reading,
                                        const std::shared_ptr<tagFlowSink>& sink)
{
    auto bonding = Cleared<tagDEZ_NETWORK_BONDING>();
    if (!ReadRecord(userID, DEZ_GET_NETWORK_BONDING, *bonding))
    {
        qDebug("DEZ_GetDVRConfig (DEZ_GET_NETWORK_BONDING) failed.");
        std::memset(bonding.get(), 0, sizeof *bonding);
    }
    auto cards = Cleared<DEZ_NETCFG_MULTI>();
    if (!ReadRecord(userID, DEZ_GET_NETCFG_MULTI, *cards))
    {
        qDebug("DEZ_GetDVRConfig (DEZ_GET_NETCFG_MULTI) failed.");
        std::memset(cards.get(), 0, sizeof *cards);
    }
    reading.bonded = bonding->enabled != 0;
    reading.cardCount = int(cards->cardCount);
    tagDEZ_FLOW_TEST_PARAM first = {};
    tagDEZ_FLOW_TEST_PARAM second = {};
    first.cardIndex = reading.bonded ? DEZ_FLOW_CARD_BONDING : 0;
    if (!reading.bonded && reading.cardCount == 2)
    {
        second.cardIndex = 1;
        second.interval = kFlowInterval;
        reading.handles[1] =
            sink->Keep(DEZ_StartNetworkFlowTest(userID, &second, FlowTestCallback2, sink.get()));
        qDebug("CDevinfoMoreWidget::UpdateDevInfo DEZ_StartNetworkFlowTest 2 !!");
    }
    first.interval = kFlowInterval;
    reading.handles[0] = sink->Keep(DEZ_StartNetworkFlowTest(userID, &first, FlowTestCallback, sink.get()));
    qDebug("CDevinfoMoreWidget::UpdateDevInfo DEZ_StartNetworkFlowTest 1 !!");
}

void CDevinfoMoreWidget::ShowFlowLabels(const tagDevInfoReading& reading)
{
    if (reading.bonded)
    {
        m_strFirstPrefix = tr("bonding:");
    }
    else
    {
        m_strFirstPrefix = tr("LAN1:");
        if (reading.cardCount == 2)
        {
            m_strSecondPrefix = tr("LAN2:");
            m_pSecondNetLabel->show();
        }
    }
    m_pFirstNetLabel->show();
    m_iFirstHandle = reading.handles[0];
    m_iSecondHandle = reading.handles[1];
}

CDevinfoMoreWidget* CDevinfoMoreWidget::StopUpdate()
{
    m_iFirstHandle = m_iSecondHandle = -1;
    if (!m_pFlowSink)
        return this;
    std::shared_ptr<tagFlowSink> sink = std::move(m_pFlowSink);
    const std::vector<int> handles = sink->Detach();
    qDebug("==qg==CDevinfoMoreWidget::StopUpdate DEZ_StopNetworkFlowTest %d !!", int(handles.size()));
    // The sink lives until its tests have ended: their callbacks still hold it.
    CBackgroundCall::Start(
        [sink, handles]
        {
            for (int handle : handles)
                if (DEZ_StopNetworkFlowTest(handle) == DEZ_FALSE)
                    qDebug("failed: %u", DEZ_GetLastError());
        });
    return this;
}

void CDevinfoMoreWidget::PostFlow(int type, const tagDEZ_FLOW_INFO* info, void* user)
{
    if (info == nullptr || user == nullptr)
        return;
    auto* event = new qDizid::CCustomEvent(type);
    event->SetData(QString::number(info->sentKbps), kSentKey);
    event->SetData(QString::number(info->receivedKbps), kReceivedKey);
    static_cast<tagFlowSink*>(user)->Post(event);
}

void CDevinfoMoreWidget::FlowTestCallback(int, tagDEZ_FLOW_INFO* info, void* user)
{
    PostFlow(qDizid::EventSendFlow, info, user);
}

void CDevinfoMoreWidget::FlowTestCallback2(int, tagDEZ_FLOW_INFO* info, void* user)
{
    PostFlow(qDizid::EventReceiveFlow, info, user);
}

QString CDevinfoMoreWidget::FlowText(const QString& prefix, const QEvent* event) const
{
    const auto* flow = static_cast<const qDizid::CCustomEvent*>(event);
    return prefix + "\n" + tr("Send:%1kbps").arg(flow->GetData(kSentKey).toString()) + "\n" +
           tr("Rev:%1kbps").arg(flow->GetData(kReceivedKey).toString());
}

void CDevinfoMoreWidget::customEvent(QEvent* event)
{
    const int type = int(event->type());
    if (type != qDizid::EventSendFlow && type != qDizid::EventReceiveFlow)
        return QFrame::customEvent(event);
    QString flow;
    if (m_iFirstHandle != -1 && type == qDizid::EventSendFlow)
    {
        flow = FlowText(m_strFirstPrefix, event);
        m_pFirstNetLabel->setText(flow);
    }
    if (m_iSecondHandle != -1 && type == qDizid::EventReceiveFlow)
    {
        flow += FlowText(m_strSecondPrefix, event);
        m_pSecondNetLabel->setText(flow);
    }
    // A rate may come before the disk figures: the tip waits for them, not to show a failure meanwhile.
    if (!m_bReading)
        emit SignalUpdateExinfoBtnTips(m_uCurrentLsh, m_strToolTip + "\n" + flow);
}

bool CDevinfoMoreWidget::eventFilter(QObject* object, QEvent* event)
{
    // Sees events posted from other threads before their receiver does (see CToolLabel).
    Dizid::HandOff::Take(event);
    switch (event->type())
    {
    case QEvent::Leave:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        StopUpdate();
        break;
    default:
        break;
    }
    return QFrame::eventFilter(object, event);
}
