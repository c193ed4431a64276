// A worker thread for one long database operation (upgrade, import, export).
//
// Calling order: construct, connect SignalStopThread() (queued) to whatever waits, start(),
// and read GetResult() / GetError() only after the thread has ended (wait() returned).
// The destructor waits for the thread.  Process() runs on the worker thread; result and
// error text are written only there.
#pragma once

#include <QString>
#include <QThread>

class CBaseProcessThread : public QThread
{
    Q_OBJECT

public:
    ~CBaseProcessThread() override;

    bool GetResult() const { return m_bResult; }
    const QString& GetError() const { return m_strError; }

signals:
    void SignalStopThread();

protected:
    void run() override;
    virtual bool Process() = 0;
    // A successful run: result true, no error text.
    void Reset() const;
    void Fail(const QString& error) const;

private:
    mutable bool m_bResult = false;
    mutable QString m_strError;
};
