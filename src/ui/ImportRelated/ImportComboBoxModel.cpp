#include "ui/ImportRelated/ImportComboBoxModel.h"

#include "ui/models/lists/DeviceModel.h"
#include "ui/widgets/base/Helper.h"

#include <QDebug>

CImportComboBoxModel::CImportComboBoxModel()
{
    appendRow(new QStandardItem(tr("All")));
}

bool CImportComboBoxModel::LoadDeviceModel(QAbstractItemModel* model)
{
    if (model == nullptr)
        return false;
    Detach();
    m_pSourceModel = model;
    removeRows(1, rowCount() - 1);
    for (int row = 0; row < model->rowCount(); ++row)
    {
        QString name;
        if (ReadName(row, name))
            appendRow(new QStandardItem(name));
    }
    connect(model, &QAbstractItemModel::dataChanged, this, &CImportComboBoxModel::dataChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CImportComboBoxModel::rowsInserted);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CImportComboBoxModel::rowsRemoved);
    return true;
}

void CImportComboBoxModel::Detach()
{
    if (m_pSourceModel)
        disconnect(m_pSourceModel, nullptr, this, nullptr);
}

bool CImportComboBoxModel::ReadName(int row, QString& name) const
{
    const auto* devices = qobject_cast<const DeviceModel*>(m_pSourceModel.data());
    tagDevInfo info;
    if (devices == nullptr || !devices->GetDeviceInfo(row, &info))
    {
        qDebug("qc---Error: Get DB data error.%s,%d", "src/ui/ImportRelated", __LINE__);
        return false;
    }
    name = qDizid::ConvertToUnicode(info.name.c_str(), false);
    return true;
}

void CImportComboBoxModel::dataChanged(const QModelIndex& indexTopLeft, const QModelIndex& indexBottomRight)
{
    if (indexTopLeft.column() != 0 || !m_pSourceModel)
        return;
    for (int row = indexTopLeft.row(); row <= indexBottomRight.row(); ++row)
    {
        const QModelIndex source = m_pSourceModel->index(row, 0, indexTopLeft.parent());
        if (!source.isValid())
            break;
        if (QStandardItem* mirror = item(row + 1))
            mirror->setText(source.data(Qt::DisplayRole).toString());
    }
}

void CImportComboBoxModel::rowsInserted(const QModelIndex& indexParent, int iStart, int iEnd)
{
    if (indexParent.isValid() || !m_pSourceModel)
        return;
    for (int row = iStart; row <= iEnd; ++row)
    {
        QString name;
        if (m_pSourceModel->index(row, 0).isValid() && ReadName(row, name))
            insertRow(row + 1, new QStandardItem(name));
    }
}

void CImportComboBoxModel::rowsRemoved(const QModelIndex& indexParent, int iStart, int iEnd)
{
    if (indexParent.isValid())
        return;
    for (int row = iEnd; row >= iStart; --row)
        if (row + 1 < rowCount())
            removeRow(row + 1);
}
