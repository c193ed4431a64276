// The event search worker: batches of 500 with a wait for the page after each, stopping, errors.
#pragma once

#include <QObject>

class EventSearchThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void batchesOfFiveHundred_data();
    void batchesOfFiveHundred();
    void stopWhileWaitingEndsTheSearch();
    void searchErrorIsReportedWithoutWriteOver();
};
