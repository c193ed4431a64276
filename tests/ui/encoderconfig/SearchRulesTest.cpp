// What the Log and Files pages decide without a device: the export file's name and contents, and
// the backup requests of the ticked files and pictures.
#include "ui/encoderconfig/logic/SearchRules.h"
#include "ui/encoderconfig/EncoderGates.h"
#include "ui/encoderconfig/search/RemoteLogWriteThread.h"
#include "ui/remotedevice/RemoteLogSearchThread.h"

#include "support/FileSizeLimit.h"
#include "support/HostileTargets.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstring>

using namespace qDizid::EncoderSearch;

TEST(EncoderSearchRules, ExportPathGetsXmlUnlessItHoldsIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/devlog", "/tmp/devlog.xml"},
        {"/tmp/a.xml.bak", "/tmp/a.xml.bak"},
        {"/tmp/LOG.XML", "/tmp/LOG.XML.xml"},
        {"/tmp/log.xml", "/tmp/log.xml"},
        {"", ""},
    };
    for (const auto& [chosen, written] : cases)
        EXPECT_EQ(LogExportPath(QString::fromUtf8(chosen)).toStdString(), written) << chosen;
}

TEST(EncoderSearchRules, RecordBackupHoldsTwentyAndCountsEveryTickedFile)
{
    std::vector<DEZ_FINDDATA_V30> files(21);
    for (size_t index = 0; index < files.size(); ++index)
    {
        std::memset(&files[index], 0, sizeof files[index]);
        std::snprintf(files[index].fileName, sizeof files[index].fileName, "ch01_%02zu", index);
        files[index].fileSize = 1992294; // 1.9 MiB counts one
    }
    const tagRecordBackup all = RecordBackup(files);
    EXPECT_EQ(all.ticked, 21);
    EXPECT_EQ(JudgeSelection(all.ticked, s_nMostRecordBackup), Selection::TooMany);

    files.pop_back();
    const tagRecordBackup twenty = RecordBackup(files);
    EXPECT_EQ(JudgeSelection(twenty.ticked, s_nMostRecordBackup), Selection::Fits);
    EXPECT_EQ(twenty.request.fileCount, 20u);
    EXPECT_EQ(twenty.totalMB, 20);
    EXPECT_STREQ(twenty.request.fileList[19].fileName, "ch01_19");
    EXPECT_EQ(std::memcmp(&twenty.request.fileList[0], &files[0], sizeof files[0]), 0);
    EXPECT_EQ(JudgeSelection(0, s_nMostRecordBackup), Selection::None);
}

TEST(EncoderSearchRules, PictureBackupPlacesAndSizes)
{
    std::vector<Dizid::CPictureFile> pictures;
    for (int index = 0; index < 51; ++index)
        pictures.emplace_back("pic" + std::to_string(index), 1600000000L + index, 2047u, 255, "card");
    pictures[1].m_tTime = -5;
    std::vector<const Dizid::CPictureFile*> ticked;
    for (const Dizid::CPictureFile& picture : pictures)
        ticked.push_back(&picture);
    EXPECT_EQ(JudgeSelection(PictureBackup(ticked).ticked, s_nMostPictureBackup), Selection::TooMany);

    ticked.pop_back();
    const tagPictureBackup fifty = PictureBackup(ticked);
    EXPECT_EQ(fifty.request.pictureCount, 50u);
    EXPECT_EQ(fifty.totalKB, 50); // 2047 bytes count one KiB each
    EXPECT_STREQ(fifty.request.pictureList[49].pictureName, "pic49");
    EXPECT_STREQ(fifty.request.pictureList[0].cardNumber, "card");
    const DEZ_TIME zero{};
    EXPECT_EQ(std::memcmp(&fifty.request.pictureList[1].pictureTime, &zero, sizeof zero), 0);
    const QDateTime local = QDateTime::fromSecsSinceEpoch(1600000000L);
    EXPECT_EQ(int(fifty.request.pictureList[0].pictureTime.year), local.date().year());
    EXPECT_EQ(int(fifty.request.pictureList[0].pictureTime.hour), local.time().hour());
}

TEST(EncoderSearchRules, PictureTexts)
{
    const std::pair<uint32_t, const char*> sizes[] = {{0, "1K"}, {1023, "1K"}, {2047, "1K"}, {2048, "2K"}};
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(PictureSizeText(bytes).toStdString(), text) << bytes;
    EXPECT_EQ(PictureTimeText(-1).toStdString(), "0000-00-00 00:00:00");
    EXPECT_EQ(PictureTimeText(1600000000L),
              QDateTime::fromSecsSinceEpoch(1600000000L).toString("yyyy-MM-dd HH:mm:ss"));
}

TEST(EncoderSearchRules, MainLogTypesFollowTheDeviceType)
{
    using qDizid::EncoderConfig::ChoiceList;
    const ChoiceList all = {{"All", 0}, {"Alarm", 1}, {"Exception", 2}, {"Operation", 3}, {"Information", 4}};
    const std::pair<int, ChoiceList> rows[] = {
        {194, all},
        {200, {{"All", 0}, {"Alarm", 1}, {"Exception", 2}, {"Operation", 3}}},
        {201, {{"All", 0}, {"Exception", 2}, {"Operation", 3}}},
        {202, {{"All", 0}, {"Exception", 2}, {"Operation", 3}, {"Information", 4}}},
        {2301, all},
    };
    for (const auto& [type, types] : rows)
    {
        qDizid::EncoderConfig::tagGateInput input;
        input.deviceType = type;
        EXPECT_EQ(qDizid::EncoderConfig::Gates(input).mainLogTypes, types) << type;
    }
}

namespace
{
// The nine columns as the Log page shows them, one row per entry.
std::unique_ptr<QStandardItemModel> LogTable(const std::vector<QStringList>& rows)
{
    auto model = std::make_unique<QStandardItemModel>(0, 9);
    for (const QStringList& texts : rows)
    {
        QList<QStandardItem*> items;
        for (const QString& text : texts)
            items.append(new QStandardItem(text));
        model->appendRow(items);
    }
    return model;
}

int Export(const QString& path, const QStandardItemModel& model, QString* reason = nullptr)
{
    CRemoteLogWriteThread writer;
    writer.m_strFileName = path;
    writer.m_pModel = &model;
    QSignalSpy over(&writer, &CRemoteLogWriteThread::SendWriteOver);
    writer.start();
    writer.wait();
    if (reason != nullptr && over.size() == 1)
        *reason = over.at(0).at(1).toString();
    return over.size() == 1 ? over.at(0).at(0).toInt() : -1;
}

// The file read back as the log viewer would: each Log's children as name=text.
std::vector<QStringList> ReadBack(const QString& path, QStringList& outline)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<QStringList> logs;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        if (name == "Log")
            logs.emplace_back();
        else if (!logs.empty())
            logs.back() << name + "=" + xml.readElementText();
        else
            outline << name;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return logs;
}
} // namespace

TEST(EncoderLogExport, RowsReadBackWithTheirNamesAndEscapedTexts)
{
    DizidTest::CTempDir folder;
    std::vector<QStringList> rows;
    for (int id = 1; id <= 120; ++id)
        rows.push_back({QString::number(id), "2026-12-15 10:00:00", "Operation", "Set Parameters Remotely",
                        "admin", "", "127.0.0.1", id == 1 ? "" : "Camera 01",
                        id == 1 ? "" : "a<b & \"c\" </Log>"});
    const auto model = LogTable(rows);
    const QString path = QString::fromStdString(folder / "devlog.xml");
    ASSERT_EQ(Export(path, *model), CRemoteLogWriteThread::Written);
    QStringList outline;
    const std::vector<QStringList> logs = ReadBack(path, outline);
    EXPECT_EQ(outline, QStringList({"LogTypes", "RemoteLog", "Logs"}));
    ASSERT_EQ(logs.size(), 120u);
    EXPECT_EQ(logs[0],
              QStringList({"ID=1", "OperationTime=2026-12-15 10:00:00", "MajorType=Operation",
                           "MinorType=Set Parameters Remotely", "RemoteOperator=admin",
                           "LocalOperator=", "RemoteHostAddress=127.0.0.1", "ChannelName=", "Description="}));
    EXPECT_EQ(logs[1].last(), "Description=a<b & \"c\" </Log>");
    for (size_t index = 0; index < logs.size(); ++index)
        EXPECT_EQ(logs[index].first(), "ID=" + QString::number(index + 1));

    // A second export to the same path replaces the first.
    ASSERT_EQ(Export(path, *LogTable({rows[0]})), CRemoteLogWriteThread::Written);
    outline.clear();
    EXPECT_EQ(ReadBack(path, outline).size(), 1u);
}

// A device's entries with control characters in any text: the rows drop them as they are read,
// so the export succeeds and reads back the rest.
TEST(EncoderLogExport, EntriesWithControlCharactersExport)
{
    DizidTest::CTempDir folder;
    DEZ_LOG_V30 entry;
    std::memset(&entry, 0, sizeof(entry));
    std::strcpy(entry.remoteOperator, "adm\x07in");
    std::strcpy(entry.localOperator, "\x1b[0m");
    std::strcpy(entry.remoteHostAddress, "127.0.0.1\x01");
    std::strcpy(entry.description, "boot\x02 done\r\nnext\x7f");
    const QStringList row = RemoteLogSearchThread::MakeRow(entry, 1);
    const QString path = QString::fromStdString(folder / "controls.xml");
    ASSERT_EQ(Export(path, *LogTable({row})), CRemoteLogWriteThread::Written);
    QStringList outline;
    const std::vector<QStringList> logs = ReadBack(path, outline);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_TRUE(logs[0].contains("RemoteOperator=admin")) << logs[0].join('|').toStdString();
    EXPECT_TRUE(logs[0].contains("LocalOperator=[0m")) << logs[0].join('|').toStdString();
    EXPECT_TRUE(logs[0].contains("RemoteHostAddress=127.0.0.1")) << logs[0].join('|').toStdString();
    EXPECT_EQ(logs[0].last(), "Description=boot done next");
}

TEST(EncoderLogExport, EmptyTableAndFailedTargets)
{
    DizidTest::CTempDir folder;
    const QString path = QString::fromStdString(folder / "empty.xml");
    ASSERT_EQ(Export(path, *LogTable({})), CRemoteLogWriteThread::Written);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<RemoteLog/>")) << text.toStdString();
    EXPECT_FALSE(text.contains("Logs")) << text.toStdString();

    // Targets that cannot be written, and a device that takes no byte: none is a backup.
    EXPECT_EQ(Export(QString::fromStdString(folder / "missing/devlog.xml"), *LogTable({})),
              CRemoteLogWriteThread::OpenFailed);
    // A place nobody may create a file in, whatever the user's rights.
    EXPECT_EQ(Export("/proc/dizid-devlog.xml", *LogTable({})), CRemoteLogWriteThread::OpenFailed);
    {
        std::vector<QStringList> rows(2000, QStringList(9, QString(200, QLatin1Char('x'))));
        const DizidTest::CFileSizeLimit full(4096);
        EXPECT_EQ(Export(QString::fromStdString(folder / "full.xml"), *LogTable(rows)),
                  CRemoteLogWriteThread::WriteFailed);
    }
}

// The busy dialog's Cancel stops the export: it ends as cancelled and leaves no file behind.
TEST(EncoderLogExport, ACancelledExportLeavesNoFile)
{
    DizidTest::CTempDir folder;
    const QString path = QString::fromStdString(folder / "devlog.xml");
    const auto model = LogTable(std::vector<QStringList>(500, QStringList(9, "x")));
    CRemoteLogWriteThread writer;
    writer.m_strFileName = path;
    writer.m_pModel = model.get();
    QSignalSpy over(&writer, &CRemoteLogWriteThread::SendWriteOver);
    writer.Stop();
    writer.start();
    writer.wait();
    ASSERT_EQ(over.size(), 1);
    EXPECT_EQ(over.at(0).at(0).toInt(), CRemoteLogWriteThread::Cancelled);
    EXPECT_FALSE(QFile::exists(path));
}

// Only a regular file is written: a FIFO (which would hold the writer and its busy dialog), a
// device and a link (which would write elsewhere) are each refused at once, by name.
TEST(EncoderLogExport, OnlyARegularFileIsWritten)
{
    DizidTest::CTempDir folder;
    const DizidTest::CHostileTargets targets(folder.Path());
    ASSERT_TRUE(targets.Ready());
    for (const DizidTest::tagHostileTarget& target : targets.All())
    {
        QString reason;
        EXPECT_EQ(Export(QString::fromStdString(target.path), *LogTable({}), &reason),
                  CRemoteLogWriteThread::OpenFailed)
            << target.kind;
        EXPECT_TRUE(reason.contains(QLatin1String(" is a ") + QLatin1String(target.kind)))
            << target.kind << ": " << reason.toStdString();
    }
    EXPECT_TRUE(targets.Untouched());
}
