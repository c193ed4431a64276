// Every device call of a configuration dialog goes through its call runner.  Batches (a first
// load of many records, a save) run on a worker under the busy dialog, with progress and Cancel;
// background jobs run on the runner's own pool and hand their result back on the UI thread.
//
// Closing the dialog cancels what runs and waits for it; results of jobs (or SDK callbacks, via
// Deliver) that arrive after the dialog closed are dropped.  They find the dialog by the
// runner's handle in a registry, never by a raw pointer, and a closed dialog's handle is gone
// (a dialog shown again gets a new one).  The runner lives as long as its dialog.  UI thread.
#pragma once

#include "ui/configkit/RecordSet.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

class QWidget;

class CCallRunner : public QObject
{
    Q_OBJECT
public:
    explicit CCallRunner(QWidget* dialog);
    ~CCallRunner() override;

    int Handle() const { return m_handle; }
    // Whether the dialog of a handle is open.
    static bool IsOpen(int handle);
    // Runs call on the UI thread later, unless the dialog of handle has closed by then.  Any
    // thread.
    static void Deliver(int handle, std::function<void()> call);

    // Reads the records (all of the set when records is empty) and applies them.
    tagLoadReport Load(CRecordSet& set, const QString& title, const RecordRead& read,
                       std::vector<CRecordCopy*> records = {});
    // Writes the differing records in the set's order; the written ones become the loaded copies.
    tagSaveReport Save(CRecordSet& set, const QString& title, const RecordWrite& write,
                       CRecordSet::OnFailure onFailure);
    // The busy dialog's title while a batch reports progress.
    static QString ProgressTitle(const QString& title, int done, int total)
    {
        return QStringLiteral("%1 %2/%3").arg(title).arg(done).arg(total);
    }
    static int ProgressMilliseconds() { return 100; }

    // Any other batch: false when it was cancelled.
    bool Run(const QString& title, const std::function<void(const tagBatchControl&)>& work);

    // A background job: done(result) runs on the UI thread if the dialog is still open.
    template <class Result>
    void Start(std::function<Result(const tagBatchControl&)> work, std::function<void(Result)> done)
    {
        const int handle = m_handle;
        const tagBatchControl control = BackgroundControl();
        StartJob(
            [work, done, handle, control]
            {
                Result result = work(control);
                Deliver(handle, [done, result] { done(result); });
            });
    }

    // Cancels the batch and the background jobs (they end at their next check).
    void Cancel() { m_cancelled->store(true); }
    bool IsCancelled() const { return m_cancelled->load(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Open();
    void CloseDown();
    tagBatchControl BackgroundControl() const;
    void StartJob(std::function<void()> job);

    QWidget* m_pDialog;
    int m_handle = 0;
    // Shared with background jobs, which may still read it after a reopening made a new one.
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    QThreadPool m_pool;
};
