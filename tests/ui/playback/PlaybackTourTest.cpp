// Under the application style on a real X server: the local file player plays an .mp4 through its
// buttons, and each dialog of the playback area is shown with realistic rows and saved as a
// screenshot.
#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/DVRLabelFile.h"
#include "module/Playback/PlaybackFile.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/RemoteFindFile.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/MediaProbe.h"
#include "support/PageShot.h"
#include "support/PinLoadedLibraries.h"
#include "support/TempDir.h"
#include "ui/playback/download/PlaybackDownLoad.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/tags/PlaybackEditTag.h"
#include "ui/playback/tags/PlaybackTagToolBar.h"
#include "ui/remotedevice/players/BasePlayWnd.h"
#include "ui/remotedevice/players/PicturePlayWnd.h"
#include "ui/remotedevice/players/RemotePlayWnd.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QStandardItemModel>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <cstring>
#include <ctime>
#include <memory>

#include "support/QtTestMain.h"
#include "support/UiThreadWatch.h"

class PlaybackTourTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The GL driver stays loaded, so the leak check at exit can name what it sees.
    void cleanupTestCase() { DizidTest::PinLoadedLibraries(); }
    void playerPlaysALocalFile();
    void playerRefusesLongPathsAndForeignDrops();
    void downloadDialogShot();
    void tagListShot();
    void picturePlayerShot();
    void remotePlayerPlaysADeviceFile();

private:
    void Save(QWidget& widget, const QString& name);
    static long At(int hour, int minute)
    {
        return QDateTime(QDate(2026, 12, 13), QTime(hour, minute)).toSecsSinceEpoch();
    }

    std::unique_ptr<CBusinessInterfaceMgr> m_notices;
    QStringList m_toasts;
    DizidTest::CTempDir m_dir;
    QString m_clip;
};

void PlaybackTourTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
    m_notices = std::make_unique<CBusinessInterfaceMgr>();
    connect(m_notices.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, this,
            [this](const QString& text, QPointer<QWidget>, bool) { m_toasts << text; });
    QCOMPARE(DizidTest::MissingFFmpegTools(), std::string());
    m_clip = QString::fromStdString(m_dir / "Lobby_Door_20261213100000_20261213100008_1.mp4");
    const auto made = DizidTest::RunTool({"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                          "testsrc=size=352x288:rate=25:duration=8", "-c:v", "mpeg4",
                                          m_clip.toStdString()});
    QVERIFY2(made.exitCode == 0, made.output.c_str());
}

void PlaybackTourTest::Save(QWidget& widget, const QString& name)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTest::qWait(50);
    DizidTest::SavePageShot(widget, name);
}

void PlaybackTourTest::playerPlaysALocalFile()
{
    CBasePlayWnd player(nullptr, true);
    player.SetPlayFileNameQStr(m_clip);
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    QCOMPARE(player.OnStartPlay(), 0);
    QTRY_VERIFY(player.Engine().IsPlaying());
    QCOMPARE(player.StateText(), QString("00:00:00/00:00:08"));
    QCOMPARE(player.SpeedLabelText(), QString("X1"));
    QTRY_VERIFY(player.findChild<QWidget*>("m_pFramePlayWnd") != nullptr);

    for (const char* expected : {"X2", "X4", "X8", "X8"})
    {
        player.Button("m_pBtnFast")->click();
        QCOMPARE(player.SpeedLabelText(), QString(expected));
    }
    player.Button("m_pBtnNormal")->click(); // hidden while playing: Normal comes with a pause
    player.Button("m_pBtnPause")->click();
    QVERIFY(player.Button("m_pBtnNormal")->isVisibleTo(&player));
    QVERIFY(!player.Button("m_pBtnFrame")->isEnabled());
    player.Button("m_pBtnNormal")->click();
    QCOMPARE(player.SpeedLabelText(), QString("X1"));
    QVERIFY(player.Button("m_pBtnPause")->isVisibleTo(&player));
    QTRY_VERIFY(player.StateText() != "00:00:00/00:00:08");
    Save(player, "local-player");

    player.Button("m_pBtnFrame")->click();
    QVERIFY(player.Button("m_pBtnFrame")->isEnabled());
    QVERIFY(!player.Button("m_pBtnFast")->isEnabled());
    player.Button("m_pBtnStop")->click();
    QCOMPARE(player.StateText(), QString("00:00:00/00:00:00"));
    QVERIFY(player.Button("m_pBtnPlay")->isVisibleTo(&player));
    QVERIFY(!player.Button("m_pBtnStop")->isEnabled());
    // The name stays: Play starts the same file again; the end of the file stops it.
    player.Button("m_pBtnPlay")->click();
    QTRY_VERIFY(player.Engine().IsPlaying());
    player.Button("m_pBtnFast")->click();
    player.Button("m_pBtnFast")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!player.Engine().IsPlaying(), 15000);
    QTRY_COMPARE(player.StateText(), QString("00:00:00/00:00:00"));
    QVERIFY(!player.PlayFileName().empty());
    player.close();
    QVERIFY(player.PlayFileName().empty());
}

void PlaybackTourTest::playerRefusesLongPathsAndForeignDrops()
{
    CBasePlayWnd player(nullptr, true);
    player.SetPlayFileName("/tmp/" + std::string(250, 'a'));
    QCOMPARE(player.PlayFileName().size(), size_t(255));
    m_toasts.clear();
    player.SetPlayFileName("/tmp/" + std::string(251, 'b'));
    QCOMPARE(player.PlayFileName().size(), size_t(255));
    QCOMPARE(m_toasts, QStringList{"The file path is too long."});

    auto accepts = [&](const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::IgnoreAction);
        enter.ignore();
        QCoreApplication::sendEvent(&player, &enter);
        return enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
    };
    QVERIFY(accepts({QUrl::fromLocalFile("/v/a.mp4")}));
    QVERIFY(!accepts({QUrl::fromLocalFile("/v/a.MP4")}));
    QVERIFY(!accepts({QUrl::fromLocalFile("/v/a.avi")}));
    QVERIFY(!accepts({QUrl::fromLocalFile("/v/a.mp4"), QUrl::fromLocalFile("/v/b.mp4")}));

    // A dropped path that is refused leaves the window stopped: the file held before is not
    // started in its place.
    CBasePlayWnd holder(nullptr, true);
    holder.SetPlayFileNameQStr(m_clip);
    m_toasts.clear();
    QMimeData tooLong;
    tooLong.setUrls({QUrl::fromLocalFile("/tmp/" + QString(251, 'c') + ".mp4")});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &tooLong, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&holder, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(m_toasts, QStringList{"The file path is too long."});
    QCoreApplication::processEvents(); // a start would be under way by now
    QVERIFY(!holder.Engine().IsPlaying());
    QCOMPARE(holder.PlayFileName(), m_clip.toStdString());

    QCOMPARE(CBasePlayWnd::SpeedText(-3), QString("X1/8"));
    QCOMPARE(CBasePlayWnd::SpeedText(2), QString("X4"));
}

void PlaybackTourTest::downloadDialogShot()
{
    CPlayBackWidgetPrivate state;
    state.SetPlaybackRemote(0, new Dizid::CPlaybackRemote);
    std::vector<std::unique_ptr<Dizid::CDVRContinuousFile>> files;
    for (int i = 0; i < 8; ++i)
        files.push_back(std::make_unique<Dizid::CDVRContinuousFile>(
            "ch01_" + std::to_string(i), 60000000u + 731u * i, At(9 + i, 0), At(9 + i, 59), 0, false));
    for (const auto& file : files)
        state.m_mapRecordFiles[0].push_back(file.get());
    CPlaybackDownLoad dialog(&state, 0);
    dialog.SetDownLoadTitle("Lobby Door");
    dialog.InitDownloadFiles();
    QStandardItemModel* model = dialog.FileModel();
    QCOMPARE(model->rowCount(), 8);
    for (int row : {0, 1, 2})
        model->item(row, 0)->setCheckState(Qt::Checked);
    model->item(0, 4)->setText(tr("Download Completed"));
    model->item(1, 4)->setText(tr("Downloading"));
    Save(dialog, "download-dialog");
}

void PlaybackTourTest::tagListShot()
{
    CPlayBackWidgetPrivate state;
    Dizid::CDVRLabelFile door("Front door opened", "1", At(10, 12)), van("Delivery van", "2", At(11, 40)),
        visitor("Visitor at reception", "3", At(14, 5));
    state.m_mapTagFiles[0] = {&door, &van, &visitor};
    CPlaybackEditTag list(&state, 0);
    list.SetTitle("Lobby Door");
    Save(list, "tag-list");
    CPlaybackTagToolBar bar;
    Save(bar, "tag-toolbar");
}

void PlaybackTourTest::picturePlayerShot()
{
    const std::string picture = m_dir / "0003_ch01_20261213101500.jpg";
    const auto made = DizidTest::RunTool({"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                          "testsrc2=size=704x576:duration=1", "-frames:v", "1", picture});
    QVERIFY2(made.exitCode == 0, made.output.c_str());
    CPicturePlayWnd player;
    player.show();
    player.ShowImage(picture);
    QVERIFY(!player.Picture().isNull());
    Save(player, "picture-player");
}

// A recording of the simulator's device, as a device record-file search lists it, played by the
// device record-file player.
void PlaybackTourTest::remotePlayerPlaysADeviceFile()
{
    Dizid::Test::CDevSimProcess sim(DIZID_PLAYBACK_SITE);
    std::string error;
    QVERIFY2(sim.Start(&error), error.c_str());
    QVERIFY(DEZ_Init());
    const auto& endpoint = sim.Device("dvr1");
    const int login = DizidTest::OffUiThread(
        [&]
        { return DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "admin", "dvr1-admin", nullptr); });
    QVERIFY(login >= 0);
    const long now = static_cast<long>(std::time(nullptr));
    Dizid::CRemoteFindFile search;
    std::vector<Dizid::CPlaybackFile*> found;
    QVERIFY(DizidTest::OffUiThread(
        [&]
        {
            return search.FindRocordFiles(found, login, 1, {}, false, now - 1800, now - 300, DEZ_RECTYPE_ALL,
                                          Dizid::LockedType::All, "");
        }));
    QVERIFY(!found.empty());
    DEZ_FINDDATA_V30 record{};
    std::memcpy(record.fileName, found.front()->m_strFileName.data(),
                std::min(found.front()->m_strFileName.size(), sizeof record.fileName));
    record.start = Dizid::ToDezTime(found.front()->m_tBeginTime);
    record.stop = Dizid::ToDezTime(found.front()->m_tEndTime);
    record.fileSize = found.front()->m_dwFileSize;
    const int duration = static_cast<int>(found.front()->m_tEndTime - found.front()->m_tBeginTime);
    {
        CRemotePlayWnd player;
        DEZ_FINDDATA_V30 reversed = record;
        reversed.stop = reversed.start;
        QVERIFY(!player.SetPlaybackFile(reversed));
        QVERIFY(player.SetParams(login, "", 0xFFFFFFFFu, 0xFFFFFFFFu, 1));
        QVERIFY(player.SetPlaybackFile(record));
        QCOMPARE(player.Duration(), duration);
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        player.OnStartPlay();
        QTRY_VERIFY_WITH_TIMEOUT(player.IsPlaying(), 10000);
        QVERIFY(!player.SetParams(login, "", 0xFFFFFFFFu, 0xFFFFFFFFu, 1)); // refused while playing
        QCOMPARE(player.StateText(),
                 QString("00:00:00/") + QTime(0, 0).addSecs(duration).toString("hh:mm:ss"));
        QTRY_VERIFY_WITH_TIMEOUT(player.StateText().left(8) != "00:00:00", 10000);
        player.Button("m_pBtnFast")->click();
        QTRY_COMPARE(player.SpeedLabelText(), QString("X2"));
        Save(player, "device-file-player");
        player.Button("m_pBtnStop")->click();
        QTRY_COMPARE(player.StateText(), QString("00:00:00/00:00:00"));
        QVERIFY(!player.IsPlaying());
    }
    // A name filling the whole field without a closing zero is read to its 100 bytes.
    {
        CRemotePlayWnd player;
        std::memset(record.fileName, 'a', sizeof record.fileName);
        QVERIFY(player.SetParams(login, "", 0xFFFFFFFFu, 0xFFFFFFFFu, 1));
        QVERIFY(player.SetPlaybackFile(record));
    }
    DizidTest::OffUiThread([login] { DEZ_Logout_V30(login); });
    DEZ_Cleanup();
}

DIZID_QTEST_MAIN(PlaybackTourTest)
#include "PlaybackTourTest.moc"
