#include "ui/devicetools/DeviceSetalarm.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/devicetools/DeviceToolLists.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/views/view/TableView.h"

#include <QGridLayout>
#include <QStandardItemModel>
#include <QTabWidget>

namespace
{
const int s_loadedRole = Qt::UserRole;
const int s_keyRole = Qt::UserRole + 1;

const char* const s_tabSheet =
    "QTabBar::tab{background:rgb(210,210,210); border:2px solid rgb(188,188,188); "
    "border-bottom-color:#C2C7CB;"
    " border-top-left-radius:4px; border-top-right-radius:4px; min-width:24ex; padding:2px;}"
    "QTabBar::tab:selected{background:rgb(227,227,227); border-color:rgb(205,205,205);"
    " border-bottom-color:#C2C7CB;}"
    "QTabBar::tab:!selected{margin-top:2px;}";

Dizid::CAlarmMgr& Alarms()
{
    return *Dizid::CSingleton<Dizid::CAlarmMgr>::Instance();
}

void SetHeader(QStandardItemModel* model)
{
    model->insertColumn(0);
    model->setHeaderData(0, Qt::Horizontal, CDeviceSetalarm::tr("All"), Qt::DisplayRole);
    model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    model->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    model->insertColumn(1);
    model->setHeaderData(1, Qt::Horizontal, CDeviceSetalarm::tr("Status of Guard"), Qt::DisplayRole);
    model->setHeaderData(1, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
}

QList<QStandardItem*> MakeRow(uint32_t key, const QString& name, bool armed)
{
    auto* nameItem = new QStandardItem(name);
    nameItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    nameItem->setCheckState(armed ? Qt::Checked : Qt::Unchecked);
    nameItem->setData(key, s_keyRole);
    auto* status = new QStandardItem(QIcon(QString::fromLatin1(armed ? ":/images/AlarmEvent/Alarm.png"
                                                                     : ":/images/AlarmEvent/AlarmClean.png")),
                                     QString());
    status->setToolTip(armed ? CDeviceSetalarm::tr("On Guard") : CDeviceSetalarm::tr("Off Guard"));
    status->setData(armed, s_loadedRole);
    status->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return {nameItem, status};
}
} // namespace

CDeviceSetalarm::CDeviceSetalarm(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_pTabWidget(new QTabWidget(this)),
      m_pDeviceModel(new QStandardItemModel()), m_pNVRModel(new QStandardItemModel())
{
    SetTitle(tr("Device Setalarm"));
    SetShowCloseBtn(true);
    Load(m_pDeviceModel, false);
    Load(m_pNVRModel, true);

    m_pTabWidget->setObjectName("m_pTabWidget");
    m_pTabWidget->setTabPosition(QTabWidget::North);
    m_pTabWidget->setTabShape(QTabWidget::Rounded);
    m_pTabWidget->setStyleSheet(QString::fromLatin1(s_tabSheet));
    m_pTabWidget->addTab(MakeTab(new CTableView(), m_pDeviceModel), tr("DVR"));
    m_pTabWidget->addTab(MakeTab(new CTableView(), m_pNVRModel), tr("NVR"));
    SetContentWnd(m_pTabWidget);
    if (QLayout* content = GetSetUpUiWidget()->layout())
        content->setContentsMargins(6, 6, 6, 6);
    setFixedSize(500, 400);

    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CDeviceSetalarm::OnClickOk);
}

CDeviceSetalarm::~CDeviceSetalarm()
{
    delete m_pDeviceModel;
    delete m_pNVRModel;
}

QWidget* CDeviceSetalarm::MakeTab(CTableView* table, QStandardItemModel* model)
{
    auto* page = new QWidget();
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(2, 2, 0, 0);
    table->setModel(model);
    table->setColumnWidth(0, 300);
    layout->addWidget(table, 0, 0);
    return page;
}

void CDeviceSetalarm::Load(QStandardItemModel* model, bool nvr)
{
    SetHeader(model);
    if (nvr)
    {
        for (const qDizid::tagListedNVR& item : qDizid::ListedNVRs())
            model->appendRow(MakeRow(item.key, item.name, Alarms().IsOnGuardNVR(item.key)));
    }
    else
    {
        for (const qDizid::tagListedDevice& item : qDizid::ListedDevices())
            model->appendRow(MakeRow(item.key, item.name, Alarms().IsOnGuardDevice(item.key)));
    }
}

std::vector<CDeviceSetalarm::tagChange> CDeviceSetalarm::Changes(QStandardItemModel* model, bool nvr) const
{
    std::vector<tagChange> changes;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QStandardItem* name = model->item(row, 0);
        const bool wanted = name->data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const bool loaded = model->item(row, 1)->data(s_loadedRole).toBool();
        if (wanted != loaded)
            changes.push_back({name->data(s_keyRole).toUInt(), name->text(), wanted, nvr});
    }
    return changes;
}

void CDeviceSetalarm::OnClickOk()
{
    if (!g_VerifyPrivilege_NoInfo(Dizid::Right::DeviceManagement))
    {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowInfoAtRightBottomANDAddEvent(tr("No device management privilege."), this);
        return;
    }
    std::vector<tagChange> changes = Changes(m_pDeviceModel, false);
    const std::vector<tagChange> nvrChanges = Changes(m_pNVRModel, true);
    changes.insert(changes.end(), nvrChanges.begin(), nvrChanges.end());
    // Arming opens the alarm channel of a logged-in device: a device call.
    CBusyCall::Run(this, tr("Processing..."),
                   [&changes](const CBusyToken&)
                   {
                       for (const tagChange& change : changes)
                       {
                           if (change.nvr && change.arm)
                               Alarms().OnGuardNVR(Dizid::NVRGuardTarget(
                                   Dizid::CSingleton<Dizid::CNVRMgr>::Instance()->FindNVR(change.key)));
                           else if (change.nvr)
                               Alarms().DelGuardNVR(change.key);
                           else if (change.arm)
                               Alarms().OnGuardDevice(
                                   Dizid::DeviceGuardTarget(qDizid::DeviceByKey(change.key)));
                           else
                               Alarms().DelGuardDevice(change.key);
                       }
                   });
    for (const tagChange& change : changes)
    {
        const QString text = change.arm ? tr("Set Armed") : tr("Set Unarmed");
        const Dizid::OpLog::Code type = change.arm ? Dizid::OpLog::DeviceArmed : Dizid::OpLog::DeviceDisarmed;
        // An NVR has no device key: its name tells the row apart.
        if (change.nvr)
            qDizid::WriteToolLog(Dizid::INVALID_LSH, type, text + " " + change.name);
        else if (!qDizid::DeviceByKey(change.key).Empty())
            qDizid::WriteToolLog(change.key, type, text);
    }
    accept();
}
