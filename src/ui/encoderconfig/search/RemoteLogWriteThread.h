// Writes the device-log search's result table into an export file the log-file viewer reads
// again: UTF-8 XML, root "LogTypes", the kind element "RemoteLog" with one "Log" per row under
// "Logs" (no "Logs" for an empty table), one text element per column named after it.
//
// Use once: set both members, connect SendWriteOver, start().  run() reads the model from its
// thread without a lock: the owner keeps the model alive and unchanged until the signal came
// (a modal busy box holds the window meanwhile).  The destructor waits for run() to end.
#pragma once

#include <QString>
#include <QThread>

#include <atomic>

class QAbstractItemModel;

class CRemoteLogWriteThread : public QThread
{
    Q_OBJECT
public:
    enum Result
    {
        OpenFailed = 0,
        Written = 1,
        // Opened, but writing or closing failed (a full disk): the file is incomplete.
        WriteFailed = 2,
        // Stopped by the user: what was written is removed.
        Cancelled = 3,
    };

    CRemoteLogWriteThread() = default;
    ~CRemoteLogWriteThread() override;

    // The element of column, in column order; null past the nine columns.
    static const char* ColumnElement(int column);
    // Asks run() to stop at the next row; any thread.
    void Stop() { m_bStop = true; }

    QString m_strFileName;
    const QAbstractItemModel* m_pModel = nullptr;

signals:
    // OpenFailed with the reason (a link, a FIFO, a device, no place to create it).
    void SendWriteOver(int result, const QString& reason);

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
};
