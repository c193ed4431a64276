// The snapshot and clip browsers on a live-view page: listing from the catalogue, removal with a
// file that will not go, save as into a folder, the back-up right per camera, the mail limit.
#include "../BusinessRelated/BusinessFixture.h"

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "platform/MailOut/MailOut.h"
#include "platform/MailOut/SmtpTestServer.h"
#include "support/DialogDriver.h"
#include "support/ScreenshotCheck.h"
#include "support/TempDir.h"
#include "ui/DizidApplication/PageHooks.h"
#include "ui/MainView/LiveViewHooks.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/MainView/browser/CopyFileThread.h"
#include "ui/MainView/browser/DisplayPlayBackVideo.h"
#include "ui/devicetools/SnapShotDialog.h"
#include "ui/models/ItemRoles.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/models/views/MainviewGroupView.h"
#include "ui/pictures/PicLabel.h"
#include "ui/pictures/PicLabelList.h"
#include "ui/users/logs/LogMediaHooks.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/dialogs/message/SnapshotInfoWnd.h"
#include "ui/widgets/views/combo/PathComboBox.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace
{
void Confirm(QWidget* dialog)
{
    static_cast<QDialog*>(dialog)->accept();
}

// A picture of a camera's view with its name on it.
void DrawPicture(const QString& path, const QString& caption, QColor colour)
{
    QImage image(352, 288, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(28);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, caption);
    painter.end();
    ASSERT_TRUE(image.save(path));
}

// Some seconds ago, but not before today's midnight: the browsers list today's files, so a run
// just after midnight must not stamp its files into yesterday.
time_t EarlierToday(int seconds)
{
    const qint64 midnight = QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();
    return static_cast<time_t>(std::max<qint64>(QDateTime::currentSecsSinceEpoch() - seconds, midnight));
}
} // namespace

class LiveViewBrowser : public DizidTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        auto* config = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
        config->SetCaptureFile(m_media.Path() + "/capture/");
        config->SetVideoFile(m_media.Path() + "/video/");
        QDir().mkpath(QString::fromStdString(m_media.Path() + "/capture"));
        QDir().mkpath(QString::fromStdString(m_media.Path() + "/video"));
        m_registry = std::make_unique<CModelManager>();
        m_container = std::make_unique<CMainViewContainer>(m_registry->GetMainviewGroupModel());
        m_page = static_cast<CMainViewMulit*>(m_container->OpenMainView(2));
        m_page->resize(1200, 760);
        m_page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page));
    }
    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone(); // mail senders end before the core does
        MailOut_SetCAFile(nullptr);
        m_container.reset();
        m_registry.reset();
        CBusinessTest::TearDown();
    }

    Dizid::tagSnapshotFileData AddPicture(const Dizid::CHandle<Dizid::CStream>& camera,
                                          const std::string& name, QColor colour)
    {
        const std::string path = m_media.Path() + "/capture/" + name;
        DrawPicture(QString::fromStdString(path), QString::fromStdString(camera->GetName()), colour);
        return Dizid::CSingleton<Dizid::CFileMgr>::Instance()->AddSnapshotFile(
            camera->GetChannelLSH(), camera->GetLSH(), EarlierToday(60), name, path,
            static_cast<uint32_t>(std::filesystem::file_size(path)));
    }
    // Selects the group's "SnapShots" (or "Local Clips") row in the page's tree.
    void OpenMediaRow(int kind)
    {
        CMainviewGroupModel* model = m_registry->GetMainviewGroupModel();
        const QModelIndex group = model->GetGroupIndex(m_hall);
        for (int row = 0; row < model->rowCount(group); ++row)
        {
            const QModelIndex child = model->index(row, 0, group);
            if (child.data(qDizid::RoleItemType).toInt() == kind)
                m_page->Tree()->setCurrentIndex(child);
        }
    }
    QList<CPicLabel*> Thumbnails(CDisplayPicture* browser) const
    {
        QList<CPicLabel*> labels;
        browser->PicList()->GetPicLabels(&labels);
        return labels;
    }
    void SelectAll(CDisplayPicture* browser) { browser->PicList()->SelectAllPics(); }

    DizidTest::CTempDir m_media;
    std::unique_ptr<CModelManager> m_registry;
    std::unique_ptr<CMainViewContainer> m_container;
    CMainViewMulit* m_page = nullptr;
};

// The "SnapShots" row lists the group's pictures; a removal that fails for one file drops the
// others and keeps that one listed, with its catalogue row.
TEST_F(LiveViewBrowser, SnapshotsListedAndRemoved)
{
    Grant("op", {{Dizid::tagPermissionData::PermissionTypes(13), {m_door->GetLSH(), m_gate->GetLSH()}}});
    LoginAs("op");
    AddPicture(m_door, "door-1.jpg", QColor(40, 90, 150));
    AddPicture(m_gate, "gate-1.jpg", QColor(150, 90, 40));
    // A folder named like the picture: its file cannot be deleted.
    const Dizid::tagSnapshotFileData stuck = AddPicture(m_yard, "yard-1.jpg", QColor(60, 140, 60));
    OpenMediaRow(qDizid::ItemSnapShots);
    CDisplayPicture* browser = m_page->SnapshotBrowser();
    ASSERT_TRUE(browser->isVisible());
    EXPECT_EQ(m_page->GetBottomState(), CMainViewMulit::StateFileView);
    EXPECT_TRUE(m_page->ToolButton("m_pBtnSave")->isVisible());
    EXPECT_FALSE(m_page->ToolButton("m_pBtnCutMore")->isVisible());
    ASSERT_EQ(Thumbnails(browser).size(), 3);
    EXPECT_TRUE(Thumbnails(browser)[0]->toolTip().startsWith("Name: door-1.jpg\nPath: "));
    // The pictures load in the background: photographed once each shows its own, with the
    // filter's times whole.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            const QList<CPicLabel*> labels = Thumbnails(browser);
            return std::none_of(labels.begin(), labels.end(),
                                [](CPicLabel* l) { return l->IsLoadingPicture(); });
        },
        10000));
    QDir().mkpath(QStringLiteral(DIZID_SCREENSHOT_DIR));
    const QImage shot = m_page->grab().toImage();
    EXPECT_TRUE(shot.save(QStringLiteral(DIZID_SCREENSHOT_DIR "/liveview-snapshot-browser.png")));
    for (const QColor& picture : {QColor(40, 90, 150), QColor(150, 90, 40), QColor(60, 140, 60)})
        EXPECT_GT(DizidTest::PixelsOfColour(shot, picture), 1000) << picture.name().toStdString();
    const QStringList cuts = qDizid::CutTexts(m_page);
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(" ; ").toStdString();
    std::filesystem::remove(m_media.Path() + "/capture/yard-1.jpg");
    std::filesystem::create_directories(m_media.Path() + "/capture/yard-1.jpg/inner");

    SelectAll(browser);
    const auto confirmed = DizidTest::OnDialog<QWidget>(Confirm);
    EXPECT_FALSE(browser->RemovePicture());
    EXPECT_TRUE(confirmed.Answered());
    ASSERT_EQ(Thumbnails(browser).size(), 1);
    EXPECT_TRUE(Thumbnails(browser)[0]->toolTip().contains("yard-1.jpg"));
    Dizid::tagSnapshotFileData row;
    EXPECT_TRUE(Dizid::CSingleton<Dizid::CFileMgr>::Instance()->FindSnapshotFileByLSH(row, stuck.LSH));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_toasts.filter("Remove file failed!").isEmpty(); }, 10000));
    EXPECT_FALSE(std::filesystem::exists(m_media.Path() + "/capture/door-1.jpg"));
}

// The browsers and their tool bar are made when first needed: the bar's keys reached before
// act on the clip browser and ask for a clip; the "SnapShots" row then shows its browser with the
// bar, and a camera row puts the windows and their tool bar back.
TEST_F(LiveViewBrowser, FileBarBeforeAndAfterTheBrowsersAreMade)
{
    EXPECT_EQ(m_page->ToolButton("m_pBtnSave"), nullptr);
    m_page->OnSaveBtnClicked();
    m_page->OnRemoveBtnClicked();
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return m_toasts.filter("Please choose a clip.").size() == 2; }, 5000))
        << m_toasts.join("\n").toStdString();

    OpenMediaRow(qDizid::ItemSnapShots);
    ASSERT_NE(m_page->ToolButton("m_pBtnSave"), nullptr);
    EXPECT_TRUE(m_page->SnapshotBrowser()->isVisible());
    EXPECT_TRUE(m_page->ToolButton("m_pBtnSave")->isVisible());
    EXPECT_EQ(m_page->ShownBrowser(), m_page->SnapshotBrowser());

    m_page->Tree()->setCurrentIndex(m_registry->GetMainviewGroupModel()->GetStreamIndex(m_door));
    EXPECT_FALSE(m_page->SnapshotBrowser()->isVisible());
    EXPECT_FALSE(m_page->ToolButton("m_pBtnSave")->isVisible());
    EXPECT_TRUE(m_page->ToolButton("m_pBtnCutMore")->isVisible());
    EXPECT_NE(m_page->GetBottomState(), CMainViewMulit::StateFileView);
}

// A double click on a clip asks the program's player for it with the catalogue's path and the
// camera's keys; a program without a player says that the clip cannot be played.
TEST_F(LiveViewBrowser, ClipOpensInTheInstalledPlayer)
{
    const std::string path = m_media.Path() + "/video/door-1.mp4";
    DrawPicture(QString::fromStdString(m_media.Path() + "/video/door-1.jpg"), "door", QColor(40, 90, 150));
    std::ofstream(path) << "clip";
    const time_t begin = EarlierToday(120);
    Dizid::CSingleton<Dizid::CFileMgr>::Instance()->AddClipFile(
        m_door->GetChannelLSH(), m_door->GetLSH(), Dizid::tagClipFileData::FileTypes(0), begin + 60,
        "door-1.mp4", "", path, begin, begin + 60, 4);
    OpenMediaRow(qDizid::ItemLocalClips);
    CDisplayPicture* browser = m_page->ClipBrowser();
    ASSERT_TRUE(browser->isVisible());
    ASSERT_EQ(Thumbnails(browser).size(), 1);

    std::vector<qDizid::tagLocalClip> asked;
    qDizid::CLiveViewHooks::PlayClip = [&asked](const qDizid::tagLocalClip& clip, QWidget*)
    {
        asked.push_back(clip);
        return true;
    };
    QTest::mouseDClick(Thumbnails(browser)[0], Qt::LeftButton);
    qDizid::CLiveViewHooks::PlayClip = nullptr;
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].path.toStdString(), path);
    EXPECT_EQ(asked[0].streamLSH, int(m_door->GetLSH()));
    EXPECT_EQ(asked[0].groupLSH, int(m_hall->GetLSH()));
    EXPECT_EQ(asked[0].deviceLSH, int(m_device->GetLSH()));

    QTest::mouseDClick(Thumbnails(browser)[0], Qt::LeftButton);
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return !m_toasts.filter("the clip cannot be played").isEmpty(); }, 10000))
        << m_toasts.join("\n").toStdString();
}

// Each thumbnail shows its picture (a clip's as the catalogue names it, which may differ from the
// clip's own name) and carries the time it was taken and its camera on its face.
TEST_F(LiveViewBrowser, ThumbnailsShowTheirPictureTimeAndCamera)
{
    const Dizid::tagSnapshotFileData snapshot = AddPicture(m_door, "door-1.jpg", QColor(40, 90, 150));
    const std::string clip = m_media.Path() + "/video/door-2.mp4";
    std::ofstream(clip) << "clip";
    // The clip's own stem was taken by an older picture when its recording ended.
    DrawPicture(QString::fromStdString(m_media.Path() + "/video/door-2.jpg"), "older", Qt::darkRed);
    DrawPicture(QString::fromStdString(m_media.Path() + "/video/door-2_1.jpg"), "door", Qt::darkGreen);
    const time_t begin = EarlierToday(120);
    Dizid::CSingleton<Dizid::CFileMgr>::Instance()->AddClipFile(
        m_gate->GetChannelLSH(), m_gate->GetLSH(), Dizid::tagClipFileData::FileTypes(0), begin + 60,
        "door-2.mp4", "door-2_1.jpg", clip, begin, begin + 60, 4);
    auto caption = [](time_t when, const Dizid::CHandle<Dizid::CStream>& camera)
    {
        return (QDateTime::fromSecsSinceEpoch(when).toString("hh:mm:ss") + "  " +
                QString::fromStdString(camera->GetName()))
            .toStdString();
    };

    OpenMediaRow(qDizid::ItemSnapShots);
    ASSERT_EQ(Thumbnails(m_page->SnapshotBrowser()).size(), 1);
    CPicLabel* picture = Thumbnails(m_page->SnapshotBrowser())[0];
    EXPECT_EQ(picture->Caption().toStdString(), caption(snapshot.CreateTime, m_door));
    EXPECT_TRUE(picture->toolTip().startsWith("Name: door-1.jpg")) << picture->toolTip().toStdString();
    EXPECT_TRUE(picture->GetPicPath().endsWith("/capture/door-1.jpg")) << picture->GetPicPath().toStdString();

    OpenMediaRow(qDizid::ItemLocalClips);
    ASSERT_EQ(Thumbnails(m_page->ClipBrowser()).size(), 1);
    CPicLabel* thumbnail = Thumbnails(m_page->ClipBrowser())[0];
    EXPECT_EQ(thumbnail->Caption().toStdString(), caption(begin + 60, m_gate));
    EXPECT_TRUE(thumbnail->GetPicPath().endsWith("/video/door-2_1.jpg"))
        << thumbnail->GetPicPath().toStdString();
    // Laid out again (as a resize does), the captions stay.
    m_page->ClipBrowser()->PicList()->RefreshCurrentPage();
    ASSERT_EQ(Thumbnails(m_page->ClipBrowser()).size(), 1);
    EXPECT_EQ(Thumbnails(m_page->ClipBrowser())[0]->Caption().toStdString(), caption(begin + 60, m_gate));
}

// Save as copies the selected pictures into a folder; a camera without the back-up right on any
// selected picture refuses the whole save.
TEST_F(LiveViewBrowser, SaveAsNeedsTheRightOnEveryCamera)
{
    Grant("op", {{Dizid::tagPermissionData::PermissionTypes(13), {m_door->GetLSH()}}});
    LoginAs("op");
    AddPicture(m_door, "door-1.jpg", Qt::darkBlue);
    AddPicture(m_gate, "gate-1.jpg", Qt::darkRed);
    OpenMediaRow(qDizid::ItemSnapShots);
    CDisplayPicture* browser = m_page->SnapshotBrowser();
    ASSERT_EQ(Thumbnails(browser).size(), 2);
    SelectAll(browser);
    EXPECT_FALSE(browser->SaveAs());
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return !m_toasts.filter("No backup capture file privilege.").isEmpty(); }, 10000));

    DizidTest::CTempDir target;
    Thumbnails(browser)[1]->SetSelected(false);
    Thumbnails(browser)[0]->SetSelected(true);
    // One picture: the file dialog proposes its own path; a name without suffix gets ".jpg".
    const auto saved = DizidTest::OnDialog<QWidget>(
        [&target](QWidget* modal)
        {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->selectedFiles().value(0).endsWith("door-1.jpg"));
            dialog->selectFile(QString::fromStdString(target.Path() + "/copy"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
    EXPECT_TRUE(browser->SaveAs());
    EXPECT_TRUE(saved.Answered());
    EXPECT_TRUE(std::filesystem::exists(target.Path() + "/copy.jpg"));
    EXPECT_EQ(std::filesystem::file_size(target.Path() + "/copy.jpg"),
              std::filesystem::file_size(m_media.Path() + "/capture/door-1.jpg"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_toasts.filter("Save as successed.").isEmpty(); }, 10000));
}

// The page's e-mail button: unconfigured e-mail asks first; configured, the selected pictures
// reach the SMTP server on loopback as attachments.
TEST_F(LiveViewBrowser, EmailOfTheSelectedPictures)
{
    Grant("op", {{Dizid::tagPermissionData::PermissionTypes(13), {m_door->GetLSH()}},
                 {Dizid::tagPermissionData::PermissionTypes(200), {}}});
    LoginAs("op");
    AddPicture(m_door, "door-1.jpg", Qt::darkBlue);
    OpenMediaRow(qDizid::ItemSnapShots);
    CDisplayPicture* browser = m_page->SnapshotBrowser();
    ASSERT_EQ(Thumbnails(browser).size(), 1);
    SelectAll(browser);

    const auto offered = DizidTest::OnDialog<QWidget>(
        [](QWidget* modal)
        {
            static_cast<QDialog*>(modal)->reject(); // "Do you want to configure email?": no
        });
    QTest::mouseClick(m_page->ToolButton("m_pBtnSendEmail"), Qt::LeftButton);
    EXPECT_TRUE(offered.Answered());

    DizidTest::CSmtpTestServer server("starttls");
    ASSERT_NE(server.Port(), 0) << server.Failure();
    Dizid::CEmailCfg* account = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetEmailCfg();
    account->SetSMTPAddr("127.0.0.1");
    account->SetSMTPPort(server.Port());
    account->SetSMTPUserName("sender-account");
    account->SetSMTPPwd("s3cret-pass");
    account->SetEmailFrom("from@example.test");
    account->SetEmailTo("to@example.test");
    account->SetSSL(false);
    MailOut_SetCAFile(server.CaFile().c_str());
    QTest::mouseClick(m_page->ToolButton("m_pBtnSendEmail"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&server] { return server.HasMessage(0); }, 15000));
    EXPECT_EQ(server.Received(0, "subject"), "Snapshot");
    EXPECT_EQ(server.Received(0, "attachment-0").size(),
              std::filesystem::file_size(m_media.Path() + "/capture/door-1.jpg"));
}

// The copy worker reports every file not copied, a missing source or a stop request.
TEST(LiveViewCopy, FailedAndStoppedFilesAreListed)
{
    DizidTest::CTempDir dir;
    const QString folder = QString::fromStdString(dir.Path());
    QFile a(folder + "/a.jpg");
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("picture");
    a.close();
    CCopyFileThread copier;
    QStringList failed;
    EXPECT_FALSE(copier.CopyAllFiles({folder + "/a.jpg", folder + "/gone.jpg"},
                                     {folder + "/b.jpg", folder + "/c.jpg"}, failed, true));
    EXPECT_EQ(failed, QStringList{folder + "/gone.jpg"});
    EXPECT_TRUE(QFile::exists(folder + "/b.jpg"));
    EXPECT_FALSE(copier.CopyAllFiles({folder + "/a.jpg"}, {}, failed, true));
    EXPECT_TRUE(failed.isEmpty());
    copier.OnStopCopyFileThread();
    EXPECT_FALSE(copier.CopyAllFiles({folder + "/a.jpg", folder + "/b.jpg"},
                                     {folder + "/d.jpg", folder + "/e.jpg"}, failed, true));
    EXPECT_EQ(failed.size(), 2);
    EXPECT_EQ(CDisplayPicture::GetFailedFileInfo({"/x/one.jpg", "/y/two.jpg"}), "Files:\none.jpg\ntwo.jpg");
}

// A clip's picture is the ".jpg" beside its ".mp4": only the suffix changes.
TEST(LiveViewCopy, ClipThumbnailChangesOnlyTheSuffix)
{
    EXPECT_EQ(CDisplayPlayBackVideo::ThumbnailPath("/v/cam.mp4"), "/v/cam.jpg");
    EXPECT_EQ(CDisplayPlayBackVideo::ThumbnailPath("/v/a.mp4.dir/cam.mp4"), "/v/a.mp4.dir/cam.jpg");
    EXPECT_EQ(CDisplayPlayBackVideo::ThumbnailPath("/v/cam.avi"), "/v/cam.avi");
}

// The program's own hook: a saved snapshot's notice opens the picture viewer on a double click,
// over the window it was raised for.
TEST(ProgramHooks, SnapshotNoticeOpensThePictureViewer)
{
    InstallPageHooks();
    DizidTest::CTempDir dir;
    const QString picture = QString::fromStdString(dir.Path()) + "/shot.png";
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));
    QWidget owner;
    owner.show();
    CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(picture, &owner);
    CSnapshotInfoWnd* notice = CSnapshotInfoWnd::SharedInstance();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->isVisible());
    QTest::mouseDClick(notice, Qt::LeftButton);
    auto* viewer = owner.findChild<SnapShotDialog*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->PathField()->currentText(), picture);
    EXPECT_FALSE(notice->isVisible());
    CSnapshotInfoWnd::SetViewerOpener(nullptr);
    CLogMediaHooks::PlayClip = nullptr;
    CLogMediaHooks::ShowSnapshot = nullptr;
    qDizid::CLiveViewHooks::PlayClip = nullptr;
}
