// The picture export: its paths and texts, the dialog over a fake device, and (as an
// integration test) the simulator's pictures written to disk.
#include "DialogHelpers.h"

#include "ui/encoderconfig/storage/ExportPicture.h"
#include "ui/encoderconfig/storage/PictureExportPaths.h"
#include "ui/widgets/views/combo/PathComboBox.h"

#include "support/DevSimTestSuite.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/UiThreadWatch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace
{
using DizidTest::PumpUntil;
namespace Export = qDizid::PictureExport;

TEST(PictureExportPaths, SizeTexts)
{
    const struct
    {
        int64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 B"},           {1023, "1023 B"},           {1024, "1 KB"},          {1048575, "1024 KB"},
        {1048576, "1.00 MB"}, {1073741823, "1024.00 MB"}, {1073741824, "1.00 GB"}, {5368709120LL, "5.00 GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Export::SizeText(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(Export::Percent(45, 100), 45);
    EXPECT_EQ(Export::Percent(999, 1000), 99);
    EXPECT_EQ(Export::Percent(5, 0), 0);
    EXPECT_EQ(Export::Percent(3000000000LL, 6000000000LL), 50);
}

// Device parts never leave the chosen folder: separators, "..", control characters go.
TEST(PictureExportPaths, DevicePartsStayInsideTheFolder)
{
    const struct
    {
        const char* text;
        const char* safe;
    } cases[] = {
        {"P0001_20260101", "P0001_20260101"},
        {"../x/y", "___x_y"},
        {"..", "__"},
        {"a\\b", "a_b"},
        {"ca\nme\x01ra", "ca_me_ra"},
        {"", "_"},
        {"Camera 01", "Camera 01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Export::SafePart(QString::fromUtf8(c.text)), c.safe) << c.text;

    const QDateTime taken(QDate(2026, 3, 9), QTime(23, 59, 1), Qt::LocalTime);
    const auto target = Export::Target("/tmp/out/", Export::SubFolder("10.0.0.5", "Camera 01"),
                                       taken.toSecsSinceEpoch(), "../x/y");
    EXPECT_EQ(target.folder, "/tmp/out/20260309/10.0.0.5_Camera 01/");
    EXPECT_EQ(target.file, "/tmp/out/20260309/10.0.0.5_Camera 01/___x_y.jpg");
    EXPECT_EQ(target.shown, ".../20260309/10.0.0.5_Camera 01/___x_y.jpg");
    EXPECT_EQ(Export::Target("/o/", "d_c/", -1, "n").file, "/o/00000000/d_c/n.jpg");
}

// A device whose pictures are their names repeated to their listed size; names in failing are
// refused.  A gate, when closed, holds every fetch until it opens; it closes by itself once the
// fetch numbered holdAfter has been answered.
struct tagFakePictures
{
    std::mutex mutex;
    std::vector<std::string> failing;
    std::vector<std::string> asked;
    std::atomic<bool> held{false};
    std::atomic<size_t> holdAfter{0};

    CExportPicThread::PictureFetch Fetch()
    {
        return [this](int, const std::string& name, uint64_t size, QByteArray& bytes)
        {
            while (held.load())
                QThread::msleep(5);
            std::lock_guard<std::mutex> lock(mutex);
            asked.push_back(name);
            if (asked.size() == holdAfter.load())
                held = true;
            if (std::find(failing.begin(), failing.end(), name) != failing.end())
                return false;
            bytes = QByteArray::fromStdString(name).repeated(
                static_cast<int>(size / std::max<size_t>(name.size(), 1)));
            return true;
        };
    }
};

class ExportPictureTest : public ::testing::Test
{
protected:
    std::unique_ptr<CExportPicture> Open(const std::vector<Dizid::CPictureFile>& pictures)
    {
        int64_t total = 0;
        for (const auto& picture : pictures)
            total += picture.m_dwFileSize;
        auto dialog = std::make_unique<CExportPicture>(pictures, total, 4, "10.0.0.5", "Camera 01", nullptr,
                                                       m_device.Fetch());
        dialog->show();
        return dialog;
    }

    void Choose(CExportPicture& dialog, const QString& path)
    {
        auto* box = dialog.findChild<CPathComboBox*>("m_pFilePath");
        box->clear();
        box->addItem(path);
        box->setCurrentIndex(0);
    }

    bool Finished(int exported, int failed)
    {
        const QString text =
            QString("Export pictures successful:(%1), failed:(%2)").arg(exported).arg(failed);
        return PumpUntil([&] { return !FinishToast(text).isNull(); }, std::chrono::seconds(10));
    }

    // The finishing toast that starts with counts (a refusal may follow), null when none came.
    QString FinishToast(const QString& counts) const
    {
        for (const QString& toast : m_notices.toasts)
        {
            if (toast.startsWith(counts))
                return toast;
        }
        return QString();
    }

    static Dizid::CPictureFile Picture(const char* name, long time, unsigned int size)
    {
        return Dizid::CPictureFile(name, time, size, 255, "");
    }

    QTemporaryDir m_folder;
    tagFakePictures m_device;
    DizidTest::CNoticeRecorder m_notices;
};

// Each picture under its day and device/channel folder, "../x/y" inside; a refused picture
// counts as failed and the rest go on; the progress shows the last file; a second run replaces.
TEST_F(ExportPictureTest, PicturesLandInTheirFoldersAndFailuresAreCounted)
{
    const long day = QDateTime(QDate(2026, 5, 4), QTime(8, 0), Qt::LocalTime).toSecsSinceEpoch();
    m_device.failing = {"gone"};
    auto dialog = Open({Picture("first", day, 500), Picture("../x/y", day, 120), Picture("gone", day, 100),
                        Picture("early", -5, 280)});
    EXPECT_EQ(dialog->findChild<QLabel*>("m_pAllFileLabel")->text(), "1000 B");
    EXPECT_FALSE(dialog->findChild<QLabel*>("m_plabel")->isVisible());
    Choose(*dialog, m_folder.path());
    QTest::mouseClick(dialog->findChild<QPushButton*>("m_pStartBtn"), Qt::LeftButton);
    ASSERT_TRUE(Finished(3, 1));
    EXPECT_TRUE(dialog->findChild<QPushButton*>("m_pStartBtn")->isEnabled());
    EXPECT_EQ(dialog->findChild<QProgressBar*>("m_pprogressBar_Export")->value(), 100);
    EXPECT_EQ(dialog->findChild<QLabel*>("m_plabelProcess")->text(), "Progress (100%):");
    EXPECT_EQ(dialog->findChild<QLabel*>("m_plabelFile")->toolTip(),
              ".../00000000/10.0.0.5_Camera 01/early.jpg");

    const QString folder = m_folder.path() + "/20260504/10.0.0.5_Camera 01/";
    QFile first(folder + "first.jpg");
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), QByteArray("first").repeated(100));
    EXPECT_TRUE(QFileInfo::exists(folder + "___x_y.jpg"));
    EXPECT_FALSE(QFileInfo::exists(folder + "gone.jpg"));
    EXPECT_TRUE(QFileInfo::exists(m_folder.path() + "/00000000/10.0.0.5_Camera 01/early.jpg"));
    QDir top(m_folder.path());
    EXPECT_EQ(top.entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"00000000", "20260504"}));

    m_notices.toasts.clear();
    m_device.failing.clear();
    QTest::mouseClick(dialog->findChild<QPushButton*>("m_pStartBtn"), Qt::LeftButton);
    ASSERT_TRUE(Finished(4, 0));
    EXPECT_EQ(QFileInfo(folder + "first.jpg").size(), 500);
}

// Only a regular file is written: a FIFO at a picture's name (which would hold the export), a
// device and a link (which would write elsewhere) each fail that picture, the rest go on, and the
// toast says why.
TEST_F(ExportPictureTest, OnlyRegularFilesAreWritten)
{
    const long day = QDateTime(QDate(2026, 5, 4), QTime(8, 0), Qt::LocalTime).toSecsSinceEpoch();
    const QString folder = m_folder.path() + "/20260504/10.0.0.5_Camera 01/";
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string place = folder.toStdString();
    ASSERT_EQ(::mkfifo((place + "fifo.jpg").c_str(), 0600), 0);
    // A reader waits, so that a plain open would write into the FIFO instead of hanging the test.
    const int reader = ::open((place + "fifo.jpg").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const bool device = ::mknod((place + "device.jpg").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    {
        QFile victim(m_folder.path() + "/victim");
        ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
        victim.write("kept");
    }
    ASSERT_EQ(::symlink((m_folder.path() + "/victim").toStdString().c_str(), (place + "link.jpg").c_str()),
              0);

    std::vector<Dizid::CPictureFile> pictures{Picture("fifo", day, 100), Picture("link", day, 100),
                                              Picture("fine", day, 100)};
    if (device)
        pictures.push_back(Picture("device", day, 100));
    auto dialog = Open(pictures);
    Choose(*dialog, m_folder.path());
    QTest::mouseClick(dialog->findChild<QPushButton*>("m_pStartBtn"), Qt::LeftButton);
    const int refused = device ? 3 : 2;
    ASSERT_TRUE(Finished(1, refused));
    EXPECT_TRUE(FinishToast(QString("Export pictures successful:(1), failed:(%1)").arg(refused))
                    .contains(" is a FIFO (a named pipe), not a regular file"));
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0) << "the FIFO got bytes";
    ::close(reader);
    QFile victim(m_folder.path() + "/victim");
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("kept"));
    EXPECT_EQ(QFileInfo(folder + "fine.jpg").size(), 100);
}

// An empty path starts nothing; no picture at all finishes at once with 0 and 0; a folder that
// cannot be written fails every picture and the program goes on.
TEST_F(ExportPictureTest, EmptyPathNoPicturesAndAReadOnlyFolder)
{
    auto empty = Open({});
    EXPECT_EQ(empty->findChild<QLabel*>("m_pAllFileLabel")->text(), "0 B");
    QTest::mouseClick(empty->findChild<QPushButton*>("m_pStartBtn"), Qt::LeftButton);
    EXPECT_FALSE(empty->IsExporting());
    EXPECT_TRUE(empty->findChild<QPushButton*>("m_pStartBtn")->isEnabled());
    Choose(*empty, m_folder.path());
    QTest::mouseClick(empty->findChild<QPushButton*>("m_pStartBtn"), Qt::LeftButton);
    ASSERT_TRUE(Finished(0, 0));

    // A file where the folder should be: nothing can be written below it, whoever runs the test.
    const QString blocked = m_folder.path() + "/blocked";
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    auto dialog = Open({Picture("a", 0, 10), Picture("b", 0, 10)});
    Choose(*dialog, blocked);
    QTest::mouseClick(dialog->findChild<QPushButton*>("m_pStartBtn"), Qt::LeftButton);
    EXPECT_TRUE(Finished(0, 2));
    EXPECT_TRUE(dialog->findChild<QPushButton*>("m_pStartBtn")->isEnabled());
}

// Stop waits for the picture in hand and the counts cover only what was handled; Confirm during
// an export waits as well and accepts.
TEST_F(ExportPictureTest, StopAndConfirmWaitForThePictureInHand)
{
    std::vector<Dizid::CPictureFile> pictures;
    for (int i = 0; i < 50; ++i)
        pictures.push_back(Picture(("p" + std::to_string(i)).c_str(), 0, 40));
    auto dialog = Open(pictures);
    Choose(*dialog, m_folder.path());
    m_device.held = true;
    QTest::mouseClick(dialog->findChild<QPushButton*>("m_pStartBtn"), Qt::LeftButton);
    ASSERT_TRUE(dialog->IsExporting());
    m_device.holdAfter = 1; // the device answers one picture, then holds the next
    m_device.held = false;
    ASSERT_TRUE(
        PumpUntil([&] { return dialog->findChild<QProgressBar*>("m_pprogressBar_Export")->value() > 0; }));
    // The UI thread waits in Stop: the device is let go from another thread.
    std::thread release(
        [&]
        {
            QThread::msleep(50);
            m_device.held = false;
        });
    QTest::mouseClick(dialog->findChild<QPushButton*>("m_pStopBtn"), Qt::LeftButton);
    release.join();
    EXPECT_FALSE(dialog->IsExporting());
    size_t asked = 0;
    {
        std::lock_guard<std::mutex> lock(m_device.mutex);
        asked = m_device.asked.size();
    }
    EXPECT_LT(asked, pictures.size());
    ASSERT_TRUE(Finished(static_cast<int>(asked), 0));

    m_device.held = true;
    QTest::mouseClick(dialog->findChild<QPushButton*>("m_pStartBtn"), Qt::LeftButton);
    std::thread releaseAgain(
        [&]
        {
            QThread::msleep(50);
            m_device.held = false;
        });
    DizidTest::ClickConfirm(*dialog);
    releaseAgain.join();
    EXPECT_FALSE(dialog->IsExporting());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

class ExportPictureSimulatorTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
};

// The simulator's pictures of a day (a DVR's first camera), listed smaller than they are, land whole: each
// file equals what the device hands out.
TEST_F(ExportPictureSimulatorTest, PicturesEqualTheDevicesOwn)
{
    const int login = LoggedIn("dvr194");
    tagDEZ_FIND_PICTURE_PARAM condition;
    std::memset(&condition, 0, sizeof condition);
    condition.size = sizeof condition;
    condition.channel = 1;
    condition.pictureType = DEZ_PICTYPE_ALL;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto dez = [](const std::tm& t)
    {
        DEZ_TIME time{};
        time.year = static_cast<uint32_t>(t.tm_year + 1900);
        time.month = static_cast<uint32_t>(t.tm_mon + 1);
        time.day = static_cast<uint32_t>(t.tm_mday);
        time.hour = static_cast<uint32_t>(t.tm_hour);
        time.minute = static_cast<uint32_t>(t.tm_min);
        time.second = static_cast<uint32_t>(t.tm_sec);
        return time;
    };
    std::tm dayAgo{};
    const std::time_t before = now - 86400;
    localtime_r(&before, &dayAgo);
    condition.start = dez(dayAgo);
    condition.stop = dez(local);
    std::vector<tagDEZ_FIND_PICTURE> found;
    DizidTest::OffUiThread(
        [&]
        {
            const int search = DEZ_FindPicture(login, &condition);
            ASSERT_GE(search, 0) << DEZ_GetLastError();
            for (int status = DEZ_FIND_BUSY;
                 found.size() < 5 && (status == DEZ_FIND_BUSY || status == DEZ_FIND_FOUND);)
            {
                tagDEZ_FIND_PICTURE picture;
                status = DEZ_FindNextPicture(search, &picture);
                if (status == DEZ_FIND_FOUND)
                    found.push_back(picture);
            }
            DEZ_CloseFindPicture(search);
        });
    ASSERT_FALSE(found.empty());

    std::vector<Dizid::CPictureFile> pictures;
    const auto name = [](const tagDEZ_FIND_PICTURE& picture)
    { return std::string(picture.fileName, strnlen(picture.fileName, sizeof picture.fileName)); };
    for (const auto& picture : found)
        pictures.emplace_back(name(picture), static_cast<long>(now), picture.fileSize / 2, 255, "");
    QTemporaryDir folder;
    DizidTest::CNoticeRecorder notices;
    CExportPicture dialog(pictures, 1000, login, "127.0.0.1", "Camera 01", nullptr);
    dialog.show();
    auto* box = dialog.findChild<CPathComboBox*>("m_pFilePath");
    box->addItem(folder.path());
    box->setCurrentIndex(0);
    QTest::mouseClick(dialog.findChild<QPushButton*>("m_pStartBtn"), Qt::LeftButton);
    const QString done = QString("Export pictures successful:(%1), failed:(0)").arg(found.size());
    ASSERT_TRUE(PumpUntil([&] { return notices.toasts.contains(done); }, std::chrono::seconds(20)))
        << notices.toasts.join('|').toStdString();
    const QString day = QDateTime::fromSecsSinceEpoch(now).toString("yyyyMMdd");
    for (const auto& picture : found)
    {
        std::vector<char> own(picture.fileSize);
        unsigned int returned = 0;
        ASSERT_TRUE(DizidTest::OffUiThread(
            [&]
            { return DEZ_GetPicture_V30(login, name(picture).c_str(), own.data(), own.size(), &returned); }));
        QFile file(folder.path() + "/" + day + "/127.0.0.1_Camera 01/" +
                   QString::fromStdString(name(picture)) + ".jpg");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName();
        EXPECT_EQ(file.readAll(), QByteArray(own.data(), static_cast<int>(returned)));
    }
}
} // namespace
