#include "BaseProcessThread.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

CBaseProcessThread::~CBaseProcessThread()
{
    WaitThread(*this);
}

void CBaseProcessThread::run()
{
    Process();
    emit SignalStopThread();
}

void CBaseProcessThread::Reset() const
{
    m_bResult = true;
    m_strError = QString();
}

void CBaseProcessThread::Fail(const QString& error) const
{
    m_bResult = false;
    m_strError = error;
}
