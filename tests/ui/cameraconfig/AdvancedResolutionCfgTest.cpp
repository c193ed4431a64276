#include "AbilityLists.h"
#include "CameraConfigTests.h"
#include "ui/widgets/base/CutTexts.h"

#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "ui/cameraconfig/AdvancedResolutionCfg.h"
#include "ui/cameraconfig/AdvancedResolutionCfgForm.h"
#include "ui/configkit/RecordSet.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/combo/ComboBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QThread>

#include <cstring>
#include <memory>

namespace
{

QStringList Texts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// A dialog over one stream, without capability or device lists unless the test adds them.
struct tagAdvancedFixture
{
    std::unique_ptr<tagDEZ_COMPRESSIONCFG_ABILITY> ability =
        std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    Dizid::AudioVideoCompressInfo capability;
    CRecordSet set; // the Quality page's compression record
    CRecordRef<DEZ_COMPRESSIONCFG_V30> compression = set.Add<DEZ_COMPRESSIONCFG_V30>({1, 2, 0, "Quality"});
    std::unique_ptr<AdvancedResolutionCfg> dialog;
    int queries = 0;
    QThread* queryThread = nullptr;                              // where the last query ran
    std::unique_ptr<tagDEZ_COMPRESSIONCFG_ABILITY> streamAnswer; // null: the query is refused

    tagAdvancedFixture() { capability.supported = false; }

    DEZ_COMPRESSIONCFG_V30 Record() const
    {
        DEZ_COMPRESSIONCFG_V30 record;
        std::memset(&record, 0, sizeof(record));
        record.size = sizeof(record);
        record.main.resolution = 3;
        record.main.videoBitrate = DEZ_BITRATE_CUSTOM | (3000u << 10);
        record.main.iFrameInterval = 50;
        record.main.frameType = 2;
        record.main.videoEncType = 1;
        record.main.encComplexity = 1;
        record.event.streamType = DEZ_EVENT_PARAMS_ENABLED;
        record.event.videoBitrate = 99; // no such code
        return record;
    }

    AdvancedResolutionCfg& Open(int stream, const DEZ_COMPRESSIONCFG_V30& record, uint16_t deviceType = 50)
    {
        dialog = std::make_unique<AdvancedResolutionCfg>(nullptr, true);
        dialog->m_userId = 4;
        dialog->m_channel = 1;
        dialog->m_streamIndex = stream;
        compression.Copy().SetLoaded(&record, sizeof(record));
        dialog->Bind(compression);
        dialog->m_pCompressionAbility = ability.get();
        dialog->m_deviceType = deviceType;
        dialog->m_pAVCompressInfo = &capability;
        dialog->m_abilityQuery =
            [this](int, const void* query, unsigned size, void* answer, unsigned answerSize)
        {
            ++queries;
            queryThread = QThread::currentThread();
            if (size != 140 || answerSize != sizeof(tagDEZ_COMPRESSIONCFG_ABILITY) ||
                static_cast<const uint8_t*>(query)[8] != dialog->m_streamIndex + 1 || !streamAnswer)
                return false;
            std::memcpy(answer, streamAnswer.get(), answerSize);
            return true;
        };
        dialog->ShowCompressionInfo();
        return *dialog;
    }

    DizidUiForMac::Ui_AdvancedResolutionCfgClass& Ui() { return dialog->Form(); }

    // OK; the tool tip's text when it was refused.
    QString Confirm()
    {
        CToolTip::HideTipImmediately();
        dialog->SlotSettings();
        return dialog->result() == QDialog::Accepted ? QString() : CToolTip::text();
    }

    Dizid::MainChannel& Main()
    {
        capability.supported = true;
        capability.VideoCompressInfo.supported = true;
        if (capability.VideoCompressInfo.ChannelList.empty())
            capability.VideoCompressInfo.ChannelList.emplace_back();
        return capability.VideoCompressInfo.ChannelList.front().MainChannel;
    }
};

Dizid::VideoResolutionEntryOfAVCI Resolution(int index, std::vector<int> frameRates)
{
    Dizid::VideoResolutionEntryOfAVCI entry;
    entry.Index = index;
    entry.VideoFrameRate = std::move(frameRates);
    return entry;
}

} // namespace

void CAdvancedResolutionCfgTest::BitrateAndFrameRateTables()
{
    const int rates[] = {0,   16,  32,  48,  64,  80,   96,   128,  160,  192,  224,  256,  320,  384,
                         448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048, 3072, 4096, 8192, 16384};
    for (int code = 0; code < int(std::size(rates)); ++code)
    {
        QCOMPARE(AdvancedResolutionCfg::GetVideoBiterateByIndex(code), rates[code]);
        QCOMPARE(AdvancedResolutionCfg::GetIndexByVideoBiterate(rates[code]), code);
        QCOMPARE(AdvancedResolutionCfg::GetMaxBitrateDesByValue(code),
                 code == 0 ? QString() : QStringLiteral("%1Kbps").arg(rates[code]));
    }
    QCOMPARE(AdvancedResolutionCfg::GetVideoBiterateByIndex(28), 0);
    QCOMPARE(AdvancedResolutionCfg::GetIndexByVideoBiterate(2560), 0);
    QCOMPARE(AdvancedResolutionCfg::GetMaxBitrateDesByValue(28), QString());
    for (const char* custom : {"Custom", "SELF", "user defined"})
        QVERIFY(AdvancedResolutionCfg::IsSelfDefineBitrate(QString::fromLatin1(custom)));
    QVERIFY(!AdvancedResolutionCfg::IsSelfDefineBitrate(QStringLiteral("2048Kbps")));
    QVERIFY(AdvancedResolutionCfg::IsFullFrameRate(QStringLiteral("FULL frame")));
    QVERIFY(AdvancedResolutionCfg::IsFullFrameRate(QStringLiteral("Real time")));
    QVERIFY(!AdvancedResolutionCfg::IsFullFrameRate(QStringLiteral("1/2")));
    QStringList defaults;
    for (int code : AdvancedResolutionCfg::DefaultFrameRateCodes())
        defaults << AdvancedResolutionCfg::FrameRateText(code);
    QCOMPARE(defaults.join(QLatin1Char(' ')),
             QStringLiteral("Full Frame 1/16 1/8 1/4 1/2 1 2 4 6 8 10 12 15 16 18 20 22"));
}

void CAdvancedResolutionCfgTest::CustomRateShowsAndComesBackUnchanged()
{
    tagAdvancedFixture f;
    const DEZ_COMPRESSIONCFG_V30 record = f.Record();
    f.Open(0, record);
    QCOMPARE(f.queries, 1);
    QCOMPARE(f.Ui().m_pcomboBox_MaxBitrate->count(), 28); // the built-in codes and "self-define"
    QCOMPARE(f.Ui().m_pcomboBox_MaxBitrate->currentData().toLongLong(), -1LL);
    QCOMPARE(f.Ui().m_plineEdit_customise->text(), QStringLiteral("3000"));
    QVERIFY(!f.Ui().m_plineEdit_customise->isHidden());
    QCOMPARE(Texts(f.Ui().m_pcomboBox_FrameType), (QStringList{QStringLiteral("BBP"), QStringLiteral("P")}));
    QVERIFY(f.Ui().m_pcomboBox_VideoEncType->isHidden()); // no capability: no encoding types
    QCOMPARE(f.Confirm(), QString());
    QVERIFY(std::memcmp(&record, &f.compression.Working(), sizeof(record)) == 0);

    // Edits reach only the stream's own block.
    f.Open(0, record);
    f.Ui().m_pcomboBox_MaxBitrate->setCurrentIndex(f.Ui().m_pcomboBox_MaxBitrate->findData(23));
    QVERIFY(f.Ui().m_plineEdit_customise->isHidden());
    f.Ui().m_plineEdit_IFrame->setText(QStringLiteral("50"));
    f.Ui().m_pcomboBox_BitrateType->setCurrentIndex(1);
    QCOMPARE(f.Ui().m_pBitrateLabel->text(), QStringLiteral("Bitrate:"));
    QCOMPARE(f.Confirm(), QString());
    DEZ_COMPRESSIONCFG_V30 expected = record;
    expected.main.videoBitrate = 23;
    expected.main.bitrateType = 1;
    QVERIFY(std::memcmp(&expected, &f.compression.Working(), sizeof(expected)) == 0);

    // Cancel leaves the page's record as read.
    f.Open(0, record);
    f.Ui().m_pcomboBox_BitrateType->setCurrentIndex(1);
    f.dialog->reject();
    QVERIFY(!f.set.IsDirty());
}

void CAdvancedResolutionCfgTest::ValidationKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty interval") << QString() << QStringLiteral("3000") << 0 << 0
                                    << QStringLiteral("I frame interval cannot be empty.");
    QTest::newRow("interval 0") << QStringLiteral("0") << QStringLiteral("3000") << 0 << 0
                                << QStringLiteral("I frame interval ranges from 1 to 400.");
    QTest::newRow("empty custom") << QStringLiteral("50") << QStringLiteral(" ") << 0 << 0
                                  << QStringLiteral("Max bit rate cannot be empty.");
    QTest::newRow("custom below 32") << QStringLiteral("50") << QStringLiteral("20") << 0 << 0
                                     << QStringLiteral("Max bit rate ranges from 32 to 16384.");
    QTest::newRow("custom outside the device's bounds")
        << QStringLiteral("50") << QStringLiteral("50") << 64 << 4096
        << QStringLiteral("Max bitrate ranges from 64 to 4096.");
    // Typed past the range: refused with it, never cut short while typing.
    QTest::newRow("custom typed above the range") << QStringLiteral("50") << QStringLiteral("99999") << 0 << 0
                                                  << QStringLiteral("Max bit rate ranges from 32 to 16384.");
    QTest::newRow("custom typed above the device's bounds")
        << QStringLiteral("50") << QStringLiteral("99999") << 64 << 4096
        << QStringLiteral("Max bitrate ranges from 64 to 4096.");
}

void CAdvancedResolutionCfgTest::ValidationKeepsTheDialogOpen()
{
    QFETCH(QString, interval);
    QFETCH(QString, custom);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, message);
    tagAdvancedFixture f;
    if (max > 0)
    {
        // Per-resolution bounds: the codes within them and "self-define".
        Dizid::MainChannel& main = f.Main();
        Dizid::VideoResolutionEntryOfAVCI entry = Resolution(3, {0});
        entry.VideoBitrate.minMax.SetValue(unsigned(min), unsigned(max));
        entry.VideoBitrate.supported = true;
        main.VideoResolutionList.push_back(entry);
    }
    f.Open(0, f.Record());
    QCOMPARE(f.dialog->MinBitrate(), min);
    QCOMPARE(f.dialog->MaxBitrate(), max);
    f.Ui().m_plineEdit_IFrame->setText(interval);
    f.Ui().m_plineEdit_customise->clear();
    QTest::keyClicks(f.Ui().m_plineEdit_customise, custom);
    QCOMPARE(f.Ui().m_plineEdit_customise->text(), custom.trimmed());
    QCOMPARE(f.Confirm(), message);
    QCOMPARE(f.dialog->result(), 0);
    const DEZ_COMPRESSIONCFG_V30 unchanged = f.Record();
    QVERIFY(std::memcmp(&f.compression.Working(), &unchanged, sizeof(unchanged)) == 0);
}

void CAdvancedResolutionCfgTest::CustomRateWithinTheBoundsIsStoredAsTyped_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("custom");
    QTest::newRow("no bounds, the top") << 0 << 0 << QStringLiteral("16384");
    QTest::newRow("no bounds, the bottom") << 0 << 0 << QStringLiteral("32");
    QTest::newRow("device's bounds, above 16384") << 64 << 32768 << QStringLiteral("20000");
    QTest::newRow("device's bounds, its top") << 64 << 32768 << QStringLiteral("32768");
    QTest::newRow("device's bounds, below 32") << 8 << 4096 << QStringLiteral("16");
}

// A custom rate the checks let through reaches the block as typed, whatever bounds are in force:
// never clamped to another range after the device's bounds passed it.
void CAdvancedResolutionCfgTest::CustomRateWithinTheBoundsIsStoredAsTyped()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, custom);
    tagAdvancedFixture f;
    if (max > 0)
    {
        Dizid::VideoResolutionEntryOfAVCI entry = Resolution(3, {0});
        entry.VideoBitrate.minMax.SetValue(unsigned(min), unsigned(max));
        entry.VideoBitrate.supported = true;
        f.Main().VideoResolutionList.push_back(entry);
    }
    f.Open(0, f.Record());
    f.Ui().m_plineEdit_customise->clear();
    QTest::keyClicks(f.Ui().m_plineEdit_customise, custom);
    QCOMPARE(f.Confirm(), QString());
    const uint32_t stored = f.compression.Working().main.videoBitrate;
    QCOMPARE(stored & DEZ_BITRATE_CUSTOM, DEZ_BITRATE_CUSTOM);
    QCOMPARE(int((stored >> 10) & 0x1FFFFF), custom.toInt());
}

void CAdvancedResolutionCfgTest::EnterAndEscapeDoNotClose()
{
    tagAdvancedFixture f;
    f.Open(0, f.Record());
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
    {
        QTest::keyClick(f.dialog.get(), key);
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(f.dialog->result(), 0);
    }
}

void CAdvancedResolutionCfgTest::BitrateListsFollowTheMostSpecificSource()
{
    tagAdvancedFixture f;
    // Device list: a custom entry keeps the device's value.
    AddAbilityList(*f.ability, DEZ_ABILITY_LIST_BITRATES, {{"16Kbps", 1}, {"Custom", 0x7F}});
    f.Open(0, f.Record());
    QCOMPARE(Texts(f.Ui().m_pcomboBox_MaxBitrate),
             (QStringList{QStringLiteral("16Kbps"), QStringLiteral("self-define")}));
    QCOMPARE(f.Ui().m_pcomboBox_MaxBitrate->itemData(1).toLongLong(), 0x7FLL);

    // Channel-level list, sorted; no bounds, no "self-define".
    Dizid::MainChannel& main = f.Main();
    main.VideoBitrate.range.SetValue({23, 7, 19});
    main.VideoBitrate.supported = true;
    f.Open(0, f.Record());
    QCOMPARE(
        Texts(f.Ui().m_pcomboBox_MaxBitrate),
        (QStringList{QStringLiteral("128Kbps"), QStringLiteral("1024Kbps"), QStringLiteral("2048Kbps")}));

    // Per-resolution list without bounds: no "self-define".
    Dizid::VideoResolutionEntryOfAVCI entry = Resolution(3, {0, 14, 12, 17, -1});
    entry.VideoBitrate.range.SetValue({19, 23, 25});
    entry.VideoBitrate.supported = true;
    main.VideoResolutionList = {entry};
    f.Open(0, f.Record());
    QCOMPARE(
        Texts(f.Ui().m_pcomboBox_MaxBitrate),
        (QStringList{QStringLiteral("1024Kbps"), QStringLiteral("2048Kbps"), QStringLiteral("4096Kbps")}));
    QCOMPARE(Texts(f.Ui().m_pcomboBox_FrameRate),
             (QStringList{QStringLiteral("Full Frame"), QStringLiteral("15"), QStringLiteral("16")}));
    // The same with only a maximum: "self-define" up to it.
    main.VideoResolutionList[0].VideoBitrate.minMax.max = 8192;
    f.Open(0, f.Record());
    QCOMPARE(f.Ui().m_pcomboBox_MaxBitrate->count(), 4);
    QCOMPARE(f.Ui().m_plineEdit_customise->toolTip(), QStringLiteral("Max bitrate ranges from 0 to 8192."));

    // Per-resolution bounds without a list: the codes within them.
    main.VideoResolutionList[0].VideoBitrate = Dizid::MinMaxOrRangeElement();
    main.VideoResolutionList[0].VideoBitrate.minMax.SetValue(100, 2000);
    main.VideoResolutionList[0].VideoBitrate.supported = true;
    f.Open(0, f.Record());
    QStringList within = Texts(f.Ui().m_pcomboBox_MaxBitrate);
    QCOMPARE(within.first(), QStringLiteral("128Kbps"));
    QCOMPARE(within.size(), 17); // codes 7 to 22 and "self-define"
    QCOMPARE(within.last(), QStringLiteral("self-define"));
}

void CAdvancedResolutionCfgTest::FrameRatesFromTheStreamsOwnAnswer()
{
    tagAdvancedFixture f;
    AddAbilityList(*f.ability, DEZ_ABILITY_LIST_FRAME_RATES, {{"full", 0}, {"25", 15}});
    f.Open(1, f.Record());
    // Refused: the page's answer stands in.
    QCOMPARE(Texts(f.Ui().m_pcomboBox_FrameRate),
             (QStringList{QStringLiteral("Full Frame"), QStringLiteral("25")}));
    f.streamAnswer = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    AddAbilityList(*f.streamAnswer, DEZ_ABILITY_LIST_FRAME_RATES, {{"10", 10}});
    f.Open(1, f.Record());
    QCOMPARE(Texts(f.Ui().m_pcomboBox_FrameRate), (QStringList{QStringLiteral("10")}));
    // The device is asked on a worker: the window keeps painting while it answers.
    QVERIFY(f.queryThread != nullptr);
    QVERIFY(f.queryThread != QThread::currentThread());
}

void CAdvancedResolutionCfgTest::EventStreamKeepsItsFlagAndInterval()
{
    tagAdvancedFixture f;
    DEZ_COMPRESSIONCFG_V30 record = f.Record();
    record.main.streamType = 1;
    f.Open(2, record);
    QCOMPARE(f.Ui().m_pcomboBox_StreamType->currentData().toInt(), 1); // the main stream's
    QVERIFY(!f.Ui().m_pcomboBox_StreamType->isEnabled());
    QCOMPARE(f.Ui().m_plineEdit_IFrame->text(), QStringLiteral("100"));
    QVERIFY(!f.Ui().m_plineEdit_IFrame->isEnabled());
    QCOMPARE(f.Ui().m_pcomboBox_MaxBitrate->currentIndex(), 0); // a code no item carries: the first
    QVERIFY(f.Ui().m_pcomboBox_VideoEncComplexity->isHidden());
    QCOMPARE(f.Confirm(), QString());
    const CompressionStreamBlock& event = f.compression.Working().event;
    QCOMPARE(int(event.streamType), DEZ_EVENT_PARAMS_ENABLED | 1);
    QCOMPARE(event.iFrameInterval, uint16_t(0));
    // The first item only stands in for the device's code: confirmed untouched, the code stays.
    QCOMPARE(event.videoBitrate, 99u);

    // A rate the user picks replaces it.
    f.Open(2, record);
    f.Ui().m_pcomboBox_MaxBitrate->setCurrentIndex(1);
    const unsigned picked = f.Ui().m_pcomboBox_MaxBitrate->currentData().toUInt();
    QCOMPARE(f.Confirm(), QString());
    QCOMPARE(f.compression.Working().event.videoBitrate, picked);
}

void CAdvancedResolutionCfgTest::EncodingTypeRulesTheRows()
{
    tagAdvancedFixture f;
    Dizid::MainChannel& main = f.Main();
    main.VideoEncodeType.SetValue({7, 1});
    main.VideoEncodeEfficiency.SetValue({2, 0});
    DEZ_COMPRESSIONCFG_V30 record = f.Record();
    f.Open(0, record);
    QCOMPARE(Texts(f.Ui().m_pcomboBox_VideoEncType),
             (QStringList{QStringLiteral("STD_H264"), QStringLiteral("M_JPEG")}));
    QCOMPARE(Texts(f.Ui().m_pcomboBox_VideoEncComplexity),
             (QStringList{QStringLiteral("Low"), QStringLiteral("High")}));
    QVERIFY(f.Ui().m_pcomboBox_VideoEncComplexity->isEnabled());
    f.Ui().m_pcomboBox_VideoEncType->setCurrentIndex(1);
    QVERIFY(!f.Ui().m_pcomboBox_MaxBitrate->isEnabled());
    QVERIFY(!f.Ui().m_pcomboBox_VideoEncComplexity->isEnabled());

    // Encoding not offered: no complexity row, and both bytes stay as read.
    record.main.videoEncType = 255;
    record.main.encComplexity = 1;
    f.Open(0, record);
    QVERIFY(f.Ui().m_pcomboBox_VideoEncComplexity->isHidden());
    QCOMPARE(f.Confirm(), QString());
    QCOMPARE(int(f.compression.Working().main.videoEncType), 255);
    QCOMPARE(int(f.compression.Working().main.encComplexity), 1);
}

// Every caption, choice and key of the dialog shows whole in the program's font, the encoding
// rows included ("Video Encode Type:" was cut to "Video Encode Ty...").
void CAdvancedResolutionCfgTest::EveryTextShowsWhole()
{
    tagAdvancedFixture f;
    Dizid::MainChannel& main = f.Main();
    main.VideoEncodeType.SetValue({7, 1});
    main.VideoEncodeEfficiency.SetValue({2, 0});
    f.Open(0, f.Record());
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    QVERIFY(!f.Ui().m_pcomboBox_VideoEncComplexity->isHidden());
    const QStringList cuts = qDizid::CutTexts(f.dialog.get());
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
}
