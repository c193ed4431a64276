#include "ui/devicetools/BroadCastThread.h"

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "ui/devicetools/BroadcastCalls.h"
#include "ui/devicetools/DeviceToolLists.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

CBroadCastThread::CBroadCastThread(const QMap<unsigned int, int>& participants,
                                   const QList<DeviceBroadCastModel::tagPending>& rows)
    : m_participants(participants), m_rows(rows)
{
}

CBroadCastThread::~CBroadCastThread()
{
    m_bStop.store(true);
    WaitThread(*this);
}

void CBroadCastThread::run()
{
    if (m_bStop.load())
        return;
    m_failures.clear();
    bool startBatch = false;
    for (const DeviceBroadCastModel::tagPending& row : m_rows)
    {
        if (m_bStop.load())
            break;
        if (row.join)
        {
            Join(row);
            startBatch = true;
        }
        else
        {
            Leave(row.key);
        }
    }
    m_bStop.store(true);
    emit SignalBroadcastEnd(m_participants, m_failures, startBatch);
    emit SignalOver();
}

void CBroadCastThread::Leave(unsigned int deviceKey)
{
    if (m_participants.contains(deviceKey))
    {
        const int index = m_participants.take(deviceKey);
        uint64_t error = 0;
        if (!qDizid::LeaveBroadcast(index, m_participants.isEmpty(), error))
            if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
                notices->ShowEventInformation(qDizid::BroadcastErrorText(error));
        qDizid::LogBroadcast(deviceKey, false);
    }
    emit SignalRowState(deviceKey, false);
}

void CBroadCastThread::Join(const DeviceBroadCastModel::tagPending& row)
{
    const Dizid::CHandle<Dizid::CDevice> device = qDizid::DeviceByKey(row.key);
    if (device.Empty())
        return;
    if (!qDizid::MayBroadcast(row.key))
    {
        m_failures << row.name + " " + DeviceBroadCastModel::tr("No broadcast privilege.");
        return;
    }
    uint64_t error = 0;
    const int index = qDizid::JoinBroadcast(device, m_participants.isEmpty(), error);
    if (index < 0)
    {
        const QString line = row.name + " " + DeviceBroadCastModel::tr("Start broadcast failed!") + " " +
                             qDizid::BroadcastErrorText(error);
        m_failures << line;
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance())
            notices->ShowEventInformation(line);
        return;
    }
    m_participants[row.key] = index;
    qDizid::LogBroadcast(row.key, true);
    emit SignalRowState(row.key, true);
}
