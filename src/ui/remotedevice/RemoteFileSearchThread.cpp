#include "ui/remotedevice/RemoteFileSearchThread.h"
#include "platform/DOD/HandOff.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QSet>

namespace
{
const unsigned int s_nBusyMilliseconds = 5;

// What tells one file from another: its name and its times.
QByteArray Identity(const DEZ_FINDDATA_V30& record)
{
    return QByteArray(record.fileName, int(strnlen(record.fileName, sizeof(record.fileName)))) +
           QByteArray(reinterpret_cast<const char*>(&record.start), sizeof(record.start)) +
           QByteArray(reinterpret_cast<const char*>(&record.stop), sizeof(record.stop));
}

QString TimeText(const DEZ_TIME& time)
{
    return QString::asprintf("%04u-%02u-%02u %02u:%02u:%02u", time.year, time.month, time.day, time.hour,
                             time.minute, time.second);
}
} // namespace

tagFileSearchCalls tagFileSearchCalls::Device()
{
    tagFileSearchCalls calls;
    calls.next = [](int handle, DEZ_FINDDATA_V30* record) { return DEZ_FindNextFile_V30(handle, record); };
    calls.close = [](int handle) { DEZ_FindClose_V30(handle); };
    return calls;
}

RemoteFileSearchThread::RemoteFileSearchThread(QObject* parent, tagFileSearchCalls calls)
    : CPagedSearchThread(parent), m_calls(std::move(calls))
{
    qRegisterMetaType<RemoteFileRows>("RemoteFileRows");
}

RemoteFileSearchThread::~RemoteFileSearchThread()
{
    stop();
    WaitThread(*this);
    // What run() wrote is read (and freed) from here on; Qt's wait is unseen by the sanitizer.
    Dizid::HandOff::Take(this);
}

void RemoteFileSearchThread::SetFileInfo(int handle)
{
    m_nHandle = handle;
}

bool RemoteFileSearchThread::StartThread()
{
    if (isRunning())
    {
        // The handle given for this run would otherwise never be closed.
        m_calls.close(m_nHandle);
        m_nHandle = -1;
        return false;
    }
    ClearStop();
    m_nRunHandle = m_nHandle;
    m_nHandle = -1;
    start();
    return true;
}

RemoteFileRows RemoteFileSearchThread::MakeRows(const QVector<DEZ_FINDDATA_V30>& records, int first)
{
    RemoteFileRows rows;
    for (int index = 0; index < records.size(); ++index)
    {
        const DEZ_FINDDATA_V30& record = records[index];
        const unsigned int megabytes = std::max(1u, unsigned(record.fileSize >> 20));
        const QString name =
            QString::fromLatin1(record.fileName, int(strnlen(record.fileName, sizeof(record.fileName))));
        rows.push_back({{QString::number(first + index), name, QStringLiteral("%1M").arg(megabytes),
                         TimeText(record.start), TimeText(record.stop),
                         record.locked != 0 ? RemoteFileSearchThread::tr("Locked")
                                            : RemoteFileSearchThread::tr("Unlocked")},
                        record});
    }
    return rows;
}

RemoteFileSearchThread::tagRead RemoteFileSearchThread::ReadAll(int handle)
{
    tagRead read;
    QSet<QByteArray> seen;
    while (!Stopped())
    {
        DEZ_FINDDATA_V30 record;
        std::memset(&record, 0, sizeof(record));
        const int result = m_calls.next(handle, &record);
        if (result == DEZ_FIND_FOUND)
        {
            ++read.answers;
            if (seen.contains(Identity(record)))
            {
                read.repeating = true;
                continue;
            }
            read.newAfterRepeat = read.newAfterRepeat || read.repeating;
            seen.insert(Identity(record));
            read.records.push_back(record);
            if (read.records.size() % s_nFoundStep == 0)
                emit SignalFound(int(read.records.size()));
        }
        else if (result == DEZ_FIND_BUSY)
            m_calls.sleep(s_nBusyMilliseconds);
        else
        {
            read.ended = result == DEZ_FIND_END;
            break;
        }
    }
    return read;
}

void RemoteFileSearchThread::run()
{
    Search();
    Dizid::HandOff::Give(this);
}

void RemoteFileSearchThread::Search()
{
    const int handle = m_nRunHandle;
    const tagRead read = ReadAll(handle);
    m_calls.close(handle);
    if (Stopped())
        return;
    const QVector<DEZ_FINDDATA_V30>& records = read.records;
    // The SDK ends a search at the device's most answers as if the list had ended.  A device
    // that gave nothing new once it began to repeat went over its own files again: the limit
    // then cut off repeats, not files.
    const bool atLimit = read.answers >= DEZ_MAX_RESULTS_PER_SEARCH;
    const bool repeatedOnly = atLimit && read.ended && read.repeating && !read.newAfterRepeat;
    const bool whole = read.ended && !atLimit;
    if (records.isEmpty() && whole)
        return emit SetFileInfoNullToView();
    DeliverPages(records.size(),
                 [this, &records](int first, int count) {
                     emit SetFileInfoToView(MakeRows(records.mid(first, count), first + 1), first + count,
                                            records.size());
                 });
    if (Stopped())
        return;
    if (whole)
        emit SearchComplete(records.size());
    else if (repeatedOnly)
        emit SearchRepeated(records.size());
    else
        emit SearchCut(records.size(), atLimit);
}
