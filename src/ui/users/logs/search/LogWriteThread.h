// Writes the rows of the search page's result table into a log back-up file: UTF-8 XML with the
// root "LogTypes" and the three kind elements "AlarmLog", "OperationLog", "SystemLog", of which
// only the kind m_iLogType holds the rows ("Logs", one "Log" per row, one child per column,
// the action column as an empty "Action" element with the clip, snapshot and icon attributes).
//
// Use once: set the three members, connect SendWriteOver, start().  run() reads the model from
// the worker without a lock: the caller keeps the model alive and unchanged until the signal
// arrives.  The destructor waits for run() to end.
#pragma once

#include <QString>
#include <QThread>

#include <atomic>

class QAbstractItemModel;

class CLogWriteThread : public QThread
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

    CLogWriteThread();
    ~CLogWriteThread() override;

    // The element of each column, in column order.
    static const char* ColumnElement(int column);
    // Asks run() to stop at the next row; any thread.
    void Stop() { m_bStop = true; }

    QString m_strFileName;
    int m_iLogType = -1;
    const QAbstractItemModel* m_pModel = nullptr;

signals:
    // Written, OpenFailed when the file could not be opened for writing (a link, a FIFO, a device
    // or no place to create it; reason says which), WriteFailed when it could not be written
    // completely, Cancelled after Stop().
    void SendWriteOver(int result, const QString& reason);

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
};
