// Copies the files of one "Save as" on a worker thread; a stop request ends the copy before the
// next file, and every source not copied is reported as failed.  The object lives in the UI
// thread; run() is the only code on the worker.  Its destructor waits for run() to end.
#pragma once

#include <QStringList>
#include <QThread>

#include <atomic>

class CCopyFileThread : public QThread
{
    Q_OBJECT
public:
    CCopyFileThread() = default;
    ~CCopyFileThread() override;

    // Lists of different lengths leave both lists empty (the flag keeps its value).
    void SetFileInfo(const QStringList& sources, const QStringList& targets, bool overwrite);
    // False when a source is missing, a copy fails or a stop came; failed lists those sources.
    bool CopyAllFiles(QStringList sources, QStringList targets, QStringList& failed, bool overwrite);

public slots:
    void OnStopCopyFileThread() { m_bStop = true; }

signals:
    void SendSaveFinish(bool bSuccess, QStringList listFailedFiles);

protected:
    void run() override;

private:
    QStringList m_listSrcFiles;
    QStringList m_listDstFiles;
    bool m_bOverwrite = false;
    std::atomic<bool> m_bStop{false};
};
