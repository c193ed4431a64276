#include "ui/models/lists/EventModel.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"
#include "ui/models/lists/ErrorEvent.h"
#include "ui/widgets/base/Helper.h"

#include <QCoreApplication>

#include <ctime>

using Dizid::CSingleton;

namespace
{
// The operation-log code of a device clock set by the daily synchronisation.

QStandardItem* RedCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(QColor(255, 0, 0, 255), Qt::ForegroundRole);
    return item;
}

Dizid::CSyncTimeMgr& SyncTime()
{
    return *CSingleton<Dizid::CSyncTimeMgr>::Instance();
}
} // namespace

CEventModel::CEventModel(QObject* parent) : QStandardItemModel(parent)
{
    setColumnCount(2);
    setHeaderData(0, Qt::Horizontal, tr("Time"), Qt::DisplayRole);
    setHeaderData(1, Qt::Horizontal, tr("Description"), Qt::DisplayRole);
    for (int column = 0; column < 2; ++column)
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    RegisterWith(&SyncTime());
    CSingleton<Dizid::CAlarmMgr>::Instance()->SetGuardErrorMsgCallBack(&CEventModel::GuardErrorMsg, this);
}

CEventModel::~CEventModel()
{
    // The alarm manager calls back under the mutex this takes: none is running afterwards.
    CSingleton<Dizid::CAlarmMgr>::Instance()->SetGuardErrorMsgCallBack(nullptr, nullptr);
    UnregisterWithAll();
}

void CEventModel::OnAddEvent(const QString& text, const QDateTime& time)
{
    QCoreApplication::postEvent(this, new CErrorEvent(time, text));
}

void CEventModel::GuardErrorMsg(const std::string& message, void* user)
{
    auto* model = static_cast<CEventModel*>(user);
    if (model != nullptr)
        model->OnAddEvent(qDizid::ConvertToUnicode(message.c_str(), false), QDateTime::currentDateTime());
}

void CEventModel::customEvent(QEvent* event)
{
    const auto* notice = event->type() == CErrorEvent::kType ? dynamic_cast<CErrorEvent*>(event) : nullptr;
    if (notice == nullptr)
    {
        QStandardItemModel::customEvent(event);
        return;
    }
    AddRow(notice->GetTime(), notice->GetText());
}

void CEventModel::AddRow(const QDateTime& time, const QString& text)
{
    if (rowCount() >= kMaxRows)
        removeRows(kMaxRows - 1, rowCount() - (kMaxRows - 1));
    QStandardItem* description = RedCell(text.simplified());
    description->setData(text, Qt::ToolTipRole);
    insertRow(0, {RedCell(time.toString("yyyy-MM-dd hh:mm:ss")), description});
}

void CEventModel::Update()
{
    if (SyncTime().GetState() != Dizid::CSyncTimeMgr::SyncTimeFinished)
        return;
    PostSyncResults();
}

void CEventModel::PostSyncResults()
{
    Dizid::tagUserData user;
    if (!CSingleton<Dizid::CUserMgr>::Instance()->GetCurrentUserData(user))
        return;
    const std::vector<Dizid::tagDeviceData> succeeded = SyncTime().GetLastSuccDeviceDatas();
    const std::vector<Dizid::tagDeviceData> failed = SyncTime().GetLastFailDeviceDatas();
    const std::string logText = qDizid::ConvertFromUnicodeQString(tr("Synchronize Time"), false);
    for (const Dizid::tagDeviceData& device : succeeded)
    {
        OnAddEvent(tr("Device ") + qDizid::ConvertToUnicode(device.Name, true) +
                       tr(" synchronize time Successful."),
                   QDateTime::currentDateTime());
        CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
            device.LSH, Dizid::INVALID_LSH, Dizid::INVALID_LSH, std::time(nullptr),
            Dizid::OpLog::SynchronizeTime, logText, user.LSH, false, Dizid::INVALID_LSH, false,
            Dizid::INVALID_LSH);
    }
    for (const Dizid::tagDeviceData& device : failed)
        OnAddEvent(tr("Device ") + qDizid::ConvertToUnicode(device.Name, true) +
                       tr(" synchronize time failed."),
                   QDateTime::currentDateTime());
}
