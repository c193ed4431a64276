#include "ui/devices/ManageFrame.h"

#include "ui/widgets/views/input/RegExpValidator.h"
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
    table->setSortingEnabled(true);
    m_pProxy->setSourceModel(source);
    m_pProxy->setFilterKeyColumn(0);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    table->setModel(m_pProxy);
    table->setColumnWidth(0, 120);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pForm->m_pSearchEdit->setPlaceholderText(tr("Search..."));
    m_pForm->m_pSearchEdit->setValidator(new CRegExpValidator(32, this));
    connect(m_pForm->m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CManageFrame::OnSearchDev);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CManageFrame::OnSelectionChanged);
    connect(table->header(), &QHeaderView::sectionClicked, this, &CManageFrame::OnSortTable);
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

void CManageFrame::OnSortTable(int iColumn)
{
    m_pProxy->setSortRole(iColumn == 1 ? kIpSortRole : Qt::DisplayRole);
}

void CManageFrame::SetCurrentProxyRow(int row)
{
    const QModelIndex index = m_pProxy->index(row, 0);
    if (index.isValid())
        m_pForm->m_pTreeView->setCurrentIndex(index);
}

void CManageFrame::SetLastRowCurrent()
{
    SetCurrentProxyRow(m_pProxy->rowCount() - 1);
}

QList<int> CManageFrame::SelectedProxyRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_pForm->m_pTreeView->selectionModel()->selectedRows(0))
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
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
    const QModelIndex current = m_pForm->m_pTreeView->currentIndex();
    if (!current.isValid())
        return -1;
    return m_pProxy->mapToSource(current).row();
}
