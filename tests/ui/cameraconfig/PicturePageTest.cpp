#include "CameraConfigTests.h"

#include "PictureFixture.h"
#include "support/QuestionDriver.h"
#include "ui/cameraconfig/CCDParam.h"
#include "ui/cameraconfig/CCDParamForm.h"
#include "ui/cameraconfig/PictureDevice.h"
#include "ui/cameraconfig/PictureRules.h"
#include "ui/cameraconfig/StreamConfig.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/views/combo/ComboBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

using namespace qDizid::CameraConfig;
using namespace DizidTest;

namespace
{

// Acts on the image parameter dialog once it runs modally; gives up after ten seconds.
std::shared_ptr<bool> OnImageDialog(std::function<void(CCDParam*)> act)
{
    auto acted = std::make_shared<bool>(false);
    auto* poll = new QTimer();
    auto age = std::make_shared<QElapsedTimer>();
    age->start();
    QObject::connect(poll, &QTimer::timeout,
                     [poll, act, acted, age]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         CCDParam* dialog = modal != nullptr ? modal->findChild<CCDParam*>() : nullptr;
                         if (dialog == nullptr && age->elapsed() < 10000)
                             return;
                         poll->stop();
                         poll->deleteLater();
                         if (dialog == nullptr)
                             return;
                         *acted = true;
                         act(dialog);
                     });
    poll->start(5);
    return acted;
}

// The capability of the page's channel: power line frequency and brightness.
Dizid::CameraPara ImageCapability()
{
    return Dizid::CameraPara(
        QStringLiteral("<CAMERAPARA><ChannelList><ChannelEntry>"
                       "<ChannelNumber>%1</ChannelNumber>"
                       "<PowerLineFrequencyMode><Range>0,1</Range></PowerLineFrequencyMode>"
                       "<BrightnessLevel><Min>0</Min><Max>100</Max></BrightnessLevel>"
                       "</ChannelEntry></ChannelList></CAMERAPARA>")
            .arg(s_nPictureChannel)
            .toStdString());
}

} // namespace

void CPicturePageTest::LevelTable_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // A byte is the level whose byte is nearest (the lower one at a tie).
    QTest::newRow("byte 0") << int(ByteToLevel) << 0 << 0 << 1;
    QTest::newRow("byte 13") << int(ByteToLevel) << 13 << 0 << 1;
    QTest::newRow("byte 14") << int(ByteToLevel) << 14 << 0 << 2;
    QTest::newRow("byte 127") << int(ByteToLevel) << 127 << 0 << 6;
    QTest::newRow("byte 128") << int(ByteToLevel) << 128 << 0 << 6;
    QTest::newRow("byte 191") << int(ByteToLevel) << 191 << 0 << 8;
    QTest::newRow("byte 192") << int(ByteToLevel) << 192 << 0 << 8;
    QTest::newRow("byte 239") << int(ByteToLevel) << 239 << 0 << 9;
    QTest::newRow("byte 240") << int(ByteToLevel) << 240 << 0 << 10;
    QTest::newRow("byte 255") << int(ByteToLevel) << 255 << 0 << 10;
    QTest::newRow("byte 256 keeps") << int(ByteToLevel) << 256 << 4 << 4;
    QTest::newRow("byte -1 keeps") << int(ByteToLevel) << -1 << 7 << 7;
    QTest::newRow("level 1") << int(LevelToByte) << 1 << 9 << 0;
    QTest::newRow("level 6") << int(LevelToByte) << 6 << 0 << 128;
    QTest::newRow("level 10") << int(LevelToByte) << 10 << 0 << 255;
    QTest::newRow("level 0") << int(LevelToByte) << 0 << 9 << 0;
    QTest::newRow("level 11") << int(LevelToByte) << 11 << 9 << 0;
    QTest::newRow("other direction keeps") << 2 << 100 << 3 << 3;
}

void CPicturePageTest::LevelTable()
{
    QFETCH(int, direction);
    QFETCH(int, value);
    QFETCH(int, before);
    QFETCH(int, after);
    int level = before;
    ExchangeValue(direction, value, level);
    QCOMPARE(level, after);
}

// The image parameter dialog shows the same values on the device's 0-100 scale and writes them
// back through it: every level's byte comes back as itself, and so does a byte an earlier table
// wrote (25, 50, ... 192) as its level.  Every byte is the level whose byte is nearest.
void CPicturePageTest::EveryLevelSurvivesTheDevicesPercentScale()
{
    // The device's scale: a byte to its percent rounded, a percent to its byte rounded.
    const auto throughPercent = [](int byte)
    {
        const int percent = (byte * 100 + 127) / 255;
        return (percent * 255 + 50) / 100;
    };
    const auto levelOf = [](int byte)
    {
        int level = 0;
        ExchangeValue(ByteToLevel, byte, level);
        return level;
    };
    const int earlierBytes[] = {0, 25, 50, 75, 100, 128, 160, 192, 224, 255};
    for (int level = s_nFirstLevel; level <= s_nLastLevel; ++level)
    {
        const int byte = LevelByte(level);
        QCOMPARE(throughPercent(byte), byte);
        QCOMPARE(levelOf(byte), level);
        const int earlier = earlierBytes[level - s_nFirstLevel];
        QCOMPARE(levelOf(earlier), level);
        QCOMPARE(levelOf(throughPercent(earlier)), level);
    }
    for (int byte = 0; byte <= 255; ++byte)
    {
        const int level = levelOf(byte);
        for (int other = s_nFirstLevel; other <= s_nLastLevel; ++other)
            QVERIFY2(
                std::abs(LevelByte(other) - byte) >= std::abs(LevelByte(level) - byte),
                qPrintable(
                    QStringLiteral("byte %1: level %2 lies nearer than %3").arg(byte).arg(other).arg(level)));
    }
}

void CPicturePageTest::ModesAndRowsFollowTheCapabilities()
{
    // Out-of-range bytes in a row repeat the level before them; the first gives 0.
    QCOMPARE(LevelsInARow({300, 128, -1, 255}), (std::array<int, 4>{0, 6, 6, 10}));
    QCOMPARE(EffectModesOffered({"selfDefine", "standard"}),
             (std::vector<int>{EffectCustom, EffectStandard}));
    QCOMPARE(EffectModesOffered({"mode3", "standard", "other"}),
             (std::vector<int>{EffectStandard, EffectMode3}));

    Dizid::VideoPicAbility plain;
    Dizid::CameraPara noParams;
    const tagModeRows preset = RowsForMode(plain, noParams, 1, EffectStandard);
    QVERIFY(preset.touch && preset.hidesSharpnessAndNoise && !preset.defaultButton);
    QCOMPARE(preset.rows, (std::array<bool, 4>{}));
    const tagModeRows custom = RowsForMode(plain, noParams, 1, EffectCustom);
    QVERIFY(!custom.hidesSharpnessAndNoise && custom.defaultButton);
    QCOMPARE(custom.rows, (std::array<bool, 4>{true, true, true, true}));

    Dizid::CameraPara params;
    params.supported = true;
    params.ChannelList.resize(2);
    params.ChannelList[0].ChannelNumber = 1;
    params.ChannelList[1].ChannelNumber = 2;
    params.ChannelList[1].ContrastLevel.supported = true;
    QCOMPARE(RowsForMode(plain, params, 2, EffectCustom).rows,
             (std::array<bool, 4>{false, true, false, false}));
    const tagModeRows none = RowsForMode(plain, params, 1, EffectCustom);
    QVERIFY(!none.defaultButton);
    QCOMPARE(RowsForMode(plain, params, 5, EffectCustom).rows, (std::array<bool, 4>{true, true, true, true}));

    tagFakePictureDevice device;
    MakeNewEffectCamera(device);
    // Its rows follow the capability, and "Default" restores any mode's values.
    const tagModeRows newEffect = RowsForMode(device.ability, noParams, 1, EffectStandard);
    QVERIFY(!newEffect.touch && newEffect.defaultButton);
    QVERIFY(SendsSingleValues(device.ability));
    device.ability.VideoInputEffect.mode.opt.push_back("selfDefine");
    QVERIFY(!SendsSingleValues(device.ability));
}

void CPicturePageTest::SlidersReachTheDeviceOnlyWhilePreviewing()
{
    tagPictureFixture f(2301); // no effect modes
    f.device.four.brightness = 3;
    f.device.four.contrast = 4;
    f.device.four.saturation = 5;
    f.device.four.hue = 7;
    f.Open();
    QVERIFY(f.Ui().m_pBtnCCDParam->isHidden());
    f.Ui().m_pSlider_Brightness->setValue(9);
    QVERIFY(f.device.fours.empty());

    f.page->OnPreviewStarted();
    QCOMPARE(f.Ui().m_pSlider_Brightness->value(), 3);
    QCOMPARE(f.Ui().m_pSlider_Hue->value(), 7);
    QVERIFY(f.device.fours.empty()); // showing the stream's values sends nothing
    f.Ui().m_pSlider_Contrast->setValue(8);
    QTRY_COMPARE(f.device.Count(f.device.fours), size_t(1));
    QCOMPARE(f.device.fours[0].contrast, 8); // the four-value call carries levels
    QCOMPARE(f.device.fours[0].brightness, 3);

    // A refused write puts the four sliders back on what the device holds: the contrast it took.
    f.device.writeResult = 2;
    f.Ui().m_pSlider_Hue->setValue(1);
    QTRY_COMPARE(f.notices.size(), size_t(1));
    QCOMPARE(f.notices[0], QStringLiteral("Set camera parameters failed. Error code is 2. No privilege. The "
                                          "registered user has no permission to perform the current "
                                          "operation of the device."));
    QCOMPARE(f.Ui().m_pSlider_Hue->value(), 7);
    QCOMPARE(f.Ui().m_pSlider_Contrast->value(), 8);

    // Releasing logs only a value that differs from the one released last.
    emit f.Ui().m_pSlider_Contrast->SignalSliderChangedReleased(4);
    QVERIFY(f.logs.empty());
    emit f.Ui().m_pSlider_Contrast->SignalSliderChangedReleased(6);
    QCOMPARE(f.logs, std::vector<int>{600});

    // Default writes level 6 on the four levels before it returns; the four sliders it moves
    // then send from a worker: the first at once, the other three coalesced into one more
    // write.  That worker may already have written when the click returns, so the writes are
    // counted only once they are all in.
    f.device.writeResult = 0;
    f.Ui().m_pbtnPictureDefault->click();
    QVERIFY(f.device.Count(f.device.fours) >= size_t(3));
    QCOMPARE(f.Ui().m_pSlider_Brightness->value(), 6);
    QTRY_COMPARE(f.device.Count(f.device.fours), size_t(5));
    for (size_t write = 2; write < 5; ++write)
    {
        QCOMPARE(f.device.fours[write].brightness, 6);
        QCOMPARE(f.device.fours[write].contrast, 6);
        QCOMPARE(f.device.fours[write].saturation, 6);
        QCOMPARE(f.device.fours[write].hue, 6);
    }

    f.page->OnPreviewStopped();
    f.Ui().m_pSlider_Brightness->setValue(2);
    QCoreApplication::processEvents();
    QCOMPARE(f.device.Count(f.device.fours), size_t(5));
}

// Each preview start reads the stream's values; the page stays as it is meanwhile (a page that
// greyed on every start looked switched off while its camera played) and then shows them.
void CPicturePageTest::StreamReadLeavesThePageEnabled()
{
    tagPictureFixture f(2301);
    f.device.four.brightness = 4;
    f.Open();
    f.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.page.get()));
    f.device.HoldReads(true);
    bool seenWhileReading = false;
    bool enabledWhileReading = false;
    QTimer::singleShot(0,
                       [&]
                       {
                           seenWhileReading = true;
                           enabledWhileReading = f.Ui().pagePicture->isEnabled() &&
                                                 f.Ui().m_pSlider_Brightness->isEnabled() &&
                                                 f.Ui().stackedWidget->isEnabled();
                           f.device.HoldReads(false);
                       });
    f.page->OnPreviewStarted();
    QVERIFY(seenWhileReading);
    QVERIFY(enabledWhileReading);
    QCOMPARE(f.Ui().m_pSlider_Brightness->value(), 4);
}

void CPicturePageTest::SingleValuesLatestPerSliderWins()
{
    tagPictureFixture f(194);
    MakeNewEffectCamera(f.device);
    f.Open();
    QVERIFY(f.Ui().m_pVideoEffectModeCmb->isVisibleTo(f.page.get()));
    QCOMPARE(f.Ui().m_pVideoEffectModeCmb->count(), 2);
    QCOMPARE(f.Ui().m_pSlider_Sharpness->maximum(), 100);
    f.page->OnPreviewStarted();
    // The record's bytes as levels; sharpness and noise reduction as they are.
    QCOMPARE(f.Ui().m_pSlider_Brightness->value(), 5);
    QCOMPARE(f.Ui().m_pSlider_Contrast->value(), 6);
    QCOMPARE(f.Ui().m_pSlider_Saturation->value(), 9);
    QCOMPARE(f.Ui().m_pSlider_Hue->value(), 10);
    QCOMPARE(f.Ui().m_pSlider_Sharpness->value(), 50);

    f.device.Hold(true);
    f.Ui().m_pSlider_Brightness->setValue(6); // in flight, held
    f.Ui().m_pSlider_Brightness->setValue(7);
    f.Ui().m_pSlider_Brightness->setValue(8);
    f.Ui().m_pSlider_Sharpness->setValue(60); // its own write, not queued behind brightness
    f.device.Hold(false);
    QTRY_COMPARE(f.device.Count(f.device.singles), size_t(3));
    QCoreApplication::processEvents();
    QCOMPARE(f.device.Count(f.device.singles), size_t(3));
    std::map<uint32_t, std::vector<uint32_t>> sent;
    for (const tagDEZ_VIDEOPARA_V40& single : f.device.singles)
    {
        QCOMPARE(single.channel, uint32_t(s_nPictureChannel));
        sent[single.effect].push_back(single.value);
    }
    // Level 6, then the latest, 8.
    QCOMPARE(sent[ValueBrightness], (std::vector<uint32_t>{uint32_t(LevelByte(6)), uint32_t(LevelByte(8))}));
    QCOMPARE(sent[ValueSharpness], (std::vector<uint32_t>{60}));
    QVERIFY(f.device.fours.empty());
}

void CPicturePageTest::ModeChangeFetchesDefaultsAndUndoesAFailedWrite()
{
    tagPictureFixture f(194);
    MakeNewEffectCamera(f.device);
    f.Open();
    f.page->OnPreviewStarted();
    CComboBox* modes = f.Ui().m_pVideoEffectModeCmb;
    // A failed defaults request shows the initial values for the mode, and they stay its defaults.
    f.device.defaultsAnswer = false;
    modes->setCurrentIndex(modes->findData(int(EffectMode1)));
    QCOMPARE(f.Ui().m_pSlider_Brightness->value(), 6);
    QCOMPARE(f.Ui().m_pSlider_Sharpness->value(), 0);
    QCOMPARE(f.device.effectWrites.size(), size_t(1));
    QCOMPARE(int(f.device.effectWrites[0].effectMode), int(EffectMode1));
    QCOMPARE(f.device.effectWrites[0].brightness, 113u); // as read

    f.device.defaultsAnswer = true;
    modes->setCurrentIndex(modes->findData(int(EffectStandard)));
    QCOMPARE(f.device.effectWrites.size(), size_t(2));
    QCOMPARE(int(f.device.effectWrites[1].effectMode), int(EffectStandard));
    QCOMPARE(f.device.effectWrites[1].brightness, 192u);
    QCOMPARE(f.device.effectWrites[1].sharpness, 40u);
    QCOMPARE(f.Ui().m_pSlider_Brightness->value(), 8);
    QCOMPARE(f.Ui().m_pSlider_Noisa->value(), 3);
    QVERIFY(f.device.singles.empty()); // the defaults are shown, not sent

    // The device refuses mode 1: the page says so and keeps the standard mode and its values.
    f.device.writeResult = 2;
    modes->setCurrentIndex(modes->findData(int(EffectMode1)));
    QCOMPARE(f.notices, std::vector<QString>{QStringLiteral("Set camera parameters failed. ")});
    QCOMPARE(modes->currentData().toInt(), int(EffectStandard));
    QCOMPARE(f.Ui().m_pSlider_Brightness->value(), 8);

    // "Default" puts the mode's defaults back; each moved slider sends its value.
    f.device.writeResult = 0;
    f.Ui().m_pSlider_Brightness->setValue(2);
    f.Ui().m_pbtnPictureDefault->click();
    QTRY_COMPARE(f.device.Count(f.device.singles), size_t(2));
    QCOMPARE(f.device.singles.back().value, uint32_t(LevelByte(8)));
    QCOMPARE(f.device.defaultsAsked, (std::vector<int>{EffectMode1, EffectStandard}));
}

void CPicturePageTest::DisplayLabelsAndZonesAreEditedOnThePreview()
{
    tagPictureFixture f(194);
    DEZ_PICCFG_V30 picture;
    std::memset(&picture, 0, sizeof(picture));
    picture.size = sizeof(picture);
    std::memcpy(picture.channelName, "Yard", 4);
    picture.showName = 1;
    picture.namePositionX = 101; // odd: comes back unless moved
    picture.namePositionY = 33;
    picture.timePositionX = 400;
    picture.timePositionY = 20;
    const uint16_t zone[] = {20, 40, 100, 60};
    std::memcpy(picture.privacyMasks, zone, sizeof(zone));
    DEZ_SHOWSTRING_V30 overlays;
    std::memset(&overlays, 0, sizeof(overlays));
    overlays.size = sizeof(overlays);
    overlays.lines[0] = {1, 2, 41, 61, {'H', 'i'}};
    f.fake.Seed(DEZ_GET_PICCFG_V30, s_nPictureChannel, picture);
    f.fake.Seed(DEZ_GET_SHOWSTRING_V30, s_nPictureChannel, overlays);
    f.fake.Link(DEZ_GET_PICCFG_V30, DEZ_SET_PICCFG_V30);
    f.fake.Link(DEZ_GET_SHOWSTRING_V30, DEZ_SET_SHOWSTRING_V30);
    f.Open();
    f.Ui().btnOSD->click();
    CStreamPreviewWnd* preview = f.page->PreviewWindow();
    QCOMPARE(preview->LabelPosition(0), QPoint(20, 30));
    QCOMPARE(preview->LabelPosition(8), QPoint(50, 16));
    QCOMPARE(preview->LabelPosition(9), QPoint(200, 10));
    QCOMPARE(preview->Rects().Slot(0), QRect(QPoint(10, 20), QPoint(60, 50)));

    // Saving unmoved writes nothing; a moved label and a new zone go back doubled.
    f.Ui().m_pbtnDisplaySave->click();
    QVERIFY(f.fake.Writes().empty());
    QVERIFY(QMetaObject::invokeMethod(preview, "OnOSDMouseRelease", Q_ARG(int, 0),
                                      Q_ARG(QPoint, preview->mapToGlobal(QPoint(30, 35)))));
    preview->Rects().Slot(1) = QRect(QPoint(100, 100), QPoint(150, 120));
    f.Ui().m_pbtnDisplaySave->click();
    const DEZ_PICCFG_V30 written = f.fake.Stored<DEZ_PICCFG_V30>(DEZ_GET_PICCFG_V30, s_nPictureChannel);
    QCOMPARE(written.namePositionX, uint16_t(101));
    QCOMPARE(written.privacyMasks[0], uint16_t(20));
    const uint16_t added[] = {200, 200, 100, 40};
    QVERIFY(std::memcmp(&written.privacyMasks[4], added, sizeof(added)) == 0);
    const DEZ_SHOWSTRING_V30 lines =
        f.fake.Stored<DEZ_SHOWSTRING_V30>(DEZ_GET_SHOWSTRING_V30, s_nPictureChannel);
    QCOMPARE(lines.lines[0].x, uint16_t(60));
    QCOMPARE(lines.lines[0].y, uint16_t(70));

    // A text past the overlay's 44 bytes is refused at the table, never cut: nothing is written.
    const size_t writes = f.fake.Writes().size();
    f.Ui().m_ptableWidgetString->item(1, 0)->setText(QString(45, QLatin1Char('x')));
    f.Ui().m_pbtnDisplaySave->click();
    QCOMPARE(f.fake.Writes().size(), writes);
    QCOMPARE(f.fake.Stored<DEZ_SHOWSTRING_V30>(DEZ_GET_SHOWSTRING_V30, s_nPictureChannel).lines[1].length,
             uint16_t(0));
}

void CPicturePageTest::AdvancedEditsTheCamerasRecordAndOffersTheReboot()
{
    tagPictureFixture f(194);
    f.device.cameraAbility = ImageCapability();
    tagDEZ_CAMERAPARAM_FIELDS stored{};
    stored.size = sizeof(stored);
    stored.brightness = 20;
    f.device.cameraParams = CameraParamRecord(stored);
    f.Open();
    QVERIFY(f.Ui().m_pBtnCCDParam->isEnabled());

    // A power line change saved in the dialog asks for the reboot; the device refuses it.
    f.device.rebootAnswer = false;
    const CDialogAnswer reboot = AnswerQuestion(true);
    const auto edited = OnImageDialog(
        [](CCDParam* dialog)
        {
            QComboBox* powerLine = dialog->Form().m_pComboBoxPowerLineFrequency;
            powerLine->setCurrentIndex(powerLine->findData(1));
            dialog->OnSave();
            dialog->DialogCloseSlot();
        });
    const size_t loadReads = f.device.cameraParamReads.size();
    f.Ui().m_pBtnCCDParam->click();
    QVERIFY(*edited);
    // "Advanced" reads the record again, from the camera's own channel.
    QCOMPARE(f.device.cameraParamReads.size(), loadReads + 1);
    QCOMPARE(f.device.cameraParamReads.back(), s_nPictureChannel);
    QCOMPARE(f.device.Count(f.device.cameraParamWrites), size_t(1));
    const tagDEZ_CAMERAPARAM_FIELDS written = CameraParamFields(f.device.cameraParamWrites[0]);
    QCOMPARE(written.powerLineFrequency, uint8_t(1));
    QCOMPARE(written.brightness, uint8_t(20));
    QVERIFY(reboot.Answered());
    QCOMPARE(f.device.reboots, 1);
    QCOMPARE(f.notices.back(), QStringLiteral("Reboot failed!"));

    // A pending reboot belongs to its camera: choosing the camera again drops it.
    f.page->OnRefreshStreamConfig();
    f.page->SelectCamera(-1);
    f.page->SelectCamera(s_nPictureCamera);
    const CDialogAnswer none = AnswerQuestion(true);
    f.page->RebootDevice();
    QVERIFY(!none.Answered());
    QCOMPARE(f.device.reboots, 1);

    // A device without the capability (error 23) turns "Advanced" off and says why, at the key
    // and in a notice; other errors are told.
    const size_t readsBefore = f.device.cameraParamReads.size();
    f.device.cameraAbility = Dizid::CameraPara();
    f.device.cameraAbilityError = 17;
    f.Ui().m_pBtnCCDParam->click();
    QCOMPARE(f.notices.back(),
             QStringLiteral("Network anomalies, Recorder fails to obtain capability set. Error code: 17."));
    f.device.cameraAbilityError = 23;
    f.Ui().m_pBtnCCDParam->click();
    QVERIFY(!f.Ui().m_pBtnCCDParam->isEnabled());
    const QString why = QStringLiteral("Recorder offers no image parameters to adjust for this camera.");
    QCOMPARE(f.notices.back(), why);
    QCOMPARE(f.Ui().m_pBtnCCDParam->toolTip(), why);
    QCOMPARE(f.device.cameraParamReads.size(), readsBefore);
}

// A camera whose capability lists no image parameters shows "Advanced" greyed with the reason as
// its tip from the page's load on, and one whose capability read failed says that instead.
void CPicturePageTest::AdvancedGreyedAtLoadSaysWhy()
{
    const struct
    {
        unsigned int error;
        const char* tip;
    } cases[] = {
        {23, "Recorder offers no image parameters to adjust for this camera."},
        {0, "Recorder offers no image parameters to adjust for this camera."},
        {17, "Network anomalies, Recorder fails to obtain capability set. Error code: 17."},
    };
    for (const auto& c : cases)
    {
        tagPictureFixture f(194);
        f.device.cameraAbility = Dizid::CameraPara();
        f.device.cameraAbilityError = c.error;
        f.Open();
        QVERIFY(!f.Ui().m_pBtnCCDParam->isHidden());
        QVERIFY(!f.Ui().m_pBtnCCDParam->isEnabled());
        QCOMPARE(f.Ui().m_pBtnCCDParam->toolTip(), QString::fromUtf8(c.tip));
    }
    tagPictureFixture offered(194);
    offered.device.cameraAbility = ImageCapability();
    offered.Open();
    QVERIFY(offered.Ui().m_pBtnCCDParam->isEnabled());
    QVERIFY(offered.Ui().m_pBtnCCDParam->toolTip().isEmpty());
}

// A reflex Return on "reboot now?" after the image parameters were saved is the harmless answer.
void CPicturePageTest::ReturnOnTheRebootOfferRebootsNothing()
{
    tagPictureFixture f(194);
    f.device.cameraAbility = ImageCapability();
    tagDEZ_CAMERAPARAM_FIELDS stored{};
    stored.size = sizeof(stored);
    f.device.cameraParams = CameraParamRecord(stored);
    f.Open();
    const CReturnOnQuestions reflex;
    const auto edited = OnImageDialog(
        [](CCDParam* dialog)
        {
            QComboBox* powerLine = dialog->Form().m_pComboBoxPowerLineFrequency;
            powerLine->setCurrentIndex(powerLine->findData(1));
            dialog->OnSave();
            dialog->DialogCloseSlot();
        });
    f.Ui().m_pBtnCCDParam->click();
    QVERIFY(*edited);
    QCOMPARE(f.device.Count(f.device.cameraParamWrites), size_t(1));
    QTRY_COMPARE(reflex.Returned().size(), 1);
    QVERIFY(reflex.LeftOpen().isEmpty());
    QCOMPARE(f.device.reboots, 0);
}

void CPicturePageTest::PreviewHeightFollowsTheVideoStandard_data()
{
    QTest::addColumn<int>("standard"); // -1: the device does not answer
    QTest::addColumn<int>("height");
    QTest::newRow("PAL") << 0 << 288;
    QTest::newRow("NTSC") << 1 << 240;
    QTest::newRow("unread") << -1 << 288;
}

void CPicturePageTest::PreviewHeightFollowsTheVideoStandard()
{
    QFETCH(int, standard);
    QFETCH(int, height);
    tagPictureFixture f(194);
    if (standard >= 0)
    {
        DEZ_VIDEOOUT_V30 outputs;
        std::memset(&outputs, 0, sizeof(outputs));
        outputs.standard = uint8_t(standard);
        f.fake.Seed(DEZ_GET_VIDEOOUTCFG_V30, 0, outputs);
    }
    f.Open();
    QCOMPARE(f.page->PreviewWindow()->DrawHeight(), height);
    QCOMPARE(f.Ui().m_pFrameView->height(), height);
}

void CPicturePageTest::ClosingTheMainWindowEndsThePreview()
{
    // The main window calls OnClose on every page through the page base.
    tagPictureFixture f(194);
    f.Open();
    CStreamPreviewWnd* preview = f.page->PreviewWindow();
    QVERIFY(preview->PreviewStream() != nullptr);
    CBaseFrame& asPage = *f.page;
    asPage.OnClose();
    QCOMPARE(preview->PreviewStream(), nullptr);
    QVERIFY(!preview->IsPreviewing());
}
