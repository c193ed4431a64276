#include "ui/playback/download/DataDistributionThread.h"

#include "module/Playback/PlaybackFile.h"
#include "ui/BusinessRelated/DownloadRunModel.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QDateTime>
#include <QMetaType>
#include <QStandardItem>

namespace
{

QString TimeText(long t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString("yyyy-MM-dd hh:mm:ss");
}

} // namespace

CDataDistributionThread::CDataDistributionThread(const std::vector<Dizid::CPlaybackFile*>& files,
                                                 QObject* parent)
    : QThread(parent), m_vecFiles(files)
{
    qRegisterMetaType<QList<QStandardItem*>>("QList<QStandardItem*>");
}

CDataDistributionThread::~CDataDistributionThread()
{
    StopThread();
    WaitThread(*this);
}

void CDataDistributionThread::StartThread()
{
    if (isRunning())
        return;
    {
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_bStop = false;
    }
    start(QThread::InheritPriority);
}

void CDataDistributionThread::StopThread()
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_bStop = true;
    m_waitCondition.notify_one();
}

void CDataDistributionThread::OnStartNow()
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_waitCondition.notify_one();
}

QList<QStandardItem*> CDataDistributionThread::FileRow(int index, const Dizid::CPlaybackFile& file)
{
    QStandardItem* number = CDownloadRunModel::NewTickCell(index + 1);
    number->setData(file.m_dwFileSize, kSizeRole);
    QStandardItem* status = CDownloadRunModel::NewStatusCell();
    QList<QStandardItem*> cells{number, new QStandardItem(TimeText(file.m_tBeginTime)),
                                new QStandardItem(TimeText(file.m_tEndTime)),
                                new QStandardItem(qDizid::GetFileSize(file.m_dwFileSize)), status};
    for (QStandardItem* cell : cells)
        cell->setEditable(false);
    return cells;
}

void CDataDistributionThread::run()
{
    const int total = static_cast<int>(m_vecFiles.size());
    for (int i = 0; i < total; ++i)
    {
        const QList<QStandardItem*> cells = FileRow(i, *m_vecFiles[size_t(i)]);
        std::unique_lock<std::mutex> locker(m_mutex);
        emit SignalProgressChanged(i, total);
        emit SignalSendItems(cells);
        if (!m_bStop)
            m_waitCondition.wait(locker);
    }
    emit SendFinished();
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_bStop = false;
}
