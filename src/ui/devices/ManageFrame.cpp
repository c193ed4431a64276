#include "ui/devices/ManageFrame.h"

#include "ui/devices/ManageTable.h"
#include "ui_CDeviceManage.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace
{
constexpr int kIpSortRole = 234;
}

CManageFrame::CManageFrame(QWidget* parent, QAbstractItemModel* source)
    : CBaseFrame(parent), m_pForm(new DizidUiForMac::Ui_CDeviceManageClass),
      m_pProxy(new QSortFilterProxyModel(this))
{
    m_pForm->setupUi(this);
    CTableView* table = m_pForm->m_pTreeView;
    qDizid::SetUpManageTable(table, m_pProxy, source, m_pForm->m_pSearchEdit, tr("Search..."), this);
    connect(m_pForm->m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CManageFrame::OnSearchDev);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CManageFrame::OnSelectionChanged);
    connect(table->header(), &QHeaderView::sortIndicatorChanged, this, &CManageFrame::OnSortTable);
}

CManageFrame::~CManageFrame()
{
    delete m_pForm;
}

void CManageFrame::InitFrame()
{
    m_pForm->m_pModifyBtn->setEnabled(false);
    m_pForm->m_pRemoveBtn->setEnabled(false);
    m_pForm->m_pConfigBtn->setEnabled(false);
    SetCurrentProxyRow(0);
}

void CManageFrame::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    OnUpdate();
}

void CManageFrame::OnSearchDev(const QString& text)
{
    m_pProxy->setFilterFixedString(text.trimmed());
    SetCurrentProxyRow(0);
}

void CManageFrame::OnSortTable(int iColumn, Qt::SortOrder order)
{
    // The view has sorted with the previous role by now: sort again with the column's own.
    m_pProxy->setSortRole(iColumn == 1 ? kIpSortRole : Qt::DisplayRole);
    m_pProxy->sort(iColumn, order);
}

void CManageFrame::SetCurrentProxyRow(int row)
{
    qDizid::SetCurrentProxyRow(*m_pForm->m_pTreeView, *m_pProxy, row);
}

void CManageFrame::SetLastRowCurrent()
{
    SetCurrentProxyRow(m_pProxy->rowCount() - 1);
}

QList<int> CManageFrame::SelectedProxyRows() const
{
    return qDizid::SelectedProxyRows(*m_pForm->m_pTreeView);
}

int CManageFrame::SelectedRowCount() const
{
    return SelectedProxyRows().size();
}

QList<int> CManageFrame::SelectedSourceRowsDescending() const
{
    QList<int> rows;
    const QList<int> proxyRows = SelectedProxyRows();
    for (auto row = proxyRows.crbegin(); row != proxyRows.crend(); ++row)
        rows.append(m_pProxy->mapToSource(m_pProxy->index(*row, 0)).row());
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    return rows;
}

void CManageFrame::SetCurrentAfterRemove(const QList<int>& selectedProxyRows)
{
    if (selectedProxyRows.size() == 1 && selectedProxyRows.first() > 0)
        SetCurrentProxyRow(selectedProxyRows.first() - 1);
    else
        SetCurrentProxyRow(0);
}

int CManageFrame::CurrentSourceRow() const
{
    return qDizid::CurrentSourceRow(*m_pForm->m_pTreeView, *m_pProxy);
}
