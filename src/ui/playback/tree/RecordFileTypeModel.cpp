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
    // Codes 0..7; 255 is "All".
    static const char* const texts[] = {QT_TR_NOOP("Schedule"),       QT_TR_NOOP("Motion Detection"),
                                        QT_TR_NOOP("Alarm"),          QT_TR_NOOP("Alarm | Motion"),
                                        QT_TR_NOOP("Alarm & Motion"), QT_TR_NOOP("Command"),
                                        QT_TR_NOOP("Manual Record"),  QT_TR_NOOP("Intelligent Record")};
    if (code == kAll)
        return tr("All");
    return code >= 0 && code <= kLastOrdinary ? tr(texts[code]) : QString();
}

QString CRecordFileTypeModel::GetRecordFlieNameWithCard(int code) const
{
    // Codes 0..9 of the card list; 255 is "All".
    static const char* const texts[] = {QT_TR_NOOP("Schedule"),          QT_TR_NOOP("Motion Detection"),
                                        QT_TR_NOOP("Approach Alarm"),    QT_TR_NOOP("CashOut Alarm"),
                                        QT_TR_NOOP("CashIn Alarm"),      QT_TR_NOOP("Command"),
                                        QT_TR_NOOP("Manual Record"),     QT_TR_NOOP("Vibration Alarm"),
                                        QT_TR_NOOP("Environment Alarm"), QT_TR_NOOP("Intelligent Alarm")};
    if (code == kAll)
        return tr("All");
    return code >= 0 && code <= kLastCard ? tr(texts[code]) : QString();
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
