#include "ui/users/logs/search/LogTypeModel.h"

CLogTypeModel::CLogTypeModel(QObject* parent) : QStandardItemModel(parent)
{
    for (LogType kind : {AlarmLog, OperationLog, SystemLog})
    {
        auto* item = new QStandardItem(GetLogName(kind));
        item->setData(int(kind), Qt::UserRole);
        appendRow(item);
    }
}

QString CLogTypeModel::GetLogName(LogType kind)
{
    switch (kind)
    {
    case AlarmLog:
        return tr("Alarm Log");
    case OperationLog:
        return tr("Operation Log");
    case SystemLog:
        return tr("System Log");
    }
    return QString();
}
