#include "ui/encoderconfig/search/RemoteSnapshotSearchThread.h"

#include "module/Playback/PlaybackPicture.h"
#include "ui/encoderconfig/logic/SearchRules.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QDateTime>

namespace
{
long LocalSeconds(const DEZ_TIME& time)
{
    const QDateTime local(QDate(int(time.year), int(time.month), int(time.day)),
                          QTime(int(time.hour), int(time.minute), int(time.second)));
    return local.isValid() ? long(local.toSecsSinceEpoch()) : -1;
}
} // namespace

RemoteSnapshotSearchThread::RemoteSnapshotSearchThread(Dizid::CPlaybackPicture* finder, QObject* parent)
    : CPagedSearchThread(parent), m_pFinder(finder)
{
    qRegisterMetaType<SnapshotRows>("SnapshotRows");
    SetPageRows(s_nSnapshotPageRows);
}

RemoteSnapshotSearchThread::~RemoteSnapshotSearchThread()
{
    StopSearch();
    WaitThread(*this);
}

void RemoteSnapshotSearchThread::SetSearchInfo(int user, const tagDEZ_FIND_PICTURE_PARAM& param)
{
    m_lUserID = user;
    m_lChannel = int(param.channel);
    m_tStartTime = LocalSeconds(param.start);
    m_tStopTime = LocalSeconds(param.stop);
    m_iFileType = param.pictureType;
}

bool RemoteSnapshotSearchThread::StartThread()
{
    if (isRunning())
        return false;
    ClearStop();
    start();
    return true;
}

void RemoteSnapshotSearchThread::StopSearch()
{
    if (m_pFinder != nullptr)
        m_pFinder->m_bCancel = true;
    stop();
}

SnapshotRows RemoteSnapshotSearchThread::MakeRows(const std::vector<Dizid::CPictureFile*>& pictures,
                                                  int first, int count)
{
    SnapshotRows rows;
    for (int index = first; index < first + count; ++index)
    {
        const Dizid::CPictureFile& picture = *pictures[size_t(index)];
        rows.push_back({{QString::number(index + 1), QString::fromStdString(picture.m_strName),
                         qDizid::EncoderSearch::PictureTimeText(picture.m_tTime),
                         qDizid::EncoderSearch::PictureSizeText(picture.m_dwFileSize)},
                        picture});
    }
    return rows;
}

void RemoteSnapshotSearchThread::run()
{
    if (m_pFinder == nullptr)
        return;
    m_pFinder->SetParams(m_lUserID, unsigned(m_lChannel));
    std::vector<Dizid::CPictureFile*> pictures;
    const bool found =
        m_pFinder->FindPicFiles(pictures, m_tStartTime, m_tStopTime, m_iFileType, std::string());
    // A stop asked before the finder began is kept here: no page follows it.
    if (!found || Stopped())
        return emit SignalSnapshotSearchException(SearchFailed);
    if (pictures.empty())
        return emit SignalSnapshotSearchException(NothingFound);
    const int total = int(pictures.size());
    DeliverPages(total, [this, &pictures, total](int first, int count)
                 { emit SignalSetSnapshotInfo(MakeRows(pictures, first, count), first + count, total); });
}
