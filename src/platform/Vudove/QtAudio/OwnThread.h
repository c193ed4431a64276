// Device work of the Qt sound devices runs on the thread that owns them.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace Vudove
{
// Runs work at once when called on context's thread, else queues it there.
template <class Work>
void RunOnThreadOf(QObject& context, Work work)
{
    if (QThread::currentThread() == context.thread())
        work();
    else
        QMetaObject::invokeMethod(&context, std::move(work), Qt::QueuedConnection);
}
} // namespace Vudove
