// One run of a record download dialog: the ticked rows of its list that go to the downloader, in
// list order, and the status each row shows ("Wait", "Downloading", "Download Completed",
// "Manual Stop", "Download Exception", "Disk Full"); a file the downloader completed is unticked.  While a
// run goes on, the video folder's free space is checked every second; the last check's error stays here until
// the dialog takes it.  The dialogs keep their own reactions to a short disk.
//
// Threads: UI thread.
#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class QStandardItem;
class QStandardItemModel;
class QTimer;
class QWidget;

class CDownloadRunModel : public QObject
{
    Q_OBJECT
public:
    enum RowState
    {
        RowWait,
        RowDownloading,
        RowCompleted,
        RowManualStop,
        RowException,
        RowDiskFull
    };
    static constexpr int kTickColumn = 0;
    static constexpr int kCheckIntervalMs = 1000;

    // statusColumn: the column of the rows' status cells.
    explicit CDownloadRunModel(int statusColumn, QObject* parent = nullptr);

    static QString StateText(RowState state);
    // Every status a row may show (what its column must have room for).
    static QStringList StateTexts();
    static bool AnyTicked(const QStandardItemModel* model);
    // The read-only number cell of a row, with an unticked box, and its status cell ("Wait").
    static QStandardItem* NewTickCell(int number);
    static QStandardItem* NewStatusCell();

    // Begins a run over the ticked rows among the first rowLimit rows of model (rows past the
    // limit have no file behind them); returns those rows in order, one per run position.
    std::vector<int> Start(QStandardItemModel* model, int rowLimit);
    int Size() const { return static_cast<int>(m_statusCells.size()); }
    // The status cell of a run position; nullptr outside the run or when its row was removed.
    QStandardItem* StatusAt(int position) const;
    // Shows the state on the position's row; false outside the run.
    bool SetState(int position, RowState state);
    // The positions whose rows show the state.
    std::vector<int> PositionsIn(RowState state) const;
    // The downloader completed the position's file: "Download Completed" and the row unticked.
    bool CompleteFile(int position);
    // Forgets the run (its list was replaced).
    void Clear() { m_statusCells.clear(); }
    // A file the downloader saved; the end notice names its folder.
    void NoteSavedFile(const QString& path);
    // The notice at the end of a download: title, a space, "Download Completed." and where the files went.
    QString CompletedText(const QString& title) const;

    // The space check: by default the video folder's (0 enough, else a space-check error).
    void SetSpaceCheck(std::function<int()> check);
    QTimer* CheckTimer() const { return m_pCheckTimer; }
    void StartChecks();
    void StopChecks();
    // Ends the run: the checks stop, then stop (the downloader's stop) runs on a worker under the
    // busy box over page, the window answering.  A stop joins the download's worker, which may be
    // waiting on the device for the next file's start.
    void StopRun(QWidget* page, const std::function<void()>& stop);
    // Checks the space now and keeps the result as the disk error.
    unsigned int CheckSpace();
    unsigned int DiskError() const { return m_uDiskError; }
    void SetDiskError(unsigned int error) { m_uDiskError = error; }
    unsigned int TakeDiskError();

signals:
    // Every check interval while the checks run.
    void SignalCheck();

private:
    int m_iStatusColumn;
    QPointer<QStandardItemModel> m_pModel;
    std::vector<QPersistentModelIndex> m_statusCells;
    std::function<int()> m_spaceCheck;
    QTimer* m_pCheckTimer;
    unsigned int m_uDiskError = 0;
    QString m_strSavedFolder;
};
