// One batch of voice broadcast: every pending device joins or leaves, on a worker thread, with
// its own copy of the participants map, handed back at the end.  It never touches the model:
// each row it changed is reported by SignalRowState (queued to the UI thread).
#pragma once

#include "ui/devicetools/DeviceBroadCastModel.h"

#include <QMap>
#include <QStringList>
#include <QThread>

#include <atomic>

class CBroadCastThread : public QThread
{
    Q_OBJECT
public:
    CBroadCastThread(const QMap<unsigned int, int>& participants,
                     const QList<DeviceBroadCastModel::tagPending>& rows);
    // Stops before the next row and waits for the current one.
    ~CBroadCastThread() override;

public slots:
    void OnStopThread() { m_bStop.store(true); }

signals:
    void SignalRowState(unsigned int deviceKey, bool checked);
    void SignalBroadcastEnd(const QMap<unsigned int, int>& participants, const QStringList& failures,
                            bool startBatch);
    void SignalOver();

protected:
    void run() override;

private:
    void Leave(unsigned int deviceKey);
    void Join(const DeviceBroadCastModel::tagPending& row);

    QMap<unsigned int, int> m_participants;
    QList<DeviceBroadCastModel::tagPending> m_rows;
    QStringList m_failures;
    std::atomic<bool> m_bStop{false};
};
