#include "ui/alarms/panel/AlarmModel.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Records/AlarmInfo.h"
#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/alarms/panel/AlarmInfoEvent.h"
#include "ui/alarms/panel/AlarmRoles.h"
#include "ui/alarms/panel/AlarmSound.h"
#include "ui/widgets/base/Helper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>

#include <algorithm>
#include <new>

namespace
{
namespace Role = qDizid::AlarmRole;

const char* const s_szTimeFormat = "yyyy-MM-dd hh:mm:ss";
const char* const s_szPreviewIcon = ":/images/MainView/ButtonIcon/StartViewing.png";
const char* const s_szEmailIcon = ":/images/AlarmEvent/Email.png";

Dizid::CAlarmMgr& AlarmMgr()
{
    return *Dizid::CSingleton<Dizid::CAlarmMgr>::Instance();
}

QString TimeText(time_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QString::fromLatin1(s_szTimeFormat));
}

// An encoding device's alarm names the device's kind: an IP camera is no recorder.
QString DeviceSourceText(uint32_t deviceLsh)
{
    int type = -1;
    try
    {
        const Dizid::CHandle<Dizid::CDevice> device =
            Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(deviceLsh);
        if (!device.Empty())
            type = device->GetData().DVRType;
    }
    catch (const Dizid::CHandleException&)
    {
    }
    if (type >= 0 && Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsIPDevice(type))
        return CAlarmModel::tr("IPC");
    return CAlarmModel::tr("DVR");
}

QStandardItem* RedCell(const QString& text = QString())
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(QColor(255, 0, 0, 255), Qt::ForegroundRole);
    return item;
}

void PostCopy(QObject* model, QEvent::Type type, const Dizid::CAlarmInfo* info, uint32_t arrivals = 1)
{
    Dizid::CAlarmInfo* copy = nullptr;
    try
    {
        copy = info->Duplicate();
    }
    catch (const std::bad_alloc&)
    {
        return; // the pool is exhausted: this row is lost, the centre goes on
    }
    QCoreApplication::postEvent(model, new CAlarmInfoEvent(type, copy, arrivals));
}
} // namespace

CAlarmModel::CAlarmModel(QObject* parent)
    : QStandardItemModel(parent), Dizid::CAlarmListener(kAny, kAny), m_pSound(new CAlarmSound(this))
{
    const char* const headers[qDizid::AlarmColumnCount] = {
        QT_TR_NOOP("ID"),           QT_TR_NOOP("Alarm Time"),    QT_TR_NOOP("Alarm Source"),
        QT_TR_NOOP("Alarm Detail"), QT_TR_NOOP("Alarm Content"), QT_TR_NOOP("Preview"),
        QT_TR_NOOP("Send Email"),   QT_TR_NOOP("Alarm Notation")};
    setColumnCount(qDizid::AlarmColumnCount);
    for (int column = 0; column < qDizid::AlarmColumnCount; ++column)
    {
        setHeaderData(column, Qt::Horizontal, tr(headers[column]), Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        setHeaderData(column, Qt::Horizontal, tr(headers[column]), Qt::ToolTipRole);
    }
    AlarmMgr().RegisterListener(this);
}

CAlarmModel::~CAlarmModel()
{
    AlarmMgr().UnregisterListener(this);
    UnregisterFromCenter();
}

QVariant CAlarmModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ToolTipRole)
        return QStandardItemModel::data(index, Qt::DisplayRole);
    return QStandardItemModel::data(index, role);
}

void CAlarmModel::Receive(const Dizid::CAlarmInfo* info)
{
    PostCopy(this, CAlarmInfoEvent::kStarted, info);
}

void CAlarmModel::ReceiveFinishAlarm(const Dizid::CAlarmInfo* info)
{
    PostCopy(this, CAlarmInfoEvent::kFinished, info);
}

void CAlarmModel::ReceiveRepeat(const Dizid::CAlarmInfo* info, uint32_t arrivals)
{
    PostCopy(this, CAlarmInfoEvent::kRepeated, info, arrivals);
}

void CAlarmModel::customEvent(QEvent* event)
{
    // Only the alarm events of this model are rows; other events of the same numbers are not.
    if (const CAlarmInfoEvent* alarm = CAlarmInfoEvent::From(event); alarm != nullptr && alarm->IsRepeated())
        ShowArrivals(*alarm);
    else if (alarm != nullptr)
        AddRow(*alarm);
    else
        QStandardItemModel::customEvent(event);
}

void CAlarmModel::AddRow(const CAlarmInfoEvent& event)
{
    const Dizid::CAlarmInfo& info = *event.GetAlarmInfo();
    const bool started = event.IsStarted();
    const int kind = info.GetAlarmType();
    const int source = info.GetSource();
    const uint32_t channel = info.GetChannelLSH();
    const time_t time = info.GetAlarmTime();
    const QString detail = qDizid::ConvertToUnicode(info.GetDetails().c_str(), false);
    const QString caption = qDizid::ConvertToUnicode(info.GetContent(), false);
    const QString timeText = TimeText(time);
    const bool cameraAlarm = channel != Dizid::CAlarmInfo::kNoChannel;

    if (rowCount() >= kMaxRows)
        removeRows(kMaxRows - 1, rowCount() - (kMaxRows - 1));

    QList<QStandardItem*> row;
    for (int column = 0; column < qDizid::AlarmColumnCount; ++column)
        row << RedCell();

    int id = ++m_nId;
    QString comment;
    if (!started)
    {
        const int startRow = FindStartRow(info, timeText);
        if (startRow >= 0)
        {
            --m_nId;
            id = item(startRow, qDizid::ColPreview)->data(Role::AlarmId).toInt();
            comment = item(startRow, qDizid::ColNotation)->text();
        }
    }
    row[qDizid::ColId]->setText(QString::number(id));
    row[qDizid::ColId]->setData(id + 1000, Role::SortOrSource);
    row[qDizid::ColTime]->setText(
        started ? timeText : QDateTime::currentDateTime().toString(QString::fromLatin1(s_szTimeFormat)));
    row[qDizid::ColSource]->setText(source == 0   ? DeviceSourceText(info.GetDeviceLSH())
                                    : source == 1 ? tr("NVR")
                                                  : QString());
    row[qDizid::ColDetail]->setText(detail);
    row[qDizid::ColContent]->setText(caption + QLatin1Char(' ') + (started ? tr("Start") : tr("Stop")));
    row[qDizid::ColContent]->setData(qDizid::AlarmKindTag(kind), Role::KindTag);

    QStandardItem* keys = row[qDizid::ColPreview];
    keys->setData(m_nId, Role::AlarmId);
    keys->setData(source, Role::SortOrSource);
    keys->setData(uint(info.GetDeviceLSH()), Role::DeviceLSH);
    keys->setData(uint(channel), Role::ChannelLSH);
    keys->setData(int(time), Role::AlarmTime);
    keys->setData(detail, Role::Detail);
    keys->setData(caption, Role::Caption);
    keys->setData(started, Role::StartRow);
    keys->setData(kind, Role::Kind);
    if (started && cameraAlarm)
    {
        keys->setIcon(QIcon(QString::fromLatin1(s_szPreviewIcon)));
        keys->setData(true, Role::Button);
    }
    if (started)
    {
        row[qDizid::ColEmail]->setIcon(QIcon(QString::fromLatin1(s_szEmailIcon)));
        row[qDizid::ColEmail]->setData(true, Role::Button);
    }
    QStandardItem* notation = row[qDizid::ColNotation];
    notation->setEditable(true);
    notation->setData(kCommentLength, Role::EditorLength);
    if (!comment.isEmpty())
        notation->setText(comment);

    insertRow(0, row);

    if (started && cameraAlarm)
    {
        emit SignalUpdateAlarm();
        if (m_bAutoPreview)
            emit SignalOutoPreview();
    }
    if (m_bVoice)
        m_pSound->Play(kind);
}

// The centre merges an alarm that arrives again while live into its first record (one row per
// alarm): the start row says how often it came.
void CAlarmModel::ShowArrivals(const CAlarmInfoEvent& event)
{
    const Dizid::CAlarmInfo& info = *event.GetAlarmInfo();
    const int row = FindStartRow(info, TimeText(info.GetAlarmTime()));
    if (row < 0 || !item(row, qDizid::ColPreview)->data(Role::StartRow).toBool())
        return;
    const QString caption = item(row, qDizid::ColPreview)->data(Role::Caption).toString();
    item(row, qDizid::ColContent)
        ->setText(caption + QLatin1Char(' ') + tr("Start") + QLatin1Char(' ') +
                  tr("(%n times)", nullptr, static_cast<int>(event.GetArrivals())));
}

int CAlarmModel::FindStartRow(const Dizid::CAlarmInfo& info, const QString& timeText) const
{
    const QString detail = qDizid::ConvertToUnicode(info.GetDetails().c_str(), false);
    for (int row = 0; row < rowCount(); ++row)
    {
        if (item(row, qDizid::ColTime)->text() != timeText)
            continue;
        const QStandardItem* keys = item(row, qDizid::ColPreview);
        if (keys->data(Role::SortOrSource).toInt() == info.GetSource() &&
            keys->data(Role::DeviceLSH).toUInt() == info.GetDeviceLSH() &&
            keys->data(Role::ChannelLSH).toUInt() == info.GetChannelLSH() &&
            keys->data(Role::AlarmTime).toInt() == int(info.GetAlarmTime()) &&
            keys->data(Role::Kind).toInt() == info.GetAlarmType() &&
            item(row, qDizid::ColDetail)->text() == detail)
            return row;
    }
    return -1;
}

QList<QModelIndex> CAlarmModel::GetValidPreviewIndexs() const
{
    QList<QModelIndex> found;
    for (int row = 0; row < rowCount(); ++row)
    {
        const QModelIndex cell = index(row, qDizid::ColPreview);
        if (cell.data(Role::Button).toBool())
            found << cell;
    }
    std::sort(found.begin(), found.end(),
              [](const QModelIndex& a, const QModelIndex& b)
              { return a.data(Role::AlarmId).toInt() < b.data(Role::AlarmId).toInt(); });
    return found;
}

QString CAlarmModel::NoticeText(int row) const
{
    const QStandardItem* detail = item(row, qDizid::ColDetail);
    const QStandardItem* content = item(row, qDizid::ColContent);
    if (content == nullptr)
        return QString();
    if (detail == nullptr || detail->text().trimmed().isEmpty())
        return content->text();
    return detail->text().trimmed() + QLatin1Char(' ') + content->text();
}

void CAlarmModel::ClearAlarm()
{
    removeRows(0, rowCount());
    m_nId = 0;
}
