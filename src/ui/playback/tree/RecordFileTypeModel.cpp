#include "ui/playback/tree/RecordFileTypeModel.h"

namespace
{

constexpr int kLastOrdinary = 7;
constexpr int kLastCard = 9;
constexpr int kMaxCode = 20;

} // namespace

CRecordFileTypeModel::CRecordFileTypeModel(QObject* parent) : QStandardItemModel(parent)
{
    OnEnableCard(false);
}

QString CRecordFileTypeModel::GetRecordFileName(int code) const
{
    switch (code)
    {
    case kAll:
        return tr("All");
    case 0:
        return tr("Schedule");
    case 1:
        return tr("Motion Detection");
    case 2:
        return tr("Alarm");
    case 3:
        return tr("Alarm | Motion");
    case 4:
        return tr("Alarm & Motion");
    case 5:
        return tr("Command");
    case 6:
        return tr("Manual Record");
    case 7:
        return tr("Intelligent Record");
    default:
        return QString();
    }
}

QString CRecordFileTypeModel::GetRecordFlieNameWithCard(int code) const
{
    switch (code)
    {
    case kAll:
        return tr("All");
    case 0:
        return tr("Schedule");
    case 1:
        return tr("Motion Detection");
    case 2:
        return tr("Approach Alarm");
    case 3:
        return tr("CashOut Alarm");
    case 4:
        return tr("CashIn Alarm");
    case 5:
        return tr("Command");
    case 6:
        return tr("Manual Record");
    case 7:
        return tr("Vibration Alarm");
    case 8:
        return tr("Environment Alarm");
    case 9:
        return tr("Intelligent Alarm");
    default:
        return QString();
    }
}

QIcon CRecordFileTypeModel::GetRecordIcon(int code) const
{
    return IconOf(code, kLastOrdinary);
}

QIcon CRecordFileTypeModel::GetRecordIconWithCard(int code) const
{
    return IconOf(code, kLastCard);
}

QIcon CRecordFileTypeModel::IconOf(int code, int lastCode)
{
    if (code < 0 || code > lastCode)
        return QIcon();
    if (code == 0 || code == 6)
        return QIcon(":images/public/Timeslider/IconContinuous.png");
    if (code == 5 || code == lastCode)
        return QIcon(":images/public/Timeslider/IconCommand.png");
    return QIcon(":images/public/Timeslider/IconEvent.png");
}

void CRecordFileTypeModel::OnEnableCard(bool card)
{
    removeRows(0, rowCount());
    for (int n = -1; n < kMaxCode; ++n)
    {
        const int code = n < 0 ? kAll : n;
        const QString text = card ? GetRecordFlieNameWithCard(code) : GetRecordFileName(code);
        if (text.isEmpty())
            break;
        auto* item = new QStandardItem(card ? GetRecordIconWithCard(code) : GetRecordIcon(code), text);
        item->setData(code, Qt::UserRole);
        appendRow(item);
    }
}
