// Runs one picture search of the device's picture finder on its own thread and hands the
// pictures to its owner a page of 500 rows at a time, waiting after each page until the owner
// took it (StartNow) or asks it to stop.  A stop asked at any time, also before the finder began,
// holds until the next start: the worker then hands over no page.  Rows are plain values (texts
// and a copy of the picture's record), so a page the owner never takes leaks nothing.
#pragma once

#include "module/Playback/PictureFile.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/remotedevice/PagedSearchThread.h"

#include <QMetaType>
#include <QStringList>
#include <QVector>

namespace Dizid
{
class CPlaybackPicture;
}

// One picture found: number, name, time, size texts and the record.
struct tagSnapshotRow
{
    QStringList texts;
    Dizid::CPictureFile picture{std::string(), 0, 0, 0, std::string()};
};
using SnapshotRows = QVector<tagSnapshotRow>;
Q_DECLARE_METATYPE(SnapshotRows)

class RemoteSnapshotSearchThread : public CPagedSearchThread
{
    Q_OBJECT
public:
    static constexpr int s_nSnapshotPageRows = 500;
    enum SearchException
    {
        NothingFound = 0,
        SearchFailed = 2,
    };

    // The finder stays the caller's and outlives the worker.
    explicit RemoteSnapshotSearchThread(Dizid::CPlaybackPicture* finder, QObject* parent = nullptr);
    ~RemoteSnapshotSearchThread() override;

    // The search of the next run: the param's channel, type and local start and stop.
    void SetSearchInfo(int user, const tagDEZ_FIND_PICTURE_PARAM& param);
    // Starts a run unless one is running (false then).
    bool StartThread();
    // Also ends a finder search in progress.
    void StopSearch();

    static SnapshotRows MakeRows(const std::vector<Dizid::CPictureFile*>& pictures, int first, int count);

signals:
    void SignalSetSnapshotInfo(SnapshotRows rows, int delivered, int total);
    void SignalSnapshotSearchException(int iExceptionType);

protected:
    void run() override;

private:
    Dizid::CPlaybackPicture* m_pFinder;
    int m_lUserID = -1;
    int m_lChannel = -1;
    long m_tStartTime = 0;
    long m_tStopTime = 0;
    int m_iFileType = 255;
};
