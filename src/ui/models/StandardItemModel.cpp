#include "ui/models/StandardItemModel.h"

CStandardItemModel::CStandardItemModel(QObject* parent) : QStandardItemModel(parent) {}

bool CStandardItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return QStandardItemModel::setData(index, value, role);
}
