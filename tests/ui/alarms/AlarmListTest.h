// The alarm list model, its kind groups and the comment back-up, fed through the alarm centre.
#pragma once

#include <QObject>

namespace DizidTest
{
class CAlarmCoreFixture;
}

class AlarmListTest : public QObject
{
    Q_OBJECT
public:
    explicit AlarmListTest(DizidTest::CAlarmCoreFixture& core) : m_core(core) {}

private slots:
    void init();
    void cleanup();
    void kindTagsAndFilterGroups_data();
    void kindTagsAndFilterGroups();
    void startAndStopRows();
    void stopRowPairsOnlyWithItsOwnStart();
    void repeatsOfALiveAlarmAreCountedOnItsRow();
    void deviceAndSourceCells();
    void rowLimitDropsTheOldestAndIdsRestartAfterClear();
    void otherEventsOfTheSameNumberAreIgnored();
    void alarmsFromManyThreads();
    void soundPerKindForStartAndStop();
    void previewIndexesOldestFirst();
    void backupKeepsOneCommentPerAlarm();

private:
    DizidTest::CAlarmCoreFixture& m_core;
};
