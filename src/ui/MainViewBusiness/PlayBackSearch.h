// The instant-playback search of one live-view video window: searches, on a thread of its own,
// the recordings and tags of one camera for one calendar day, reports the finish, and owns the
// window's remote-playback engine, whose notifications it relays to the UI thread as queued
// signals with a small data record.
//
// Results are value copies owned by shared pointers and replaced under the search lock, so the
// page and the tag download dialog keep what they copied even after the engine's next search
// frees its own records.  A search that fails (device error, camera deleted) clears its running
// mark and reports SearchFailed, so the next request starts a fresh thread.
//
// Threads: StartSearch, StopSearch, ReStartSearch, the getters and the destructor on the UI
// thread; the search procedure on its DOD thread; Update() on whichever thread the engine
// notifies from.  StopSearch and the destructor wait for the search thread.
#pragma once

#include "module/Playback/ObservablePlaybackRemote.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "platform/DOD/DOD.h"

#include <QDate>
#include <QMetaType>
#include <QObject>

#include <ctime>
#include <memory>
#include <vector>

namespace Dizid
{
class CPlaybackFile;
class CPlaybackRemote;
class CStream;
struct tagClipFileData;
} // namespace Dizid

// What travels with every remote-playback notification (264 bytes, copied by value): the file
// index of download notifications (-1 otherwise) and a local path in the device code page.
struct tagRemotePlaybackData
{
    static constexpr size_t MaxTextBytes = 256;
    int iFileIndex = -1;
    char szText[260] = {};
    // Copies at most MaxTextBytes bytes, always leaving a terminating zero.
    void SetText(const char* text);
};
using REMOTE_PLAYBACK_DATA = tagRemotePlaybackData;
Q_DECLARE_METATYPE(REMOTE_PLAYBACK_DATA)
Q_DECLARE_METATYPE(Dizid::PlaybackRemoteNotice::StateType)

// A search result: copies of the engine's records, shared by whoever copied the list.
using PlaybackFileList = std::vector<std::shared_ptr<Dizid::CPlaybackFile>>;

class CPlayBackSearch : public QObject, public Dizid::CObserver
{
    Q_OBJECT
public:
    explicit CPlayBackSearch(int iWndID, QObject* parent = nullptr);
    ~CPlayBackSearch() override;

    // False when the camera handle is empty or no thread can be made.
    bool StartSearch(Dizid::CHandle<Dizid::CStream>& camera, QDate& date);
    bool StopSearch();
    // The same camera and day again; the finish is reported as -1.  False before any search.
    bool ReStartSearch();
    bool GetResult(PlaybackFileList& files) const;
    // True when there is at least one tag.
    bool GetTagFiles(PlaybackFileList& files) const;
    // The stored day at 00:00:00 local time (0 before the first search).
    time_t GetStartSearchTime() const;
    QDate GetSearchDate() const;
    bool IsSameSearchCondition(Dizid::CHandle<Dizid::CStream>& camera, QDate& date) const;
    bool IsSearching() const;

    Dizid::CPlaybackRemote* Engine() const { return m_pEngine.get(); }

    // The engine's notification, on its thread.
    void Update() override;

    // The day's span as calendar seconds, 00:00:00 to 23:59:59 local time.
    static void DaySpan(const QDate& date, long& begin, long& end);

signals:
    void SearchFinish(int iWndID);
    // The search could not be made (the error was shown); iWndID as in SearchFinish.
    void SearchFailed(int iWndID);
    void UpdatePlayStateSig(Dizid::PlaybackRemoteNotice::StateType statePlay, REMOTE_PLAYBACK_DATA struData,
                            unsigned int uStreamLsh);
    void SignalUpdateSwitchFile();
    // An error text for the notice service, raised on the search thread (shown on the UI thread).
    void SignalSearchError(const QString& text);

private:
    static void* SearchThread(void* param);
    void SearchProcess();
    // One pass over the request; false when the search failed.
    bool SearchOnce(const Dizid::CHandle<Dizid::CStream>& camera, const QDate& date);
    void WaitThread();
    // The operation-log rows of a saved playback clip.
    void LogClipSaved(const Dizid::CHandle<Dizid::CStream>& camera, const Dizid::tagClipFileData& clip);
    void OnSearchError(const QString& text);

    std::unique_ptr<Dizid::CPlaybackRemote> m_pEngine;
    const int m_iWndID;
    mutable DOD_Mutex m_lock; // request, running mark, restart request, results
    Dizid::CHandle<Dizid::CStream> m_hStream;
    QDate m_date;
    DOD_HANDLE m_hThread = nullptr;
    bool m_bRunning = false;
    bool m_bRestart = false;
    bool m_bTagRefresh = false;
    PlaybackFileList m_records;
    PlaybackFileList m_tags;
    time_t m_tClipStart = 0;
};
