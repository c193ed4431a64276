#include "ui/devices/NVRManage.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/devices/AddNvrDialog.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/NVRModel.h"
#include "ui/pdisc/QtPdisc/QtPdisc.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui_CDeviceManage.h"

using qDizid::CDeviceNotices;

std::function<bool(int, QWidget*)> CNVRManage::RunNVRConfig;

namespace
{
constexpr int kMaxNVRs = 16;

NVRModel* Model()
{
    return Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<NVRModel>(CModelManager::NVRModelId);
}

bool MayManage()
{
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(Dizid::Right::NVRManagement,
                                                                               Dizid::INVALID_LSH);
}
} // namespace

CNVRManage::CNVRManage(QWidget* parent)
    : CManageFrame(parent, Dizid::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::NVRModelId))
{
    connect(m_pForm->m_pAddBtn, &QPushButton::clicked, this, &CNVRManage::OnAddBtn);
    connect(m_pForm->m_pRemoveBtn, &QPushButton::clicked, this, &CNVRManage::OnRemoveBtn);
    connect(m_pForm->m_pModifyBtn, &QPushButton::clicked, this, &CNVRManage::OnModifyBtn);
    connect(m_pForm->m_pConfigBtn, &QPushButton::clicked, this, &CNVRManage::OnConfigBtn);
    connect(m_pForm->m_pPDISCBtn, &QPushButton::clicked, this, &CNVRManage::OnShowPDISC);
    connect(m_pForm->m_pTreeView, &QAbstractItemView::doubleClicked, this, &CNVRManage::OnDoubleClicked);
    InitFrame();
    OnUpdate();
}

CNVRManage::~CNVRManage() = default;

void CNVRManage::OnUpdate()
{
    const int selected = SelectedRowCount();
    const bool manage = MayManage();
    m_pForm->m_pTreeView->setColumnHidden(kAddressColumn, !manage);
    m_pForm->m_pAddBtn->setEnabled(manage);
    m_pForm->m_pPDISCBtn->setEnabled(manage);
    m_pForm->m_pRemoveBtn->setEnabled(manage && selected >= 1);
    m_pForm->m_pModifyBtn->setEnabled(manage && selected == 1);
    m_pForm->m_pConfigBtn->setEnabled(manage && selected == 1 && static_cast<bool>(RunNVRConfig));
}

Dizid::CHandle<Dizid::CNVR> CNVRManage::CurrentNVR() const
{
    NVRModel* model = Model();
    const int row = CurrentSourceRow();
    return model == nullptr || row < 0 ? Dizid::CHandle<Dizid::CNVR>() : model->GetNVR(row);
}

bool CNVRManage::AtNVRLimit() const
{
    NVRModel* model = Model();
    if (model != nullptr && model->rowCount() >= kMaxNVRs)
    {
        CDeviceNotices::Toast(tr("NVR number already achieved maximum."), nullptr);
        return true;
    }
    return false;
}

bool CNVRManage::OpenAddDialog(const QString& address, const QString& port)
{
    CAddNvrDialog dialog(Dizid::CHandle<Dizid::CNVR>(), this);
    dialog.SetTitle(tr("Add NVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (!address.isNull())
        dialog.ShowIPAndPort(address, port);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    SetLastRowCurrent();
    return true;
}

void CNVRManage::OnAddBtn()
{
    if (!MayManage() || AtNVRLimit())
        return;
    OpenAddDialog(QString(), QString());
}

void CNVRManage::OnShowPDISC()
{
    if (!MayManage())
        return;
    QtPdisc discovery(QtPdisc::FilterNvr, this);
    discovery.SetTitle(tr("Online Device"));
    if (discovery.exec() != QDialog::Accepted || discovery.m_selectedDevList.isEmpty())
        return;
    const QList<UiPDISC_DEVICE_INFO> picked = discovery.m_selectedDevList;
    if (picked.size() == 1)
    {
        if (!AtNVRLimit())
            OpenAddDialog(PDISC_TEXT(picked.first(), szIpv4Addr), QString::number(picked.first().iPort));
        return;
    }
    CAddNvrDialog dialog(Dizid::CHandle<Dizid::CNVR>(), this);
    dialog.SetTitle(tr("Add NVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    dialog.SetBatchMode();
    dialog.SetBatchDevData(picked);
    if (dialog.exec() == QDialog::Accepted)
        SetLastRowCurrent();
}

void CNVRManage::OnModifyBtn()
{
    if (!MayManage())
        return;
    Dizid::CHandle<Dizid::CNVR> nvr = CurrentNVR();
    if (nvr.Empty())
        return;
    CAddNvrDialog dialog(nvr, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    dialog.exec();
}

void CNVRManage::OnDoubleClicked(const QModelIndex&)
{
    OnModifyBtn();
}

void CNVRManage::OnRemoveBtn()
{
    NVRModel* model = Model();
    if (model == nullptr || !MayManage() || SelectedRowCount() == 0)
        return;
    if (CDeviceNotices::AskDestructive(tr("Information"), tr("Are you sure you want to delete selected NVR?"),
                                       this) != 1)
        return;
    const QList<int> proxyRows = SelectedProxyRows();
    for (int row : SelectedSourceRowsDescending())
        model->RemoveNVR(row);
    SetCurrentAfterRemove(proxyRows);
}

void CNVRManage::OnConfigBtn()
{
    Dizid::CHandle<Dizid::CNVR> nvr = CurrentNVR();
    if (nvr.Empty() || !MayManage() || !RunNVRConfig)
        return;
    try
    {
        if (nvr->GetUserID() < 0)
            CBusyCall::Run(this, tr("Logging in..."), [nvr](const CBusyToken&) mutable { nvr->Login(); });
        if (nvr->GetUserID() < 0)
        {
            const uint64_t code = nvr->GetLastErrorCode();
            CDeviceNotices::TellError(static_cast<unsigned>(code >> 32),
                                      static_cast<unsigned>(code & 0xFFFFFFFFu),
                                      qDizid::ConvertToUnicode(nvr->GetData().Name, false),
                                      tr("cannot be configured: login failed."), this);
            return;
        }
        if (!RunNVRConfig(nvr->GetUserID(), this))
            CDeviceNotices::Tell(qDizid::ConvertToUnicode(nvr->GetData().Name, false) + QLatin1Char(' ') +
                                     tr("cannot be configured: login failed."),
                                 this);
    }
    catch (const Dizid::CHandleException&)
    {
    }
}
