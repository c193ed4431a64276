#include "UpdateNeySysThread.h"

#include "ui/Public/DBProcess/ZozAzoProcess.h"

bool CUpdateNeySysThread::Process()
{
    QString error;
    if (ZozAzoProcess::UpdateDB(error))
        Reset();
    else
        Fail(error);
    return GetResult();
}
