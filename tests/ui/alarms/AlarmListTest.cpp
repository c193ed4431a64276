#include "AlarmListTest.h"

#include "AlarmCoreFixture.h"
#include "module/Alarm/Core/Records/AlarmType.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfg.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Public/Singleton.h"
#include "ui/alarms/panel/AlarmDataBackup.h"
#include "ui/alarms/panel/AlarmModel.h"
#include "ui/alarms/panel/AlarmRoles.h"
#include "ui/alarms/panel/AlarmSound.h"
#include "ui/models/lists/ErrorEvent.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <thread>
#include <vector>

using DizidTest::CAlarmCoreFixture;
namespace Role = qDizid::AlarmRole;

namespace
{
constexpr uint32_t kDevice = 7;
constexpr uint32_t kNoChannel = 0xFFFFFFFFu;

QString Cell(const CAlarmModel& model, int row, int column)
{
    const QStandardItem* item = model.item(row, column);
    return item != nullptr ? item->text() : QString();
}

QVariant Key(const CAlarmModel& model, int row, int role)
{
    return model.item(row, qDizid::ColPreview)->data(role);
}

bool Matches(const QString& pattern, int kind)
{
    return QRegularExpression(pattern).match(qDizid::AlarmKindTag(kind)).hasMatch();
}

void SetSoundFiles(const std::string& motion, const std::string& device)
{
    Dizid::CSystemCfg* settings = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
    settings->SetMotionSoundFile(motion);
    settings->SetDeviceAbnormalSoundFile(device);
}
} // namespace

void AlarmListTest::init()
{
    CAlarmCoreFixture::ClearLive();
}

void AlarmListTest::cleanup()
{
    CAlarmCoreFixture::ClearLive();
    QCoreApplication::sendPostedEvents();
}

void AlarmListTest::kindTagsAndFilterGroups_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("group");
    QTest::newRow("input") << 0 << "Filter000" << int(qDizid::InputGroup);
    QTest::newRow("motion") << 3 << "Filter003" << int(qDizid::MotionGroup);
    QTest::newRow("line crossing") << 901 << "Filter901" << int(qDizid::MotionGroup);
    QTest::newRow("face") << 1001 << "Filter1001" << int(qDizid::MotionGroup);
    QTest::newRow("video lost") << 2 << "Filter002" << int(qDizid::VideoGroup);
    QTest::newRow("sudden audio") << 1202 << "Filter1202" << int(qDizid::VideoGroup);
    QTest::newRow("hdd full") << 1 << "Filter001" << int(qDizid::DeviceGroup);
    QTest::newRow("resolution") << 13 << "Filter013" << int(qDizid::DeviceGroup);
    QTest::newRow("kind 11") << 11 << "Filter011" << int(qDizid::NoGroup);
}

void AlarmListTest::kindTagsAndFilterGroups()
{
    QFETCH(int, kind);
    QFETCH(QString, tag);
    QFETCH(int, group);
    QCOMPARE(qDizid::AlarmKindTag(kind), tag);
    QCOMPARE(int(qDizid::AlarmKindGroup(kind)), group);

    bool none[qDizid::kAlarmGroupCount] = {false, false, false, false};
    QVERIFY(!Matches(qDizid::AlarmFilterPattern(none), kind));
    bool all[qDizid::kAlarmGroupCount] = {true, true, true, true};
    QVERIFY(Matches(qDizid::AlarmFilterPattern(all), kind)); // also kinds of no group
    for (int only = 0; only < qDizid::kAlarmGroupCount; ++only)
    {
        bool ticked[qDizid::kAlarmGroupCount] = {false, false, false, false};
        ticked[only] = true;
        QCOMPARE(Matches(qDizid::AlarmFilterPattern(ticked), kind), only == group);
        bool allBut[qDizid::kAlarmGroupCount] = {true, true, true, true};
        allBut[only] = false;
        QCOMPARE(Matches(qDizid::AlarmFilterPattern(allBut), kind),
                 group != only && group != qDizid::NoGroup);
    }
    // Kind 13 is in the device group but never sounds.
    QCOMPARE(qDizid::AlarmSoundGroup(kind) == qDizid::NoGroup, group == qDizid::NoGroup || kind == 13);
}

void AlarmListTest::startAndStopRows()
{
    CAlarmModel model;
    QAbstractItemModelTester tester(&model);
    QSignalSpy updates(&model, &CAlarmModel::SignalUpdateAlarm);
    QSignalSpy autoPreview(&model, &CAlarmModel::SignalOutoPreview);
    model.SetAutoPreview(true);
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "Gate <b>cam</b>");
    QTRY_COMPARE(model.rowCount(), 1);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(autoPreview.count(), 1);
    QCOMPARE(Cell(model, 0, qDizid::ColId), QString("1"));
    QCOMPARE(model.item(0, qDizid::ColId)->data(Role::SortOrSource).toInt(), 1001);
    QCOMPARE(Cell(model, 0, qDizid::ColSource), QString("DVR"));
    QCOMPARE(Cell(model, 0, qDizid::ColDetail), QString("Gate <b>cam</b>"));
    QVERIFY(Cell(model, 0, qDizid::ColContent).endsWith(" Start"));
    QCOMPARE(model.item(0, qDizid::ColContent)->data(Role::KindTag).toString(), QString("Filter003"));
    QVERIFY(Key(model, 0, Role::Button).toBool());
    QVERIFY(model.item(0, qDizid::ColEmail)->data(Role::Button).toBool());
    QVERIFY(model.item(0, qDizid::ColNotation)->isEditable());
    QVERIFY(!model.item(0, qDizid::ColDetail)->isEditable());
    QCOMPARE(model.item(0, qDizid::ColNotation)->data(Role::EditorLength).toInt(), 64);
    QCOMPARE(model.item(0, 0)->data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    const int startTime = Key(model, 0, Role::AlarmTime).toInt();
    model.item(0, qDizid::ColNotation)->setText("checked by guard");

    CAlarmCoreFixture::ClearLive();
    QTRY_COMPARE(model.rowCount(), 2);
    QCOMPARE(Cell(model, 0, qDizid::ColId), QString("1")); // the start row's number
    QVERIFY(Cell(model, 0, qDizid::ColContent).endsWith(" Stop"));
    QCOMPARE(Cell(model, 0, qDizid::ColNotation), QString("checked by guard"));
    QVERIFY(!Key(model, 0, Role::StartRow).toBool());
    QVERIFY(!Key(model, 0, Role::Button).toBool());
    QVERIFY(!model.item(0, qDizid::ColEmail)->data(Role::Button).toBool());
    QCOMPARE(Key(model, 0, Role::AlarmTime).toInt(), startTime);
    QCOMPARE(updates.count(), 1); // stop rows tell no preview

    // The next alarm numbers on: the stop row used no number.
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 22, "Yard");
    QTRY_COMPARE(model.rowCount(), 3);
    QCOMPARE(Cell(model, 0, qDizid::ColId), QString("2"));
}

void AlarmListTest::stopRowPairsOnlyWithItsOwnStart()
{
    CAlarmModel model;
    // Same second, same kind: only the detail text, the channel or the source tells them apart.
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "Gate");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "Gate 2");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 22, "Gate");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "Gate", Dizid::CAlarmInfo::NVR);
    QTRY_COMPARE(model.rowCount(), 4);
    QHash<QString, QString> startIds;
    for (int row = 0; row < 4; ++row)
    {
        const QString key = Cell(model, row, qDizid::ColDetail) +
                            Key(model, row, Role::ChannelLSH).toString() +
                            Key(model, row, Role::SortOrSource).toString();
        startIds.insert(key, Cell(model, row, qDizid::ColId));
    }
    QCOMPARE(startIds.size(), 4);
    CAlarmCoreFixture::ClearLive();
    QTRY_COMPARE(model.rowCount(), 8);
    for (int row = 0; row < 4; ++row)
    {
        const QString key = Cell(model, row, qDizid::ColDetail) +
                            Key(model, row, Role::ChannelLSH).toString() +
                            Key(model, row, Role::SortOrSource).toString();
        QCOMPARE(Cell(model, row, qDizid::ColId), startIds.value(key));
    }
}

// Twelve motion alarms of four cameras, three each while live: the centre merges the repeats
// (same source, kind, device, channel and detail), so four rows, each counting its arrivals; an
// alarm that came once shows no count.
void AlarmListTest::repeatsOfALiveAlarmAreCountedOnItsRow()
{
    CAlarmModel model;
    const char* const cameras[] = {"cam 1", "cam 2", "cam 3", "cam 4"};
    for (int round = 0; round < 3; ++round)
        for (const char* camera : cameras)
            CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, camera);
    CAlarmCoreFixture::Raise(Dizid::AlarmType::HDDFull, kDevice, kNoChannel, "disk 1");
    QTRY_COMPARE(model.rowCount(), 5);
    QCoreApplication::sendPostedEvents();
    QVERIFY2(Cell(model, 0, qDizid::ColContent).endsWith(" Start"),
             qPrintable(Cell(model, 0, qDizid::ColContent)));
    for (int row = 1; row < 5; ++row)
        QVERIFY2(Cell(model, row, qDizid::ColContent).endsWith(" Start (3 times)"),
                 qPrintable(Cell(model, row, qDizid::ColContent)));
    // The stop row still finds its start row.
    CAlarmCoreFixture::ClearLive();
    QTRY_COMPARE(model.rowCount(), 10);
}

void AlarmListTest::deviceAndSourceCells()
{
    CAlarmModel model;
    QSignalSpy updates(&model, &CAlarmModel::SignalUpdateAlarm);
    model.SetAutoPreview(true);
    CAlarmCoreFixture::Raise(Dizid::AlarmType::HDDFull, kDevice, kNoChannel, "disk 1");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::IllegalAccess, 9, kNoChannel, "recorder",
                             Dizid::CAlarmInfo::NVR);
    CAlarmCoreFixture::Raise(Dizid::AlarmType::HDDFull, 3, kNoChannel, "decoder", Dizid::CAlarmInfo::Decoder);
    QTRY_COMPARE(model.rowCount(), 3);
    QCOMPARE(updates.count(), 0);
    QCOMPARE(Cell(model, 2, qDizid::ColSource), QString("DVR"));
    QCOMPARE(Cell(model, 1, qDizid::ColSource), QString("NVR"));
    QCOMPARE(Cell(model, 0, qDizid::ColSource), QString());
    for (int row = 0; row < 3; ++row)
    {
        QVERIFY(!Key(model, row, Role::Button).toBool());                        // no preview for a device
        QVERIFY(model.item(row, qDizid::ColEmail)->data(Role::Button).toBool()); // but e-mail
        QCOMPARE(Key(model, row, Role::ChannelLSH).toUInt(), kNoChannel);
    }
    QVERIFY(model.GetValidPreviewIndexs().isEmpty());
}

void AlarmListTest::rowLimitDropsTheOldestAndIdsRestartAfterClear()
{
    CAlarmModel model;
    for (int i = 0; i < CAlarmModel::kMaxRows + 1; ++i)
        CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21,
                                 "alarm " + std::to_string(i));
    QTRY_COMPARE(Cell(model, 0, qDizid::ColId), QString("1001"));
    QCOMPARE(model.rowCount(), CAlarmModel::kMaxRows);
    QCOMPARE(Cell(model, model.rowCount() - 1, qDizid::ColId), QString("2"));
    QCOMPARE(Cell(model, model.rowCount() - 1, qDizid::ColDetail), QString("alarm 1"));

    model.ClearAlarm();
    QCOMPARE(model.rowCount(), 0);
    CAlarmCoreFixture::ClearLive(); // 1001 stop rows without start rows: each takes a new number
    QTRY_COMPARE(Cell(model, 0, qDizid::ColId), QString("1001"));
    QCOMPARE(model.rowCount(), CAlarmModel::kMaxRows);
    model.ClearAlarm();
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "after clearing");
    QTRY_COMPARE(model.rowCount(), 1);
    QCOMPARE(Cell(model, 0, qDizid::ColId), QString("1"));
}

void AlarmListTest::otherEventsOfTheSameNumberAreIgnored()
{
    CAlarmModel model;
    QCoreApplication::postEvent(&model, new CErrorEvent(QDateTime::currentDateTime(), "not an alarm"));
    QCoreApplication::postEvent(&model, new QEvent(QEvent::Type(1001)));
    QCoreApplication::sendPostedEvents(&model);
    QCOMPARE(model.rowCount(), 0);
}

void AlarmListTest::alarmsFromManyThreads()
{
    CAlarmModel model;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [t]
            {
                for (int i = 0; i < 50; ++i)
                    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 30 + t,
                                             "thread " + std::to_string(t) + " alarm " + std::to_string(i));
            });
    }
    for (auto& thread : threads)
        thread.join();
    QTRY_COMPARE(model.rowCount(), 200);
    QSet<QString> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.insert(Cell(model, row, qDizid::ColId));
    QCOMPARE(ids.size(), 200);
}

void AlarmListTest::soundPerKindForStartAndStop()
{
    SetSoundFiles("sounds/motion.wav", "/opt/sounds/disk.wav");
    CAlarmModel model;
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "silent while off");
    QTRY_COMPARE(model.rowCount(), 1);
    QCOMPARE(model.Sound().PlayCount(), 0);

    model.SetOpenVoice(true);
    CAlarmCoreFixture::Raise(Dizid::AlarmType::VcaIntrusion, kDevice, 21, "fence");
    QTRY_COMPARE(model.rowCount(), 2);
    QCOMPARE(model.Sound().PlayCount(), 1);
    QVERIFY(model.Sound().LastFile().endsWith("/sounds/motion.wav"));
    QVERIFY(QDir::isAbsolutePath(model.Sound().LastFile()));
    CAlarmCoreFixture::Raise(Dizid::AlarmType::HDDFull, kDevice, kNoChannel, "disk 1");
    QTRY_COMPARE(model.rowCount(), 3);
    QCOMPARE(model.Sound().LastFile(), QString("/opt/sounds/disk.wav"));
    // Resolution mismatch never sounds; video loss has no file set.
    CAlarmCoreFixture::Raise(Dizid::AlarmType::ResolutionNotMatch, kDevice, 21, "quiet");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::Defocus, kDevice, 21, "no file");
    QTRY_COMPARE(model.rowCount(), 5);
    QCOMPARE(model.Sound().PlayCount(), 2);
    // Every stop row sounds again where its start did: the live alarms end (5 rows).
    CAlarmCoreFixture::ClearLive();
    QTRY_COMPARE(model.rowCount(), 10);
    QCOMPARE(model.Sound().PlayCount(), 5);
    SetSoundFiles("", "");
}

void AlarmListTest::previewIndexesOldestFirst()
{
    CAlarmModel model;
    CAlarmCoreFixture::Raise(Dizid::AlarmType::MotionDetection, kDevice, 21, "a");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::HDDFull, kDevice, kNoChannel, "disk");
    CAlarmCoreFixture::Raise(Dizid::AlarmType::SignalLoss, kDevice, 22, "b");
    QTRY_COMPARE(model.rowCount(), 3);
    const QList<QModelIndex> cameras = model.GetValidPreviewIndexs();
    QCOMPARE(cameras.size(), 2);
    QCOMPARE(cameras[0].data(Role::AlarmId).toInt(), 1);
    QCOMPARE(cameras[1].data(Role::AlarmId).toInt(), 3);
    QCOMPARE(cameras[1].column(), int(qDizid::ColPreview));
}

void AlarmListTest::backupKeepsOneCommentPerAlarm()
{
    CAlarmDataBackup backup;
    backup.BackupAlarmData(3, 0, 7, 21, 1000, "Gate", "first");
    backup.BackupAlarmData(3, 0, 7, 21, 1000, "Gate", "second"); // replaces
    backup.BackupAlarmData(3, 0, 7, 21, 1000, "Gate ", "other detail");
    backup.BackupAlarmData(3, 1, 7, 21, 1000, "Gate", "other source");
    backup.BackupAlarmData(2, 0, 7, 21, 1000, "Gate", ""); // empty: nothing kept
    QCOMPARE(backup.Count(), 3);
    QCOMPARE(backup.FindAlarmComment(3, 0, 7, 21, 1000, "Gate"), QString("second"));
    QCOMPARE(backup.FindAlarmComment(3, 0, 7, 21, 1000, "Gate"), QString()); // taken out
    backup.BackupAlarmData(3, 0, 7, 21, 1001, "Gate", "later");
    backup.BackupAlarmData(3, 0, 7, 21, 1001, "Gate", ""); // emptied: forgotten
    backup.RemoveBackup(3, 1, 7, 21, 1000, "Gate");
    QCOMPARE(backup.Count(), 1);
    QCOMPARE(backup.FindAlarmComment(3, 0, 7, 21, 1000, "Gate "), QString("other detail"));
}
