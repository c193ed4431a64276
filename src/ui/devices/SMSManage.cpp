#include "ui/devices/SMSManage.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/Singleton.h"
#include "ui/devices/AddSMSDlg.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/devices/ManageTable.h"
#include "ui/devices/SMSConfigDlg.h"
#include "ui/devices/SMSModel.h"
#include "ui/devices/logic/DeviceAddSteps.h"
#include "ui/models/ModelManager.h"
#include "ui_CSMSManage.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>

#include <algorithm>

using qDizid::CDeviceNotices;

namespace
{
constexpr int kMaxServers = 16;

bool MayManage()
{
    return Dizid::CSingleton<Dizid::CUserMgr>::Instance()->VerifyCurUserPermis(
        Dizid::Right::StreamMediaServerManagement, Dizid::INVALID_LSH);
}

uint32_t KeyOf(const Dizid::CHandle<Dizid::CSMS>& server)
{
    try
    {
        return server.Empty() ? Dizid::INVALID_LSH : server->GetLSH();
    }
    catch (const Dizid::CHandleException&)
    {
        return Dizid::INVALID_LSH;
    }
}
} // namespace

SMSModel* CSMSManage::SharedModel()
{
    auto* registry = Dizid::CSingleton<CModelManager>::Instance();
    if (auto* model = registry->GetModelAs<SMSModel>(CModelManager::SMSModelId))
        return model;
    auto* model = new SMSModel(nullptr);
    if (!registry->AddModel(CModelManager::SMSModelId, model))
    {
        delete model;
        return registry->GetModelAs<SMSModel>(CModelManager::SMSModelId);
    }
    return model;
}

CSMSManage::CSMSManage(QWidget* parent)
    : CBaseFrame(parent), m_pForm(new DizidUiForMac::Ui_CSMSManageClass),
      m_pProxy(new QSortFilterProxyModel(this))
{
    m_pForm->setupUi(this); // the buttons reach their on_<name>_clicked slots by name
    CTableView* table = m_pForm->m_pTreeView;
    qDizid::SetUpManageTable(table, m_pProxy, SharedModel(), m_pForm->m_pSearchEdit, tr("Search..."), this);
    connect(m_pForm->m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CSMSManage::OnSearchDev);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSMSManage::OnSelectionChanged);
    connect(table, &QAbstractItemView::doubleClicked, this, &CSMSManage::OnDoubleClicked);
    connect(table->header(), &QHeaderView::sortIndicatorChanged, this, &CSMSManage::OnSortTable);
    m_pForm->m_pModifyBtn->setEnabled(false);
    m_pForm->m_pRemoveBtn->setEnabled(false);
    m_pForm->m_pConfigBtn->setEnabled(false);
    SetCurrentProxyRow(0);
    OnUpdate();
}

CSMSManage::~CSMSManage()
{
    delete m_pForm;
}

void CSMSManage::OnUpdate()
{
    const int selected = SelectedProxyRows().size();
    const bool manage = MayManage();
    m_pForm->m_pAddBtn->setEnabled(manage);
    m_pForm->m_pRemoveBtn->setEnabled(manage && selected >= 1);
    m_pForm->m_pModifyBtn->setEnabled(manage && selected == 1);
    m_pForm->m_pConfigBtn->setEnabled(manage && selected == 1);
}

void CSMSManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    OnUpdate();
}

void CSMSManage::OnSearchDev(const QString& text)
{
    m_pProxy->setFilterFixedString(text.trimmed());
    SetCurrentProxyRow(0);
}

void CSMSManage::OnSortTable(int iColumn, Qt::SortOrder order)
{
    // The view has sorted with the previous role by now: sort again with the column's own.
    m_pProxy->setSortRole(iColumn == 1 ? SMSModel::kSortRole : Qt::DisplayRole);
    m_pProxy->sort(iColumn, order);
}

QList<int> CSMSManage::SelectedProxyRows() const
{
    return qDizid::SelectedProxyRows(*m_pForm->m_pTreeView);
}

int CSMSManage::CurrentSourceRow() const
{
    return qDizid::CurrentSourceRow(*m_pForm->m_pTreeView, *m_pProxy);
}

void CSMSManage::SetCurrentProxyRow(int row)
{
    qDizid::SetCurrentProxyRow(*m_pForm->m_pTreeView, *m_pProxy, row);
}

void CSMSManage::on_m_pAddBtn_clicked()
{
    if (!MayManage())
        return;
    if (SharedModel()->rowCount() >= kMaxServers)
    {
        CDeviceNotices::Toast(tr("Stream Media Servers number already achieved maximum."), this);
        return;
    }
    CAddSMSDlg dialog(Dizid::CHandle<Dizid::CSMS>(), this);
    dialog.SetTitle(tr("Add Stream Media Server"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetCurrentProxyRow(m_pProxy->rowCount() - 1);
    qDizid::WriteDeviceLog(Dizid::OpLog::AddStreamMediaServer, Dizid::INVALID_LSH,
                           tr("Add Stream Media Server"));
}

void CSMSManage::on_m_pModifyBtn_clicked()
{
    if (!MayManage())
        return;
    const Dizid::CHandle<Dizid::CSMS> server = SharedModel()->GetSMS(CurrentSourceRow());
    if (server.Empty())
        return;
    if (Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->IsSMSWork(KeyOf(server)))
    {
        CDeviceNotices::Toast(tr("There is some camera at preview by this stream media server."), this);
        return;
    }
    CAddSMSDlg dialog(server, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (dialog.exec() == QDialog::Accepted)
        qDizid::WriteDeviceLog(Dizid::OpLog::ModifyStreamMediaServer, Dizid::INVALID_LSH,
                               tr("Modify Stream Media Server"));
}

void CSMSManage::OnDoubleClicked(const QModelIndex&)
{
    on_m_pModifyBtn_clicked();
}

// Live views already running through a deleted server keep their connection until they connect
// again, which the notice after a confirmed in-use removal tells.
void CSMSManage::on_m_pRemoveBtn_clicked()
{
    if (!MayManage())
        return;
    SMSModel* model = SharedModel();
    const QList<int> proxyRows = SelectedProxyRows();
    if (proxyRows.isEmpty())
        return;
    QList<int> rows;
    for (int row : proxyRows)
        rows.append(m_pProxy->mapToSource(m_pProxy->index(row, 0)).row());
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    auto& work = *Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance();
    bool inUseConfirmed = false;
    for (int row : rows)
    {
        if (!work.IsSMSWork(KeyOf(model->GetSMS(row))))
            continue;
        if (CDeviceNotices::AskDestructive(
                tr("Information"),
                tr("There are some cameras at preview by Stream Media Server. Are you sure to delete?"),
                this) != 1)
            return;
        inUseConfirmed = true;
        break;
    }
    if (!inUseConfirmed &&
        CDeviceNotices::AskDestructive(tr("Information"),
                                       tr("Are you sure you want to delete selected Stream Media Server?"),
                                       this) != 1)
        return;
    bool removed = false;
    for (int row : rows)
    {
        if (model->RemoveSMS(row))
        {
            removed = true;
            qDizid::WriteDeviceLog(Dizid::OpLog::RemoveStreamMediaServer, Dizid::INVALID_LSH,
                                   tr("Remove Stream Media Server"));
        }
        else
        {
            const uint64_t code = Dizid::CSingleton<Dizid::CSMSMgr>::Instance()->GetLastErrorCode();
            CDeviceNotices::Error(static_cast<unsigned>(code >> 32),
                                  static_cast<unsigned>(code & 0xFFFFFFFFu), QString(), QString(), this);
        }
    }
    SetCurrentProxyRow(proxyRows.size() == 1 && proxyRows.first() > 0 ? proxyRows.first() - 1 : 0);
    if (removed && inUseConfirmed)
        CDeviceNotices::Toast(tr("Delete successful. It will take effect after reconnecting."), this);
}

void CSMSManage::on_m_pConfigBtn_clicked()
{
    if (!MayManage())
        return;
    const Dizid::CHandle<Dizid::CSMS> server = SharedModel()->GetSMS(CurrentSourceRow());
    if (server.Empty())
        return;
    CSMSConfigDlg dialog(server, this);
    if (dialog.exec() == QDialog::Accepted)
        emit ConfigFinished();
}
