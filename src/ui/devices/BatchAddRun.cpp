#include "ui/devices/BatchAddRun.h"

#include "platform/DOD/HandOff.h"
#include "ui/devices/AddDeviceThread.h"
#include "ui/devices/DeviceNotices.h"
#include "ui/devices/KeptDeviceLogin.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace qDizid
{
namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CAddDvrDialog", text);
}

void AppendLines(QString& text, const QStringList& lines)
{
    for (const QString& line : lines)
        text += QLatin1Char('\n') + line;
}

// With the event loop running, until the worker's run() has ended.
void WaitForWorker(CAddDeviceThread& worker)
{
    if (worker.isFinished() || !worker.isRunning())
        return Dizid::HandOff::Take(&worker);
    QEventLoop loop;
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    if (!worker.isFinished())
        loop.exec();
    // What run() wrote is read from here on; Qt's end of the thread is unseen by the sanitizer.
    Dizid::HandOff::Take(&worker);
}
} // namespace

QString BatchAddResultText(const tagBatchResult& result, bool* addEvent)
{
    *addEvent = false;
    if (result.failed.isEmpty() && result.notConnected.isEmpty())
        return Tr("Add succeed!");
    *addEvent = true;
    QString text;
    if (!result.failed.isEmpty())
    {
        text = Tr("Add failed!");
        if (result.max)
            text += QLatin1Char(' ') + Tr("Devices number already achieved maximum.");
        text += QLatin1Char(' ') + Tr("The failed device(s) are:");
        AppendLines(text, result.failed);
    }
    if (!result.notConnected.isEmpty())
    {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += Tr("Added, but could not log in to the device(s):");
        AppendLines(text, result.notConnected);
    }
    return text;
}

QString BatchImportResultText(const QStringList& importFailed, bool* addEvent)
{
    *addEvent = !importFailed.isEmpty();
    if (importFailed.isEmpty())
        return Tr("Import succeeded!");
    QString text = Tr("Import failed!") + QLatin1Char(' ') + Tr("The import failed device(s) are:");
    AppendLines(text, importFailed);
    return text;
}

QString BatchResultText(const tagBatchResult& result, bool* addEvent)
{
    QString text = BatchAddResultText(result, addEvent);
    if (!result.importReported)
        return text;
    bool importEvent = false;
    text += QLatin1Char('\n') + BatchImportResultText(result.importFailed, &importEvent);
    *addEvent = *addEvent || importEvent;
    return text;
}

tagBatchResult RunBatchAdd(QWidget* dialog, QWidget* noticeParent, const QList<UiPDISC_DEVICE_INFO>& records,
                           const QString& userName, const QString& password, int kind, bool importToGroup)
{
    qRegisterMetaType<QList<unsigned int>>("QList<unsigned int>");
    qRegisterMetaType<QList<uint>>("QList<uint>");
    tagBatchResult result;
    CAddDeviceThread worker(records, userName, password, kind, importToGroup);
    QObject receiver;
    QObject::connect(&worker, &CAddDeviceThread::SignalAddNotConnected, &receiver,
                     [&](const QStringList& list)
                     {
                         Dizid::HandOff::Take(&worker);
                         result.notConnected = list;
                     });
    QObject::connect(&worker, &CAddDeviceThread::SignalAddEnd, &receiver,
                     [&](const QList<uint>& added, const QStringList& failed, bool max)
                     {
                         Dizid::HandOff::Take(&worker);
                         result.added = added;
                         result.failed = failed;
                         result.max = max;
                         result.ended = true;
                     });
    QObject::connect(&worker, &CAddDeviceThread::SignalImportEnd, &receiver,
                     [&](const QStringList& failed)
                     {
                         Dizid::HandOff::Take(&worker);
                         result.importReported = true;
                         result.importFailed = failed;
                     });
    {
        ChaseDialog busy(dialog, QStringLiteral(":/images/Loading.gif"), Tr("Adding..."), true);
        QObject::connect(&worker, &CAddDeviceThread::SignalOver, &busy, &ChaseDialog::SetStopChase);
        QObject::connect(&busy, &ChaseDialog::SignalCancel, &worker, &CAddDeviceThread::OnStopThread,
                         Qt::DirectConnection);
        worker.start(QThread::InheritPriority);
        if (busy.exec() != QDialog::Accepted)
        {
            result.cancelled = true;
            QObject::disconnect(&worker, nullptr, &receiver, nullptr);
        }
    }
    WaitForWorker(worker);
    QCoreApplication::sendPostedEvents(&receiver);
    // Kept because they did not answer: logged in as soon as they do, cancelled or not.
    for (const Dizid::CHandle<Dizid::CDevice>& device : worker.KeptDevices())
        CKeptDeviceLogin::Instance().Follow(device);
    for (const Dizid::CHandle<Dizid::CNVR>& nvr : worker.KeptNVRs())
        CKeptDeviceLogin::Instance().Follow(nvr);
    if (result.cancelled)
        return result;
    bool addEvent = false;
    const QString text = BatchResultText(result, &addEvent);
    addEvent ? CDeviceNotices::WithEvent(text, noticeParent) : CDeviceNotices::Toast(text, noticeParent);
    return result;
}
} // namespace qDizid
