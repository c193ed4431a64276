#include "CameraConfigTests.h"
#include "CcdCapability.h"

#include "support/QuestionDriver.h"
#include "ui/cameraconfig/CCDParam.h"
#include "ui/cameraconfig/CCDParamForm.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/views/combo/ComboBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <cstring>

using namespace DizidTest;

namespace
{

const int s_nCcdUser = 4;
const unsigned s_nCcdChannel = 2;

// The dialog on a fake device: its writes, capability answers, notices and closing signals.
struct tagCcdFixture
{
    std::vector<tagDEZ_CAMERAPARAM_FIELDS> writes;
    int writeResult = 0;
    int capabilityReads = 0;
    std::vector<QString> notices;
    std::vector<QString> signalsSeen;
    std::unique_ptr<CCDParam> dialog;

    explicit tagCcdFixture(const QString& elements, const tagDEZ_CAMERAPARAM_FIELDS& record = StoredRecord())
    {
        tagCCDParamCalls calls;
        calls.write = [this](int user, int channel, tagDEZ_CAMERAPARAMCFG& written)
        {
            if (user != s_nCcdUser || channel != int(s_nCcdChannel))
                return -1;
            writes.push_back(CameraParamFields(written));
            return writeResult;
        };
        calls.capability = [this, elements](int, int, Dizid::CameraPara& capability, unsigned int&)
        {
            ++capabilityReads;
            capability = CcdCapability(elements);
            return true;
        };
        calls.notice = [this](const QString& text, QWidget*, bool) { notices.push_back(text); };
        dialog = std::make_unique<CCDParam>(nullptr, calls);
        for (auto signal : {std::make_pair(&CCDParam::RefreshStreamConfig, "refresh"),
                            std::make_pair(&CCDParam::LOPChangeReboot, "local output"),
                            std::make_pair(&CCDParam::LCChangeReboot, "line encode"),
                            std::make_pair(&CCDParam::IsNedReboot, "reboot")})
        {
            const QString name = QString::fromLatin1(signal.second);
            QObject::connect(dialog.get(), signal.first, [this, name] { signalsSeen.push_back(name); });
        }
        QVERIFY(dialog->SetParams(s_nCcdUser, s_nCcdChannel, "Gate", CcdCapability(elements),
                                  CameraParamRecord(record)));
    }

    DizidUiForMac::Ui_CCDParamClass& Ui() { return dialog->Form(); }

    // Closes the dialog; answer: -1 expects no question, otherwise saves (1) or discards (0).
    bool Close(int answer)
    {
        const DizidTest::CDialogAnswer question = DizidTest::AnswerCloseQuestion(
            answer == 1 ? CWarningDlg::CloseAnswer::Save : CWarningDlg::CloseAnswer::Discard);
        dialog->DialogCloseSlot();
        return question.Answered() == (answer >= 0);
    }

    static void Choose(QComboBox* list, int value)
    {
        const int index = list->findData(value);
        QVERIFY2(index >= 0,
                 qPrintable(QStringLiteral("no entry %1 in %2").arg(value).arg(list->objectName())));
        list->setCurrentIndex(index);
    }
};

QStringList ListTexts(const QComboBox* list)
{
    QStringList texts;
    for (int index = 0; index < list->count(); ++index)
        texts << list->itemText(index);
    return texts;
}

// The offsets at which two records differ.
std::vector<int> Differences(const tagDEZ_CAMERAPARAM_FIELDS& left, const tagDEZ_CAMERAPARAM_FIELDS& right)
{
    std::vector<int> offsets;
    const auto* a = reinterpret_cast<const uint8_t*>(&left);
    const auto* b = reinterpret_cast<const uint8_t*>(&right);
    for (int offset = 0; offset < int(sizeof(left)); ++offset)
    {
        if (a[offset] != b[offset])
            offsets.push_back(offset);
    }
    return offsets;
}

} // namespace

void CCCDParamTest::GroupsFollowTheCapability()
{
    // Only exposure: the dialog opens on its row, without "Default".
    tagCcdFixture exposureOnly(QStringLiteral("<Exposure>") + Range("ExposureSet", "7,8") +
                               QStringLiteral("</Exposure>"));
    QListWidget* rows = exposureOnly.Ui().m_pListWidget;
    QCOMPARE(rows->currentRow(), int(CCDParam::RowExposure));
    QCOMPARE(exposureOnly.Ui().m_pStackedWidget->currentIndex(), int(CCDParam::RowExposure));
    QVERIFY(!exposureOnly.Ui().m_pBtnDefault->isEnabled());
    for (int row = 0; row < CCDParam::RowCount; ++row)
        QCOMPARE(rows->item(row)->isHidden(), row != CCDParam::RowExposure);

    // Aperture alone, with a manual iris, offers nothing to edit: the row is hidden.
    tagDEZ_CAMERAPARAM_FIELDS manualIris = StoredRecord();
    manualIris.irisMode = 1;
    tagCcdFixture aperture(MinMax("AutoApertureLevel", 0, 10) + MinMax("HueLevel", 0, 100), manualIris);
    QVERIFY(aperture.Ui().m_pListWidget->item(CCDParam::RowExposure)->isHidden());
    QCOMPARE(aperture.Ui().m_pListWidget->currentRow(), int(CCDParam::RowVideo));
    QVERIFY(aperture.Ui().m_pBtnDefault->isEnabled());

    // Red gain alone shows the white balance row with that slider only.
    tagCcdFixture redGain(QStringLiteral("<WhiteBalance>") + MinMax("WhiteBalanceModeRGain", 0, 9) +
                          QStringLiteral("</WhiteBalance>"));
    QCOMPARE(redGain.Ui().m_pListWidget->currentRow(), int(CCDParam::RowWhiteBalance));
    QVERIFY(!redGain.Ui().m_pSliderWhiteBalanceRGain->isHidden());
    QVERIFY(redGain.Ui().m_pSliderWhiteBalanceBGain->isHidden());
    QVERIFY(redGain.Ui().m_pComboBoxWhiteBalanceMode->isHidden() &&
            redGain.Ui().m_pComboBoxWhiteBalanceMode_B->isHidden());

    // No entry for the camera's channel: nothing to edit or save; input refused.
    tagCCDParamCalls none;
    CCDParam refused(nullptr, none);
    QVERIFY(
        !refused.SetParams(-1, 2, "Gate", CcdCapability(EveryGroup()), CameraParamRecord(StoredRecord())));
    QVERIFY(!refused.SetParams(1, 0xFFFFFFFF, "Gate", CcdCapability(EveryGroup()),
                               CameraParamRecord(StoredRecord())));
    QVERIFY(refused.SetParams(1, 7, "Gate", CcdCapability(EveryGroup()), CameraParamRecord(StoredRecord())));
    QVERIFY(!refused.Form().m_pBtnSave->isEnabled());
    for (int row = 0; row < CCDParam::RowCount; ++row)
        QVERIFY(refused.Form().m_pListWidget->item(row)->isHidden());
}

void CCCDParamTest::ListsShowTheCapabilitysValues_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<int>("powerLine");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("texts");
    const auto row = [](const char* name, const QString& elements, int powerLine, const char* list,
                        const QStringList& texts)
    { QTest::newRow(name) << elements << powerLine << QString::fromLatin1(list) << texts; };
    row("sharpness as a list", Range("SharpnessLevel", "0,1,5,20"), 0, "m_pcomboBoxSharpness",
        {"Auto", "Manual", "4"});
    row("white balance, three modes",
        QStringLiteral("<WhiteBalance>%1</WhiteBalance>").arg(Range("WhiteBalanceMode", "1,2,3")), 0,
        "m_pComboBoxWhiteBalanceMode", {"AWB1", "AWB2", "Auto Ctrl"});
    row("white balance, four modes",
        QStringLiteral("<WhiteBalance>%1</WhiteBalance>").arg(Range("WhiteBalanceMode", "0,1,2,10")), 0,
        "m_pComboBoxWhiteBalanceMode_B", {"Manual", "Auto", "Autotrace"});
    const QString times = QStringLiteral("<Exposure>%1%2</Exposure>")
                              .arg(Range("ExposureSet", "4,5,6,15"), MinMax("exposureUSERSET", 1, 40000));
    row("exposure at 60 Hz", times, 1, "m_pComboBoxExposureTime",
        {"1/30(40000us)", "1/60(20000us)", "1/120(10000us)", "Customize"});
    row("exposure at 50 Hz", times, 0, "m_pComboBoxExposureTime",
        {"1/25(40000us)", "1/50(20000us)", "1/100(10000us)", "Customize"});
    row("backlight on/off", QStringLiteral("<Backlight>%1</Backlight>").arg(Range("BacklightMode", "0,1")), 0,
        "m_pComboBoxBackLightMode_Y", {"Disable", "On"});
    row("backlight with auto",
        QStringLiteral("<Backlight>%1</Backlight>").arg(Range("BacklightMode", "0,1,2")), 0,
        "m_pComboBoxBackLightMode_B", {"Disable", "On", "Auto"});
    row("backlight areas",
        QStringLiteral("<Backlight>%1</Backlight>").arg(Range("BacklightMode", "0,1,2,3,4,5")), 0,
        "m_pComboBoxBackLightMode", {"Disable", "Up", "Down", "Left", "Right", "Middle"});
    row("backlight level list",
        QStringLiteral("<Backlight>%1</Backlight>").arg(Range("BacklightLevel", "0,1,2")), 0,
        "m_pComboBoxBackLightLevel", {"Low", "Middle", "High"});
    row("local output", Range("LOCALOUTPUT", "0,1,2,5,20,28"), 0, "m_pComboBoxLocalOutput",
        {"Disable", "BNC Output", "HDMI Disable", "HDMI 720P50", "HDMI 1080P60"});
    row("power line", Range("PowerLineFrequencyMode", "0,1"), 0, "m_pComboBoxPowerLineFrequency",
        {"50HZ", "60HZ"});
    const auto schedule = [](const QString& inner) {
        return QStringLiteral("<DayNightFilter><SwitchSchedule>%1</SwitchSchedule></DayNightFilter>")
            .arg(inner);
    };
    row("day to night list", schedule(Range("DayToNightFilterLevel", "0,1,2")), 0, "m_pComboBoxDayToNight",
        {"Low", "Middle", "High"});
    row("filter time list", schedule(Range("DayNightFilterTime", "0,1,2,3,4,5,6,7,9")), 0,
        "m_pComboBoxDayNightFilterTime", {"2s", "3s", "5s", "10s", "15s", "30s", "45s", "60s"});
    row("noise reduction modes",
        QStringLiteral("<DigitalNoiseReduction>%1</DigitalNoiseReduction>")
            .arg(Range("DigitalNoiseReductionEnable", "0,1,2")),
        0, "m_pComboBoxDNRMode", {"Disable", "Normal Mode", "Expert Mode"});
    row("digital zoom", Range("DigitalZoom", "0,1,2"), 0, "m_pComboBoxDigitalZoom", {"Disable", "X2", "X4"});
}

void CCCDParamTest::ListsShowTheCapabilitysValues()
{
    QFETCH(QString, elements);
    QFETCH(int, powerLine);
    QFETCH(QString, list);
    QFETCH(QStringList, texts);
    tagDEZ_CAMERAPARAM_FIELDS record = StoredRecord();
    record.powerLineFrequency = uint8_t(powerLine);
    tagCcdFixture f(elements, record);
    auto* shown = f.dialog->findChild<QComboBox*>(list);
    QVERIFY(shown != nullptr);
    QVERIFY(!shown->isHidden());
    QCOMPARE(ListTexts(shown), texts);
}

void CCCDParamTest::UntouchedDialogWritesNothing()
{
    tagCcdFixture f(EveryGroup());
    f.dialog->OnSave();
    QCOMPARE(f.notices, std::vector<QString>{QStringLiteral("Save successful!")});
    QVERIFY(f.Close(-1));
    QVERIFY(f.writes.empty());
    QVERIFY(f.signalsSeen.empty());
}

void CCCDParamTest::SaveWritesOnlyTheChangedBytes()
{
    tagCcdFixture f(EveryGroup());
    tagCcdFixture::Choose(f.Ui().m_pComboBoxPowerLineFrequency, 1);
    f.Ui().m_pSliderBrightness->setValue(77);
    f.dialog->OnSave();
    QCOMPARE(f.writes.size(), size_t(1));
    QCOMPARE(Differences(f.writes[0], StoredRecord()), (std::vector<int>{4, 116}));
    QCOMPARE(f.notices.back(), QStringLiteral("Save successful."));
    QCOMPARE(f.capabilityReads, 1);
    // Saved already: the second press writes nothing.
    f.dialog->OnSave();
    QCOMPARE(f.writes.size(), size_t(1));
    QCOMPARE(f.notices.back(), QStringLiteral("Save successful!"));
    // A change declined on closing is not written; the saved power line still asks for the
    // refresh and the reboot.
    tagCcdFixture::Choose(f.Ui().m_pComboBoxMirror, 3);
    QVERIFY(f.Close(0));
    QCOMPARE(f.writes.size(), size_t(1));
    QCOMPARE(f.signalsSeen, (std::vector<QString>{"refresh", "reboot"}));
}

void CCCDParamTest::ClosingAsksOnceForWhatReachedTheDevice()
{
    // Local output and line encode saved: one reboot, after both.
    tagCcdFixture both(EveryGroup());
    tagCcdFixture::Choose(both.Ui().m_pComboBoxLocalOutput, 20);
    tagCcdFixture::Choose(both.Ui().m_pComboBoxModeLineEncode, 1);
    both.dialog->OnSave();
    QVERIFY(both.Close(-1));
    QCOMPARE(both.signalsSeen, (std::vector<QString>{"local output", "line encode", "reboot"}));

    // Declined: nothing written, nothing asked for.
    tagCcdFixture declined(EveryGroup());
    tagCcdFixture::Choose(declined.Ui().m_pComboBoxPowerLineFrequency, 1);
    QVERIFY(declined.Close(0));
    QVERIFY(declined.writes.empty());
    QVERIFY(declined.signalsSeen.empty());

    // Confirmed: written, then asked for.
    tagCcdFixture confirmed(EveryGroup());
    tagCcdFixture::Choose(confirmed.Ui().m_pComboBoxPowerLineFrequency, 1);
    QVERIFY(confirmed.Close(1));
    QCOMPARE(confirmed.writes.size(), size_t(1));
    QCOMPARE(confirmed.notices.back(), QStringLiteral("Save successful."));
    QCOMPARE(confirmed.signalsSeen, (std::vector<QString>{"refresh", "reboot"}));

    // Confirmed but refused by the device: the device kept its settings, so nothing to refresh.
    tagCcdFixture refused(EveryGroup());
    refused.writeResult = -1;
    tagCcdFixture::Choose(refused.Ui().m_pComboBoxPowerLineFrequency, 1);
    QVERIFY(refused.Close(1));
    QCOMPARE(refused.notices.back(), QStringLiteral("Save failed!"));
    QVERIFY(refused.signalsSeen.empty());
}

void CCCDParamTest::ValuesWithoutAnEntryAreKept()
{
    tagDEZ_CAMERAPARAM_FIELDS record = StoredRecord();
    record.localOutput = 24;      // not among 0, 1, 2, 20, 21
    record.whiteBalanceMode = 10; // the short list has no "Manual" of that value
    const QString elements =
        EveryGroup().replace(Range("WhiteBalanceMode", "1,2,3"), Range("WhiteBalanceMode", "0,1,2,10"));
    tagCcdFixture f(elements, record);
    QCOMPARE(f.Ui().m_pComboBoxLocalOutput->currentIndex(), -1);
    QCOMPARE(f.Ui().m_pComboBoxWhiteBalanceMode_B->currentIndex(), -1);
    // Shown as themselves, never as an empty list.
    QCOMPARE(f.Ui().m_pComboBoxLocalOutput->placeholderText(), QStringLiteral("24 (not in the list)"));
    QCOMPARE(f.Ui().m_pComboBoxWhiteBalanceMode_B->placeholderText(), QStringLiteral("10 (not in the list)"));
    f.Ui().m_pSliderHue->setValue(60);
    f.dialog->OnSave();
    QCOMPARE(f.writes.size(), size_t(1));
    QCOMPARE(Differences(f.writes[0], record), (std::vector<int>{8}));
    QVERIFY(f.Close(-1));
    QVERIFY(f.signalsSeen.empty());
}

// Values the controls cannot show (below a slider's minimum, missing from a list) and modes that
// exclude each other stored together: opened and closed untouched, the dialog neither asks nor
// writes; an edit writes its own byte and leaves those values alone.
void CCCDParamTest::LoadingLeavesTheRecordAsStored()
{
    tagDEZ_CAMERAPARAM_FIELDS belowTheControls = StoredRecord();
    belowTheControls.whiteBalanceRGain = belowTheControls.whiteBalanceBGain = 0;
    belowTheControls.wdrMode = 0;
    belowTheControls.wdrLevel1 = belowTheControls.wdrLevel2 = belowTheControls.wdrContrastLevel = 0;
    belowTheControls.dayNightFilterTime = 0;
    belowTheControls.backlightMode = 0;
    const QString raisedMinimums =
        QStringLiteral("<WhiteBalance>") + Range("WhiteBalanceMode", "1,2") +
        MinMax("WhiteBalanceModeRGain", 2, 12) + MinMax("WhiteBalanceModeBGain", 3, 13) +
        QStringLiteral("</WhiteBalance><WDR>") + Range("WDREnabled", "1,2") + MinMax("WDRLevel1", 2, 12) +
        MinMax("WDRLevel2", 3, 13) + MinMax("WDRContrastLevel", 4, 14) +
        QStringLiteral("</WDR><DayNightFilter><SwitchSchedule>") + MinMax("DayNightFilterTime", 4, 14) +
        QStringLiteral("</SwitchSchedule></DayNightFilter><Backlight>") + Range("BacklightMode", "0,1,2,3") +
        QStringLiteral("</Backlight>");
    tagDEZ_CAMERAPARAM_FIELDS bothOn = StoredRecord();
    bothOn.wdrMode = 1;
    bothOn.backlightMode = 3;
    const struct
    {
        const char* name;
        QString elements;
        tagDEZ_CAMERAPARAM_FIELDS record;
    } cases[] = {{"below the controls", raisedMinimums, belowTheControls},
                 {"WDR and backlight both on", EveryGroup(), bothOn}};
    for (const auto& loaded : cases)
    {
        tagCcdFixture untouched(loaded.elements, loaded.record);
        QVERIFY2(untouched.Close(-1), loaded.name);
        QVERIFY2(untouched.writes.empty(), loaded.name);
    }

    // The blue gain moved, then backlight compensation turned on: WDR has no "Disable" entry to
    // fall back to, so its stored mode stays.
    tagCcdFixture edited(raisedMinimums, belowTheControls);
    DizidUiForMac::Ui_CCDParamClass& ui = edited.Ui();
    QCOMPARE(ui.m_pSliderWhiteBalanceRGain->value(), 2);
    ui.m_pSliderWhiteBalanceBGain->setValue(7);
    tagCcdFixture::Choose(ui.m_pComboBoxBackLightMode, 3);
    QCOMPARE(ui.m_pComboBoxWDRMode->currentIndex(), -1);
    edited.dialog->OnSave();
    QCOMPARE(edited.writes.size(), size_t(1));
    QCOMPARE(Differences(edited.writes[0], belowTheControls), (std::vector<int>{22, 84}));
    QCOMPARE(edited.writes[0].whiteBalanceBGain, uint8_t(7));
    QVERIFY(edited.Close(-1));
}

void CCCDParamTest::FailedWritesLeaveTheLoadedRecord()
{
    tagCcdFixture f(EveryGroup());
    f.writeResult = -1;
    f.Ui().m_pSliderContrast->setValue(90);
    f.dialog->OnSave();
    QCOMPARE(f.notices.back(), QStringLiteral("Save failed!"));
    QCOMPARE(f.dialog->LoadedParam().contrast, uint8_t(40));
    QCOMPARE(f.capabilityReads, 0);

    // Default: refused defaults are reported and not taken.
    tagCcdFixture defaults(
        MinMax("BrightnessLevel", 0, 100) +
        QStringLiteral("<ContrastLevel><Min>0</Min><Max>100</Max><Default>64</Default></ContrastLevel>"));
    defaults.writeResult = -1;
    defaults.dialog->OnBtnDefault();
    QCOMPARE(defaults.writes.size(), size_t(1));
    QCOMPARE(defaults.notices, std::vector<QString>{QStringLiteral("Save failed!")});
    QCOMPARE(defaults.dialog->LoadedParam().brightness, uint8_t(40));
    QCOMPARE(defaults.Ui().m_pSliderContrast->value(), 40);
    // Accepted: both values and the sliders follow.
    defaults.writeResult = 0;
    defaults.dialog->OnBtnDefault();
    QCOMPARE(defaults.notices.back(), QStringLiteral("Default."));
    QCOMPARE(defaults.writes.back().brightness, uint8_t(50));
    QCOMPARE(defaults.writes.back().contrast, uint8_t(64));
    QCOMPARE(defaults.Ui().m_pSliderContrast->value(), 64);
    // Already at the defaults: nothing to send.
    defaults.dialog->OnBtnDefault();
    QCOMPARE(defaults.writes.size(), size_t(2));
    QVERIFY(defaults.Close(-1));
}

void CCCDParamTest::DependentControlsFollowTheirModes()
{
    tagCcdFixture f(EveryGroup());
    DizidUiForMac::Ui_CCDParamClass& ui = f.Ui();
    // WDR and backlight compensation exclude each other.
    tagCcdFixture::Choose(ui.m_pComboBoxWDRMode, 1);
    QVERIFY(ui.m_pSliderWDRLevel2->isEnabled());
    QVERIFY(!ui.m_pComboBoxBackLightMode->isEnabled());
    QCOMPARE(ui.m_pComboBoxBackLightMode->currentIndex(), 0);
    tagCcdFixture::Choose(ui.m_pComboBoxWDRMode, 0);
    QVERIFY(!ui.m_pSliderWDRLevel2->isEnabled());
    QVERIFY(ui.m_pComboBoxBackLightMode->isEnabled());
    tagCcdFixture::Choose(ui.m_pComboBoxBackLightMode, 3);
    QVERIFY(ui.m_pSliderBackLightLevel->isEnabled());
    QVERIFY(!ui.m_pComboBoxWDRMode->isEnabled());
    QCOMPARE(ui.m_pComboBoxWDRMode->currentData().toInt(), 0);

    // Noise reduction: the level in normal mode, spectral and temporal in expert mode.
    tagCcdFixture::Choose(ui.m_pComboBoxDNRMode, 2);
    QVERIFY(!ui.m_pSliderDNRLevel->isEnabled());
    QVERIFY(ui.m_pSliderDNRSpeciralLevel->isEnabled() && ui.m_pSliderDNRTemporalLevel->isEnabled());
    ui.m_pSliderDNRLevel->setValue(99);
    ui.m_pSliderDNRSpeciralLevel->setValue(70);

    // Automatic day/night switching leaves the gain to the camera.
    tagCcdFixture::Choose(ui.m_pComboBoxDayNightFilterMode, 2);
    QVERIFY(!ui.m_pSliderGain->isEnabled());
    ui.m_pSliderGain->setValue(90);
    // Gamma correction off keeps its level; manual iris keeps the aperture.
    tagCcdFixture::Choose(ui.m_pComboBoxGammaCorrection, 0);
    QVERIFY(!ui.m_pSliderGammaCorrectionLevel->isEnabled());
    ui.m_pSliderGammaCorrectionLevel->setValue(5);
    tagCcdFixture::Choose(ui.m_pComboBoxIrisMode, 1);
    QVERIFY(!ui.m_pSliderAutoApertureLevel->isEnabled());
    ui.m_pSliderAutoApertureLevel->setValue(99);
    // The day-to-night level is shown, not edited.
    QVERIFY(!ui.m_pComboBoxDayToNight->isHidden());
    QVERIFY(ui.m_pSliderDayToNight->isHidden());

    f.dialog->OnSave();
    QCOMPARE(f.writes.size(), size_t(1));
    const tagDEZ_CAMERAPARAM_FIELDS& written = f.writes[0];
    const tagDEZ_CAMERAPARAM_FIELDS stored = StoredRecord();
    QCOMPARE(written.dnrMode, uint8_t(2));
    QCOMPARE(written.dnrLevel, stored.dnrLevel);
    QCOMPARE(written.dnrSpectralLevel, uint8_t(70));
    QCOMPARE(written.gain, stored.gain);
    QCOMPARE(written.gammaCorrectionEnabled, uint8_t(0));
    QCOMPARE(written.gammaCorrectionLevel, stored.gammaCorrectionLevel);
    QCOMPARE(written.irisMode, uint8_t(1));
    QCOMPARE(written.autoApertureLevel, stored.autoApertureLevel);
    QCOMPARE(written.backlightMode, uint8_t(3));
    QCOMPARE(written.wdrMode, uint8_t(0));
    QCOMPARE(written.wdrLevel1, stored.wdrLevel1);
    QVERIFY(f.Close(-1));
}

void CCCDParamTest::CustomExposureTimeIsChecked()
{
    tagDEZ_CAMERAPARAM_FIELDS record = StoredRecord();
    record.exposureTime = 33333;
    tagCcdFixture f(EveryGroup(), record);
    DizidUiForMac::Ui_CCDParamClass& ui = f.Ui();
    QCOMPARE(ui.m_pComboBoxExposureTime->currentText(), QStringLiteral("Customize"));
    QVERIFY(!ui.m_pLineEditExposureTime->isHidden());
    QCOMPARE(ui.m_pLineEditExposureTime->text(), QStringLiteral("33333"));

    // An emptied time blocks saving and closing with save, on the exposure page.
    ui.m_pLineEditExposureTime->clear();
    ui.m_pListWidget->setCurrentRow(CCDParam::RowVideo);
    f.dialog->OnSave();
    QVERIFY(f.writes.empty());
    QCOMPARE(ui.m_pStackedWidget->currentIndex(), int(CCDParam::RowExposure));
    QVERIFY(f.Close(1));
    QVERIFY(f.writes.empty());

    // A listed time hides the edit and is written in microseconds; "Customize" takes the text.
    tagCcdFixture::Choose(ui.m_pComboBoxExposureTime, 4000);
    QVERIFY(ui.m_pLineEditExposureTime->isHidden());
    f.dialog->OnSave();
    QCOMPARE(f.writes.back().exposureTime, 4000u);
    tagCcdFixture::Choose(ui.m_pComboBoxExposureTime, 0);
    ui.m_pLineEditExposureTime->setText(QStringLiteral("1234"));
    f.dialog->OnSave();
    QCOMPARE(f.writes.back().exposureTime, 1234u);

    // A stored time above the custom range shows the range's top, but the record keeps the
    // stored time: closing untouched does not ask.
    record.exposureTime = 50000;
    tagCcdFixture high(EveryGroup(), record);
    QCOMPARE(high.Ui().m_pLineEditExposureTime->text(), QStringLiteral("40000"));
    QVERIFY(high.Close(-1));
    QVERIFY(high.writes.empty());

    // A stored 0 (below the range) neither blocks saving another edit nor is written; a typed
    // time is checked and written again.
    record.exposureTime = 0;
    tagCcdFixture zero(EveryGroup(), record);
    QCOMPARE(zero.Ui().m_pComboBoxExposureTime->currentText(), QStringLiteral("Customize"));
    zero.Ui().m_pSliderHue->setValue(60);
    zero.dialog->OnSave();
    QCOMPARE(zero.writes.size(), size_t(1));
    QCOMPARE(Differences(zero.writes[0], record), (std::vector<int>{8}));
    zero.Ui().m_pLineEditExposureTime->setText(QStringLiteral("0"));
    zero.dialog->OnSave();
    QCOMPARE(zero.writes.size(), size_t(1));
    zero.Ui().m_pLineEditExposureTime->setText(QStringLiteral("1234"));
    zero.dialog->OnSave();
    QCOMPARE(zero.writes.back().exposureTime, 1234u);
    QVERIFY(zero.Close(-1));
}

// The frame has Confirm, Cancel and the close key.  Return and Enter in the form leave the dialog
// open; with an edit, Escape, Cancel, the close key and the window manager's close each ask:
// Cancel stays with the edit, Discard closes without a write, Confirm writes and closes.
void CCCDParamTest::ClosingWithAnEditAsksEveryWay_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Escape") << 0;
    QTest::newRow("Cancel") << 1;
    QTest::newRow("close key") << 2;
    QTest::newRow("window manager") << 3;
}

void CCCDParamTest::ClosingWithAnEditAsksEveryWay()
{
    QFETCH(int, way);
    tagCcdFixture f(EveryGroup());
    bool keysShown = false;
    bool stayedOnReturn = false;
    bool stayedOnCancel = false;
    int hueKept = -1;
    bool asked = false;
    QTimer::singleShot(0,
                       [&]
                       {
                           QWidget* window = f.dialog->window();
                           keysShown = true;
                           for (const char* key : {"m_pConfirmBtn", "m_pCancelBtn", "m_pCloseBtn"})
                           {
                               auto* button = window->findChild<QPushButton*>(QString::fromLatin1(key));
                               keysShown = keysShown && button != nullptr && button->isVisibleTo(window);
                           }
                           for (int key : {Qt::Key_Return, Qt::Key_Enter})
                               QTest::keyClick(f.dialog.get(), Qt::Key(key));
                           QApplication::processEvents();
                           stayedOnReturn = window->isVisible();
                           f.Ui().m_pSliderHue->setValue(f.Ui().m_pSliderHue->value() == 30 ? 31 : 30);
                           const int hue = f.Ui().m_pSliderHue->value();
                           const auto close = [&]
                           {
                               switch (way)
                               {
                               case 0:
                                   QTest::keyClick(f.Ui().m_pSliderHue, Qt::Key_Escape);
                                   break;
                               case 1:
                                   window->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->click();
                                   break;
                               case 2:
                                   window->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"))->click();
                                   break;
                               default:
                                   window->close();
                               }
                           };
                           {
                               const auto stay =
                                   DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Stay);
                               close();
                               asked = stay.Answered();
                           }
                           stayedOnCancel = window->isVisible();
                           hueKept = f.Ui().m_pSliderHue->value() == hue ? 1 : 0;
                           const auto discard =
                               DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
                           close();
                           asked = asked && discard.Answered();
                       });
    f.dialog->ExecDialog(nullptr, QStringLiteral("CCD Parameters"));
    QVERIFY(keysShown);
    QVERIFY(stayedOnReturn);
    QVERIFY(asked);
    QVERIFY(stayedOnCancel);
    QCOMPARE(hueKept, 1);
    QVERIFY(f.writes.empty());
}

void CCCDParamTest::ConfirmWritesAndCloses()
{
    tagCcdFixture f(EveryGroup());
    int hue = -1;
    QTimer::singleShot(
        0,
        [&]
        {
            f.Ui().m_pSliderHue->setValue(f.Ui().m_pSliderHue->value() == 30 ? 31 : 30);
            hue = f.Ui().m_pSliderHue->value();
            f.dialog->window()->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
        });
    f.dialog->ExecDialog(nullptr, QStringLiteral("CCD Parameters"));
    QCOMPARE(f.writes.size(), size_t(1));
    QCOMPARE(int(f.writes[0].hue), hue);
    QVERIFY(!f.dialog->window()->isVisible());
}
