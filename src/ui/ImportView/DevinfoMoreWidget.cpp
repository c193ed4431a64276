#include "ui/ImportView/DevinfoMoreWidget.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>

#include <cstring>
#include <memory>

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
        m_pCapacityLabel->setText(tr("Get Device information failed."));
        return false;
    }
    qint64 capacityMB = 0;
    qint64 freeMB = 0;
    if (ReadDiskFigures(userID, capacityMB, freeMB) && capacityMB != 0)
        ShowDiskFigures(capacityMB, freeMB);
    else
        m_pCapacityLabel->setText(tr("Get Disk Capacity information failed."));
    m_pFirstNetLabel->clear();
    m_pSecondNetLabel->clear();
    m_strFirstPrefix.clear();
    m_strSecondPrefix.clear();
    if (Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsSupportNetworkStatus(deviceType))
        StartFlowTests(userID);
    return true;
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

void CDevinfoMoreWidget::StartFlowTests(int userID)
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
    tagDEZ_FLOW_TEST_PARAM first = {};
    tagDEZ_FLOW_TEST_PARAM second = {};
    if (bonding->enabled != 0)
    {
        first.cardIndex = DEZ_FLOW_CARD_BONDING;
        m_strFirstPrefix = tr("bonding:");
    }
    else
    {
        first.cardIndex = 0;
        m_strFirstPrefix = tr("LAN1:");
        if (cards->cardCount == 2)
        {
            m_strSecondPrefix = tr("LAN2:");
            m_pSecondNetLabel->show();
            second.cardIndex = 1;
            second.interval = kFlowInterval;
            if (m_iSecondHandle == -1)
            {
                m_iSecondHandle = DEZ_StartNetworkFlowTest(userID, &second, FlowTestCallback2, this);
                qDebug("CDevinfoMoreWidget::UpdateDevInfo DEZ_StartNetworkFlowTest 2 !!");
            }
        }
    }
    m_pFirstNetLabel->show();
    first.interval = kFlowInterval;
    if (m_iFirstHandle == -1)
    {
        m_iFirstHandle = DEZ_StartNetworkFlowTest(userID, &first, FlowTestCallback, this);
        qDebug("CDevinfoMoreWidget::UpdateDevInfo DEZ_StartNetworkFlowTest 1 !!");
    }
}

CDevinfoMoreWidget* CDevinfoMoreWidget::StopUpdate()
{
    int* handles[] = {&m_iFirstHandle, &m_iSecondHandle};
    for (int i = 0; i < 2; ++i)
    {
        int& handle = *handles[i];
        if (handle == -1)
            continue;
        qDebug("==qg==CDevinfoMoreWidget::StopUpdate DEZ_StopNetworkFlowTest %d !!", i + 1);
        if (DEZ_StopNetworkFlowTest(handle) == DEZ_FALSE)
            qDebug("failed: %u", DEZ_GetLastError());
        handle = -1;
    }
    return this;
}

void CDevinfoMoreWidget::PostFlow(int type, const tagDEZ_FLOW_INFO* info, void* user)
{
    if (info == nullptr || user == nullptr)
        return;
    auto* event = new qDizid::CCustomEvent(type);
    event->SetData(QString::number(info->sentKbps), kSentKey);
    event->SetData(QString::number(info->receivedKbps), kReceivedKey);
    QCoreApplication::postEvent(static_cast<CDevinfoMoreWidget*>(user), event);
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
    emit SignalUpdateExinfoBtnTips(m_uCurrentLsh, m_strToolTip + "\n" + flow);
}

bool CDevinfoMoreWidget::eventFilter(QObject* object, QEvent* event)
{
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
