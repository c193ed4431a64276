#include "ui/users/logs/search/LogTypeModel.h"

CLogTypeModel::CLogTypeModel(QObject* parent) : QStandardItemModel(parent)
{
    for (LogType kind : {Dizid::LogKind::AlarmLog, Dizid::LogKind::OperationLog, Dizid::LogKind::SystemLog})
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
    case Dizid::LogKind::AlarmLog:
        return tr("Alarm Log");
    case Dizid::LogKind::OperationLog:
        return tr("Operation Log");
    case Dizid::LogKind::SystemLog:
        return tr("System Log");
    }
    return QString();
}
