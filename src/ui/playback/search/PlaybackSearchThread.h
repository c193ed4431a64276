// Runs the playback page's searches off the UI thread: for a batch of windows it asks each
// window's controller for record files, tags or motion hits and turns each file found into a time
// span carrying its time-bar level (key 132) and colour (key 133).
//
// Threads: construction, StartThread, OnStopThread and destruction on the UI thread; run() on the
// thread's own.  What run() needs of the page state (controllers, names, the windows' record files,
// tag support, the conditions) is copied in StartThread, and what it finds is handed to the page
// state on the UI thread just before SendWriteOver reaches the creator, so no result map is written
// from the worker while timers of the modal busy box read them.  The controllers must outlive the
// run (the creator keeps its page modal meanwhile).
#pragma once

#include "ui/widgets/controls/DateTimePair.h"

#include <QFlags>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <memory>
#include <vector>

class CPlayBackWidgetPrivate;
class QWidget;

namespace Dizid
{
class CPlaybackFile;
} // namespace Dizid

class CPlaybackSearchThread : public QThread
{
    Q_OBJECT
public:
    enum SearchFileType
    {
        SearchRecord = 1,
        SearchSmart = 2,
        SearchTag = 4,
        SearchAll = 8,
    };
    Q_DECLARE_FLAGS(SearchFileTypes, SearchFileType)

    static constexpr int kLevelKey = 132;
    static constexpr int kBrushKey = 133;
    static constexpr int kSmartLevel = 100;
    static constexpr int kTagLevel = 101;
    static constexpr int kSmartRows = 64;
    static constexpr int kSmartColumns = 96;
    using SmartArea = unsigned char[kSmartRows][kSmartColumns];

    CPlaybackSearchThread(CPlayBackWidgetPrivate* priv, SearchFileTypes type);
    // Waits for run() to end.
    ~CPlaybackSearchThread() override;

    // The motion area of the window a smart search is for (copied; all zero until set).
    void SetSmartArea(const SmartArea& area);
    // Copies what the searches need and starts; nothing when already running.
    void StartThread();
    // StartThread under the modal busy box, whose Cancel stops the run; returns once the results
    // are in the page state, the window answering until then (a cancel waits for the device's
    // answer in flight).  False when the user cancelled.
    bool ExecWithBusyBox(QWidget* parent);

    // One span per file, in list order, with its level and colour.
    static QList<CDateTimePair> ParseFiles(const std::vector<Dizid::CPlaybackFile*>& files, bool card);
    // Level and colour of a continuous record file of the record type (card: found by card number).
    static void ParseFile(bool card, int type, CDateTimePair& span);

public slots:
    void OnStopThread();

signals:
    void SendWriteOver();
    void SignalSearchFail();
    void SendSearchError(const QString& text);

protected:
    void run() override;

private slots:
    // UI thread: puts what run() found into the page state.
    void OnApplyResults();

private:
    struct tagWindowInput;
    struct tagWindowResult;

    bool IsRunning();
    void RunRecordSearch(bool withTags);
    void RunTagSearch();
    void RunSmartSearch();
    // Tags of the window from begin to end into result; false (reported) on failure.
    void FindTags(const tagWindowInput& input, long begin, long end, tagWindowResult& result);
    tagWindowResult& ResultOf(const tagWindowInput& input);

    CPlayBackWidgetPrivate* m_pWidgetPrivate;
    SearchFileTypes m_searchType;
    bool m_bRunning = false;
    QMutex m_mutex;

    struct tagInputs;
    std::unique_ptr<tagInputs> m_inputs;
    std::vector<tagWindowResult> m_results;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CPlaybackSearchThread::SearchFileTypes)
