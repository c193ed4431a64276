// The event search worker (batches of 500 with a wait for the page after each, stopping, errors)
// and the page's rules: the one-day span and the mapping of found channels to windows.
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
    void cancelDuringTheSearchEndsQuietly();
    void oneDaySpan_data();
    void oneDaySpan();
    void foundChannelsMapToPermittedCameras();
};
