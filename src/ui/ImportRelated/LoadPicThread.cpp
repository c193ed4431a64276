#include "ui/ImportRelated/LoadPicThread.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/Public/HandleException.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QMutexLocker>

CLoadPicThread::CLoadPicThread(QObject* parent) : QThread(parent) {}

CLoadPicThread::~CLoadPicThread()
{
    stop();
    WaitThread(*this);
}

bool CLoadPicThread::ApplyPicture(const Dizid::CHandle<Dizid::CDevice>& device,
                                  const Dizid::CHandle<Dizid::CChannel>& channel)
{
    QMutexLocker run(&m_runLock);
    {
        QMutexLocker queue(&m_queueLock);
        m_queue.append({device, channel});
    }
    if (!m_bRunning.load())
    {
        WaitThread(*this);
        m_bStopping = false;
        m_bRunning = true;
        start(InheritPriority);
    }
    return true;
}

CLoadPicThread* CLoadPicThread::stop()
{
    m_bStopping = true;
    QMutexLocker queue(&m_queueLock);
    m_queue.clear();
    return this;
}

bool CLoadPicThread::TakeNext(tagChannelSnapshot& snapshot)
{
    QMutexLocker queue(&m_queueLock);
    if (m_queue.isEmpty())
        return false;
    snapshot = m_queue.takeFirst();
    return true;
}

void CLoadPicThread::Capture(const tagChannelSnapshot& snapshot)
{
    try
    {
        if (snapshot.device.Empty() || snapshot.channel.Empty())
            return;
        if (!snapshot.device->IsOnline())
            snapshot.device->Login();
        Dizid::CChanelPicture::GetPicturePath(snapshot.channel, true);
        ++m_nCaptured;
    }
    catch (const Dizid::CHandleException&)
    {
        // Deleted meanwhile: nothing to show for it.
    }
}

void CLoadPicThread::run()
{
    for (;;)
    {
        tagChannelSnapshot snapshot;
        while (!m_bStopping.load() && TakeNext(snapshot))
            Capture(snapshot);
        if (!m_bStopping.load())
            msleep(1000);
        QMutexLocker run(&m_runLock);
        QMutexLocker queue(&m_queueLock);
        if (m_bStopping.load() || m_queue.isEmpty())
        {
            m_bRunning = false;
            return;
        }
    }
}
