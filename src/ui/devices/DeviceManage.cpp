#include "ui/devices/DeviceManage.h"

#include "module/InfoMgr/ConfigService/RemoteConfigMgr.h"
#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfg.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/Singleton.h"
#include "ui/devices/AddDvrDialog.h"
#include "ui/devices/DeviceHooks.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/devices/logic/DeviceAddSteps.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/pdisc/QtPdisc/QtPdisc.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui_CDeviceManage.h"

#include <QSortFilterProxyModel>

using qDizid::CDeviceNotices;

namespace
{
constexpr uint32_t kGlobal = Dizid::INVALID_LSH;
constexpr int kMaxDevices = 256;

DeviceModel* Model()
{
    return Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<DeviceModel>(
        CModelManager::DeviceModelId);
}

bool Holds(int right, uint32_t target = kGlobal)
{
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(right, target);
}

uint32_t KeyOf(const Dizid::CHandle<Dizid::CDevice>& device)
{
    try
    {
        return device.Empty() ? kGlobal : device->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return kGlobal;
    }
}
} // namespace

CDeviceManage::CDeviceManage(QWidget* parent)
    : CManageFrame(parent,
                   Dizid::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::DeviceModelId))
{
    resize(817, 558);
    connect(m_pForm->m_pAddBtn, &QPushButton::clicked, this, &CDeviceManage::on_m_pAddBtn_clicked);
    connect(m_pForm->m_pModifyBtn, &QPushButton::clicked, this, &CDeviceManage::on_m_pModifyBtn_clicked);
    connect(m_pForm->m_pRemoveBtn, &QPushButton::clicked, this, &CDeviceManage::on_m_pRemoveBtn_clicked);
    connect(m_pForm->m_pConfigBtn, &QPushButton::clicked, this, &CDeviceManage::on_m_pConfigBtn_clicked);
    connect(m_pForm->m_pPDISCBtn, &QPushButton::clicked, this, &CDeviceManage::OnShowPDISC);
    connect(m_pForm->m_pTreeView, &QAbstractItemView::doubleClicked, this, &CDeviceManage::OnDoubleClicked);
    InitFrame();
    OnUpdate();
}

CDeviceManage::~CDeviceManage() = default;

void CDeviceManage::OnUpdate()
{
    const int selected = SelectedRowCount();
    const bool manage = Holds(Dizid::Right::DeviceManagement);
    // Where the devices are on the network is for those who manage them.
    m_pForm->m_pTreeView->setColumnHidden(kAddressColumn, !manage);
    m_pForm->m_pAddBtn->setEnabled(manage);
    m_pForm->m_pPDISCBtn->setEnabled(manage);
    m_pForm->m_pRemoveBtn->setEnabled(manage && selected >= 1);
    m_pForm->m_pModifyBtn->setEnabled(manage && selected == 1);
    m_pForm->m_pConfigBtn->setEnabled(selected == 1 &&
                                      Holds(Dizid::Right::DeviceParameters, KeyOf(CurrentDevice())));
}

Dizid::CHandle<Dizid::CDevice> CDeviceManage::CurrentDevice() const
{
    DeviceModel* model = Model();
    const int row = CurrentSourceRow();
    return model == nullptr || row < 0 ? Dizid::CHandle<Dizid::CDevice>() : model->GetDevice(row);
}

// Counted on every listed device, whatever the search hides.
bool CDeviceManage::AtDeviceLimit() const
{
    DeviceModel* model = Model();
    if (model != nullptr && model->rowCount() >= kMaxDevices)
    {
        CDeviceNotices::Toast(tr("Devices number already achieved maximum."), nullptr);
        return true;
    }
    return false;
}

void CDeviceManage::on_m_pAddBtn_clicked()
{
    AddDevice(QString(), QStringLiteral("8000"));
}

void CDeviceManage::AddDevice(const QString& address, const QString& port)
{
    if (!Holds(Dizid::Right::DeviceManagement) || AtDeviceLimit())
        return;
    CAddDvrDialog dialog(Dizid::CHandle<Dizid::CDevice>(), this);
    dialog.SetTitle(tr("Add DVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    dialog.ShowIPAndPort(address, port);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetLastRowCurrent();
    if (dialog.IsBatchAddMode())
        return;
    qDizid::WriteDeviceLog(Dizid::OpLog::AddDevice, kGlobal, tr("Add Device"));
    if (dialog.IsImportToGroup())
        ImportDeviceToGroup(dialog.GetDeviceLsh());
}

void CDeviceManage::ImportDeviceToGroup(unsigned int deviceLSH)
{
    DeviceModel* model = Model();
    if (model == nullptr || !qDizid::CDeviceHooks::Import)
        return;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        Dizid::CHandle<Dizid::CDevice> device = model->GetDevice(row);
        if (KeyOf(device) == deviceLSH)
        {
            qDizid::CDeviceHooks::Import(device, nullptr, this);
            return;
        }
    }
}

// In-use devices are asked about one by one (last row first).  Their previews stop by themselves
// when the device's cameras leave their groups on deletion.
void CDeviceManage::on_m_pRemoveBtn_clicked()
{
    DeviceModel* model = Model();
    if (model == nullptr || !Holds(Dizid::Right::DeviceManagement))
        return;
    const QList<int> proxyRows = SelectedProxyRows();
    const QList<int> rows = SelectedSourceRowsDescending();
    if (rows.isEmpty())
        return;
    bool askedInUse = false;
    auto& work = *Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance();
    for (int row : rows)
    {
        if (!work.IsDeviceWork(KeyOf(model->GetDevice(row))))
            continue;
        askedInUse = true;
        if (CDeviceNotices::AskDestructive(
                tr("Information"),
                tr("There is some channel at preview or playback in this device. Are you sure to "
                   "delete?"),
                this) != 1)
            return;
    }
    if (!askedInUse &&
        CDeviceNotices::AskDestructive(tr("Information"),
                                       tr("Are you sure you want to delete selected device?"), this) != 1)
        return;
    for (int row : rows)
    {
        const uint32_t lsh = KeyOf(model->GetDevice(row));
        if (model->RemoveDevice(row))
            qDizid::WriteDeviceLog(Dizid::OpLog::RemoveDevice, lsh, tr("Remove Device"));
    }
    SetCurrentAfterRemove(proxyRows);
}

void CDeviceManage::on_m_pModifyBtn_clicked()
{
    if (!Holds(Dizid::Right::DeviceManagement))
        return;
    Dizid::CHandle<Dizid::CDevice> device = CurrentDevice();
    if (device.Empty())
        return;
    CAddDvrDialog dialog(device, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (dialog.exec() == QDialog::Accepted)
        qDizid::WriteDeviceLog(Dizid::OpLog::ModifyDevice, KeyOf(device), tr("Modify Device"));
}

void CDeviceManage::OnDoubleClicked(const QModelIndex&)
{
    on_m_pModifyBtn_clicked();
}

void CDeviceManage::on_m_pConfigBtn_clicked()
{
    Dizid::CHandle<Dizid::CDevice> device = CurrentDevice();
    if (device.Empty() || !Holds(Dizid::Right::DeviceParameters, KeyOf(device)))
        return;
    try
    {
        const QString name = qDizid::ConvertToUnicode(device->GetName().c_str(), false);
        if (!device->IsOnline())
        {
            CBusyCall::Run(this, tr("Logging in..."),
                           [device](const CBusyToken&) mutable { device->Login(); });
            if (device.Empty())
                return;
        }
        if (device->GetUserID() < 0)
        {
            const uint64_t code = device->GetLastErrorCode();
            CDeviceNotices::TellError(static_cast<unsigned>(code >> 32),
                                      static_cast<unsigned>(code & 0xFFFFFFFFu), name,
                                      tr("cannot be configured: login failed."), this);
            return;
        }
        auto& panel = *Dizid::CSingleton<CRemoteConfigMgr>::Instance();
        if (Dizid::CSystemCfg* settings = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg())
            panel.SetDefaultPath(settings->GetData().DeviceConfigFile);
        if (panel.ShowEncodeDeviceRemoteConfig(device->GetUserID(), device->GetData().UserName, this))
            qDizid::WriteDeviceLog(Dizid::OpLog::RemoteSetting, KeyOf(device), tr("Remote setting"));
    }
    catch (const Dizid::CHandleException&)
    {
    }
}

void CDeviceManage::OnShowPDISC()
{
    if (!Holds(Dizid::Right::DeviceManagement))
        return;
    QtPdisc discovery(QtPdisc::FilterEncoder, this);
    discovery.SetTitle(tr("Online Device"));
    if (discovery.exec() != QDialog::Accepted || discovery.m_selectedDevList.isEmpty())
        return;
    const QList<UiPDISC_DEVICE_INFO> picked = discovery.m_selectedDevList;
    if (picked.size() == 1)
    {
        AddDevice(PDISC_TEXT(picked.first(), szIpv4Addr), QString::number(picked.first().iPort));
        return;
    }
    CAddDvrDialog dialog(Dizid::CHandle<Dizid::CDevice>(), this);
    dialog.SetTitle(tr("Add DVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    dialog.SetBatchMode();
    dialog.SetBatchDevData(picked);
    if (dialog.exec() == QDialog::Accepted)
        SetLastRowCurrent();
}
