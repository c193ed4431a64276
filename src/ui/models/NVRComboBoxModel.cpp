#include "ui/models/NVRComboBoxModel.h"

#include <QDebug>

#include "ui/models/lists/NVRModel.h"
#include "ui/widgets/base/Helper.h"

CNVRComboBoxModel::CNVRComboBoxModel(QObject* parent) : QStandardItemModel(parent)
{
    setColumnCount(1);
}

bool CNVRComboBoxModel::LoadNVRModel(QAbstractItemModel* source)
{
    auto* nvrs = qobject_cast<NVRModel*>(source);
    if (nvrs == nullptr)
        return false;
    if (m_pSource)
        disconnect(m_pSource, nullptr, this, nullptr);
    m_pSource = nvrs;
    removeRows(0, rowCount());
    for (int row = 0; row < nvrs->rowCount(); ++row)
        InsertNVRRow(row, rowCount());
    connect(nvrs, &QAbstractItemModel::dataChanged, this, &CNVRComboBoxModel::OnSourceDataChanged);
    connect(nvrs, &QAbstractItemModel::rowsInserted, this, &CNVRComboBoxModel::OnSourceRowsInserted);
    connect(nvrs, &QAbstractItemModel::rowsRemoved, this, &CNVRComboBoxModel::OnSourceRowsRemoved);
    return true;
}

bool CNVRComboBoxModel::InsertNVRRow(int sourceRow, int ownRow)
{
    tagNVRInfo info;
    if (!m_pSource->GetNVRInfo(sourceRow, &info))
    {
        qDebug("qc---Error: Get DB data error.%s,%d", __FILE__, __LINE__);
        return false;
    }
    insertRow(ownRow, new QStandardItem(qDizid::ConvertToUnicode(info.name.c_str(), false)));
    return true;
}

void CNVRComboBoxModel::OnSourceDataChanged(const QModelIndex& indexTopLeft,
                                            const QModelIndex& indexBottomRight)
{
    if (indexTopLeft.column() != 0 || indexTopLeft.parent().isValid() || !m_pSource)
        return;
    for (int row = indexTopLeft.row(); row <= indexBottomRight.row(); ++row)
    {
        if (QStandardItem* own = item(row))
            own->setText(m_pSource->index(row, 0).data(Qt::DisplayRole).toString());
    }
}

void CNVRComboBoxModel::OnSourceRowsInserted(const QModelIndex& indexParent, int iStart, int iEnd)
{
    if (indexParent.isValid() || !m_pSource)
        return;
    for (int row = iStart; row <= iEnd; ++row)
    {
        if (m_pSource->index(row, 0).isValid())
            InsertNVRRow(row, std::min(row, rowCount()));
    }
}

void CNVRComboBoxModel::OnSourceRowsRemoved(const QModelIndex& indexParent, int iStart, int iEnd)
{
    if (indexParent.isValid())
        return;
    const int count = std::min(iEnd - iStart + 1, rowCount() - iStart);
    if (count > 0)
        removeRows(iStart, count);
}
