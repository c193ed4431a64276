// The nine groups of the image parameter dialog: each Init sets its controls up from the
// capability entry and the record as loaded, each Trans copies its shown controls into the
// working record.  A list without a selection (the stored value has no entry) and a slider
// still showing a stored value its range cannot hold write nothing, so the device keeps a value
// the user never chose.
#include "ui/cameraconfig/CCDParam.h"
#include "ui/cameraconfig/CCDParamForm.h"
#include "ui/configkit/Fields.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/input/IntValidator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace
{

using CcdTextOf = QString (*)(int);

QString CcdTr(const char* text)
{
    return QCoreApplication::translate("CCDParam", text);
}

// The text of value in a table of {value, text}; empty when the table has none.
QString CcdLookUp(int value, std::initializer_list<std::pair<int, const char*>> table, bool translated)
{
    for (const auto& row : table)
    {
        if (row.first == value)
            return translated ? CcdTr(row.second) : QString::fromLatin1(row.second);
    }
    return QString();
}

QString SharpnessText(int value)
{
    if (value == 0)
        return QStringLiteral("Auto");
    if (value == 1)
        return QStringLiteral("Manual");
    return value >= 2 && value <= 17 ? QString::number(value - 1) : QString();
}

QString WhiteBalanceText(int value)
{
    return CcdLookUp(value,
                     {{1, "AWB1"},
                      {2, "AWB2"},
                      {3, "Auto Ctrl"},
                      {10, "Manual"},
                      {11, "Auto Trace"},
                      {12, "One Push"},
                      {13, "Indoor"},
                      {14, "Outdoor"},
                      {15, "Outdoor Auto"},
                      {16, "SodiumLight Auto"}},
                     true);
}

QString WhiteBalanceShortText(int value)
{
    return CcdLookUp(value, {{0, "Manual"}, {1, "Auto"}, {2, "Autotrace"}}, true);
}

QString IrisText(int value)
{
    return CcdLookUp(value, {{0, "Auto Iris"}, {1, "Manual Iris"}}, true);
}

QString LevelText(int value)
{
    return CcdLookUp(value, {{0, "Low"}, {1, "Middle"}, {2, "High"}}, true);
}

QString WdrModeText(int value)
{
    return CcdLookUp(value, {{0, "Disable"}, {1, "Enable"}, {2, "Auto"}}, true);
}

QString FilterTypeText(int value)
{
    return CcdLookUp(value, {{0, "Day"}, {1, "Night"}, {2, "Auto"}}, true);
}

QString FilterTimeText(int value)
{
    return CcdLookUp(
        value, {{0, "2s"}, {1, "3s"}, {2, "5s"}, {3, "10s"}, {4, "15s"}, {5, "30s"}, {6, "45s"}, {7, "60s"}},
        true);
}

QString SwitchText(int value)
{
    return CcdLookUp(value, {{0, "Disable"}, {1, "Enable"}}, true);
}

QString DnrModeText(int value)
{
    return CcdLookUp(value, {{0, "Disable"}, {1, "Normal Mode"}, {2, "Expert Mode"}}, true);
}

QString BackLightText(int value)
{
    return CcdLookUp(
        value,
        {{0, "Disable"}, {1, "Up"}, {2, "Down"}, {3, "Left"}, {4, "Right"}, {5, "Middle"}, {6, "Custom"}},
        true);
}

QString BackLightOnOffText(int value)
{
    return CcdLookUp(value, {{0, "Disable"}, {1, "On"}}, true);
}

QString BackLightAutoText(int value)
{
    return CcdLookUp(value, {{0, "Disable"}, {1, "On"}, {2, "Auto"}}, true);
}

QString PowerLineText(int value)
{
    return CcdLookUp(value, {{0, "50HZ"}, {1, "60HZ"}}, false);
}

QString MirrorText(int value)
{
    return CcdLookUp(value, {{0, "Disable"}, {1, "Left-Right"}, {2, "Up-Down"}, {3, "Center"}}, true);
}

QString DigitalZoomText(int value)
{
    return value == 0 ? CcdTr("Disable") : CcdLookUp(value, {{1, "X2"}, {2, "X4"}}, false);
}

QString LocalOutputText(int value)
{
    if (value == 0 || value == 1)
        return CcdLookUp(value, {{0, "Disable"}, {1, "BNC Output"}}, true);
    return CcdLookUp(value,
                     {{2, "HDMI Disable"},
                      {20, "HDMI 720P50"},
                      {21, "HDMI 720P60"},
                      {22, "HDMI 1080I60"},
                      {23, "HDMI 1080I50"},
                      {24, "HDMI 1080P24"},
                      {25, "HDMI 1080P25"},
                      {26, "HDMI 1080P30"},
                      {27, "HDMI 1080P50"},
                      {28, "HDMI 1080P60"}},
                     false);
}

QString SceneText(int value)
{
    return CcdLookUp(value, {{0, "Outdoor"}, {1, "Indoor"}}, true);
}

// The exposure times: capability value -> microseconds, and the text (50 or 60 Hz for 4-6).
const unsigned s_ccdExposureMicroseconds[] = {320000, 200000, 160000, 80000, 40000, 20000, 10000, 4000,
                                              2000,   1333,   1000,   500,   250,   100,   10};

QString ExposureText(int value, bool sixtyHertz)
{
    static const char* const fixedTexts[] = {"1/250(4000us)",  "1/500(2000us)", "1/750(1333us)",
                                             "1/1000(1000us)", "1/2000(500us)", "1/4000(250us)",
                                             "1/10000(100us)", "1/100000(10us)"};
    switch (value)
    {
    case 0:
        return CcdTr("Auto * 8(320000us)");
    case 1:
        return CcdTr("Auto * 5(200000us)");
    case 2:
        return CcdTr("Auto * 4(160000us)");
    case 3:
        return CcdTr("Auto * 2(80000us)");
    case 4:
        return QString::fromLatin1(sixtyHertz ? "1/30(40000us)" : "1/25(40000us)");
    case 5:
        return QString::fromLatin1(sixtyHertz ? "1/60(20000us)" : "1/50(20000us)");
    case 6:
        return QString::fromLatin1(sixtyHertz ? "1/120(10000us)" : "1/100(10000us)");
    default:
        break;
    }
    return value >= 7 && value <= 14 ? QString::fromLatin1(fixedTexts[value - 7]) : QString();
}

// Empties the list and adds one entry per value that has a text.
void CcdFill(QComboBox* list, const std::vector<int>& values, CcdTextOf text)
{
    list->clear();
    for (int value : values)
    {
        const QString shown = text(value);
        if (!shown.isEmpty())
            list->addItem(shown, value);
    }
}

// Selects the entry of value; a value the list has no entry for shows as itself and stays stored.
void CcdSelect(QComboBox* list, int value)
{
    qDizid::ConfigKit::ShowCode(list, value);
}

void CcdShow(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* widget : widgets)
        widget->setVisible(shown);
}

void CcdEnable(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

// A stored value outside the range shows as the nearest end but stays in the record until the
// user moves the slider.
void CcdSetSlider(CSlider* slider, int min, int max, unsigned value)
{
    slider->setRange(min, max);
    slider->setValue(int(value));
    slider->setProperty(CCDParam::s_pszStoredKept, int(value) < min || int(value) > max);
}

void CcdSetSlider(CSlider* slider, const Dizid::MinMaxElement& element, unsigned value)
{
    CcdSetSlider(slider, int(element.min), int(element.max), value);
}

// The value an entry carries; a negative index reads as 0.
int CcdEntryValue(const QComboBox* list, int index)
{
    return index < 0 ? 0 : list->itemData(index).toInt();
}

// The list's selected value into field when the list is shown and has a selection.
bool CcdTakeList(const QComboBox* list, uint8_t& field)
{
    if (list->isHidden() || list->currentIndex() < 0)
        return false;
    field = uint8_t(list->currentData().toInt());
    return true;
}

bool CcdSliderEdited(const CSlider* slider)
{
    return !slider->property(CCDParam::s_pszStoredKept).toBool();
}

void CcdTakeSlider(const CSlider* slider, uint8_t& field)
{
    if (!slider->isHidden() && CcdSliderEdited(slider))
        field = uint8_t(slider->value());
}

} // namespace

// ---- video parameters and white balance ----------------------------------------------------

bool CCDParam::InitVideoParameters()
{
    const Dizid::CameraParaChannelEntry& entry = *Entry();
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    const tagDEZ_CAMERAPARAM_FIELDS& stored = m_loadedParam;
    const struct
    {
        QLabel* label;
        CSlider* slider;
        const Dizid::MinMaxElement& element;
        uint8_t value;
    } plain[] = {{ui.m_pLabelBrightness, ui.m_pSliderBrightness, entry.BrightnessLevel, stored.brightness},
                 {ui.m_pLabelContrast, ui.m_pSliderContrast, entry.ContrastLevel, stored.contrast},
                 {ui.m_pLabelSaturation, ui.m_pSliderSaturation, entry.SaturationLevel, stored.saturation},
                 {ui.m_pLabelHue, ui.m_pSliderHue, entry.HueLevel, stored.hue},
                 {ui.m_pLabelGain, ui.m_pSliderGain, entry.GainLevel, stored.gain}};
    bool shown = false;
    for (const auto& row : plain)
    {
        CcdShow({row.label, row.slider}, row.element.supported);
        if (row.element.supported)
            CcdSetSlider(row.slider, row.element, row.value);
        shown = shown || row.element.supported;
    }
    CcdEnable({ui.m_pLabelGain, ui.m_pSliderGain}, stored.dayNightFilterType != 2);

    const bool sharpnessSlider = entry.SharpnessLevel.minMax.supported;
    const bool sharpnessList = !sharpnessSlider && entry.SharpnessLevel.range.supported;
    CcdShow({ui.m_pLabelSharpness, ui.m_pSliderSharpness}, sharpnessSlider);
    CcdShow({ui.m_pLabelSharpness_2, ui.m_pcomboBoxSharpness}, sharpnessList);
    if (sharpnessSlider)
        CcdSetSlider(ui.m_pSliderSharpness, entry.SharpnessLevel.minMax, stored.sharpness);
    ui.m_pcomboBoxSharpness->clear();
    if (sharpnessList)
    {
        CcdFill(ui.m_pcomboBoxSharpness, entry.SharpnessLevel.range.range, SharpnessText);
        CcdSelect(ui.m_pcomboBoxSharpness, stored.sharpness);
    }
    return shown || sharpnessSlider || sharpnessList;
}

void CCDParam::TransVideoParameters()
{
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    CcdTakeSlider(ui.m_pSliderBrightness, m_workParam.brightness);
    CcdTakeSlider(ui.m_pSliderContrast, m_workParam.contrast);
    CcdTakeSlider(ui.m_pSliderSaturation, m_workParam.saturation);
    CcdTakeSlider(ui.m_pSliderHue, m_workParam.hue);
    if (!ui.m_pSliderSharpness->isHidden())
        CcdTakeSlider(ui.m_pSliderSharpness, m_workParam.sharpness);
    else
        CcdTakeList(ui.m_pcomboBoxSharpness, m_workParam.sharpness);
    // Gain is the camera's own while the day/night filter switches by itself.
    const QComboBox* filter = ui.m_pComboBoxDayNightFilterMode;
    const bool autoFilter =
        !filter->isHidden() && filter->currentIndex() >= 0 && filter->currentData().toInt() == 2;
    if (!autoFilter)
        CcdTakeSlider(ui.m_pSliderGain, m_workParam.gain);
}

bool CCDParam::InitWhiteBalance()
{
    const Dizid::WhiteBalance& balance = Entry()->WhiteBalance;
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    const std::vector<int>& modes = balance.WhiteBalanceMode.range;
    CcdFill(ui.m_pComboBoxWhiteBalanceMode, modes, WhiteBalanceText);
    CcdFill(ui.m_pComboBoxWhiteBalanceMode_B, modes, WhiteBalanceShortText);
    const bool longList = !modes.empty() && modes.size() < 4;
    const bool shortList = modes.size() >= 4;
    CcdShow({ui.m_pLabelWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode}, longList);
    CcdShow({ui.m_pLabelWhiteBalanceMode_B, ui.m_pComboBoxWhiteBalanceMode_B}, shortList);
    if (!modes.empty())
    {
        QComboBox* shown = longList ? static_cast<QComboBox*>(ui.m_pComboBoxWhiteBalanceMode)
                                    : ui.m_pComboBoxWhiteBalanceMode_B;
        for (int index = 0; index < shown->count(); ++index)
            shown->setItemData(index, shown->itemText(index), Qt::ToolTipRole);
        CcdSelect(shown, m_loadedParam.whiteBalanceMode);
    }
    const struct
    {
        QLabel* label;
        CSlider* slider;
        const Dizid::MinMaxElement& element;
        uint8_t value;
    } gains[] = {{ui.m_plabelWhiteBalanceRGain, ui.m_pSliderWhiteBalanceRGain, balance.WhiteBalanceModeRGain,
                  m_loadedParam.whiteBalanceRGain},
                 {ui.m_plabelWhiteBalanceBGain, ui.m_pSliderWhiteBalanceBGain, balance.WhiteBalanceModeBGain,
                  m_loadedParam.whiteBalanceBGain}};
    bool shown = !modes.empty();
    for (const auto& row : gains)
    {
        CcdShow({row.label, row.slider}, row.element.supported);
        if (row.element.supported)
            CcdSetSlider(row.slider, row.element, row.value);
        shown = shown || row.element.supported;
    }
    return shown;
}

void CCDParam::TransWhiteBalance()
{
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    CcdTakeList(ui.m_pComboBoxWhiteBalanceMode, m_workParam.whiteBalanceMode);
    CcdTakeList(ui.m_pComboBoxWhiteBalanceMode_B, m_workParam.whiteBalanceMode);
    CcdTakeSlider(ui.m_pSliderWhiteBalanceRGain, m_workParam.whiteBalanceRGain);
    CcdTakeSlider(ui.m_pSliderWhiteBalanceBGain, m_workParam.whiteBalanceBGain);
}

// ---- exposure and WDR ------------------------------------------------------------------------

bool CCDParam::InitExposure()
{
    const Dizid::CameraParaChannelEntry& entry = *Entry();
    const Dizid::MinMaxElement& custom = entry.Exposure.exposureUSERSET;
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    CcdShow({ui.m_pLabelExposureMode, ui.m_pComboBoxExposureMode}, false);

    QComboBox* times = ui.m_pComboBoxExposureTime;
    times->clear();
    const bool sixtyHertz = m_loadedParam.powerLineFrequency == 1;
    for (int value : entry.Exposure.ExposureSet.range)
    {
        const QString text = ExposureText(value, sixtyHertz);
        if (!text.isEmpty())
            times->addItem(text, s_ccdExposureMicroseconds[value]);
    }
    if (custom.supported)
    {
        times->addItem(CcdTr("Customize"), 0);
        ui.m_pLineEditExposureTime->setValidator(
            new CIntValidator(int(custom.min), int(custom.max), ui.m_pLineEditExposureTime));
        ui.m_pLineEditExposureTime->setToolTip(
            QString::asprintf("%d - %d", int(custom.min), int(custom.max)));
    }
    const bool timesShown = times->count() > 0;
    if (!timesShown)
        CcdShow({ui.m_pLabelExposureTime, times, ui.m_pLabelExposureTimeUs, ui.m_pLineEditExposureTime},
                false);
    else
    {
        const unsigned stored = m_loadedParam.exposureTime;
        // The entry value 0 is "Customize", never a stored time.
        const int match = stored != 0 ? times->findData(int(stored)) : -1;
        m_bExposureTimeKept =
            match < 0 && !(custom.supported && stored >= custom.min && stored <= custom.max);
        times->setCurrentIndex(match >= 0 ? match : times->count() - 1);
        const unsigned limit = custom.supported ? custom.max : 0;
        ui.m_pLineEditExposureTime->setText(QString::number(stored > limit ? limit : stored));
        CcdShow({ui.m_pLabelExposureTime, times}, true);
        OnExposureTimeChanged(times->currentIndex());
    }

    CcdFill(ui.m_pComboBoxIrisMode, entry.IrisMode.range, IrisText);
    const bool irisShown = ui.m_pComboBoxIrisMode->count() > 0;
    CcdShow({ui.m_pLabelIrisMode, ui.m_pComboBoxIrisMode}, irisShown);
    if (irisShown)
        CcdSelect(ui.m_pComboBoxIrisMode, m_loadedParam.irisMode);

    const Dizid::MinMaxElement& aperture = entry.AutoApertureLevel;
    CcdSetSlider(ui.m_pSliderAutoApertureLevel, aperture.supported ? int(aperture.min) : 0,
                 aperture.supported ? int(aperture.max) : 0, m_loadedParam.autoApertureLevel);
    SetApertureEnabled(m_loadedParam.irisMode);
    return ui.m_pSliderAutoApertureLevel->isEnabled() || timesShown || irisShown;
}

void CCDParam::SetApertureEnabled(int irisMode)
{
    CcdEnable({m_pUi->m_pLabelAutoApertureLevel, m_pUi->m_pSliderAutoApertureLevel},
              irisMode == 0 && Entry() != nullptr && Entry()->AutoApertureLevel.supported);
}

void CCDParam::OnExposureTimeChanged(int index)
{
    if (!m_bLoading)
        m_bExposureTimeKept = false;
    const bool custom = CcdEntryValue(m_pUi->m_pComboBoxExposureTime, index) == 0;
    CcdShow({m_pUi->m_pLabelExposureTimeUs, m_pUi->m_pLineEditExposureTime}, custom);
}

void CCDParam::OnIrisModeChanged(int index)
{
    SetApertureEnabled(CcdEntryValue(m_pUi->m_pComboBoxIrisMode, index));
}

bool CCDParam::CheckCustomExposureTime() const
{
    const QLineEdit* edit = m_pUi->m_pLineEditExposureTime;
    if (edit->isHidden() || m_bExposureTimeKept)
        return true;
    const Dizid::MinMaxElement* custom = Entry() != nullptr ? &Entry()->Exposure.exposureUSERSET : nullptr;
    const long long typed = edit->text().toLongLong();
    return custom != nullptr && typed >= custom->min && typed <= custom->max;
}

void CCDParam::TransExposure()
{
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    const QComboBox* times = ui.m_pComboBoxExposureTime;
    if (!times->isHidden() && times->currentIndex() >= 0 && !m_bExposureTimeKept)
    {
        const unsigned chosen = times->currentData().toUInt();
        m_workParam.exposureTime = chosen != 0 ? chosen : ui.m_pLineEditExposureTime->text().toUInt();
    }
    if (CcdTakeList(ui.m_pComboBoxIrisMode, m_workParam.irisMode))
        SetApertureEnabled(m_workParam.irisMode);
    if (ui.m_pSliderAutoApertureLevel->isEnabled() && CcdSliderEdited(ui.m_pSliderAutoApertureLevel))
        m_workParam.autoApertureLevel = uint8_t(ui.m_pSliderAutoApertureLevel->value());
}

bool CCDParam::InitWDR()
{
    const Dizid::WDR& wdr = Entry()->WDR;
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    const tagDEZ_CAMERAPARAM_FIELDS& stored = m_loadedParam;
    CcdFill(ui.m_pComboBoxWDRMode, wdr.WDREnabled.range, WdrModeText);
    const bool modeShown = ui.m_pComboBoxWDRMode->count() > 0;
    CcdShow({ui.m_pLabelWDR, ui.m_pComboBoxWDRMode}, modeShown);
    if (modeShown)
        CcdSelect(ui.m_pComboBoxWDRMode, stored.wdrMode);

    const bool levelSlider = wdr.WDRLevel1.minMax.supported;
    bool levelList = false;
    ui.m_pComboBoxWDRLevel1->clear();
    if (!levelSlider && wdr.WDRLevel1.range.supported)
    {
        CcdFill(ui.m_pComboBoxWDRLevel1, wdr.WDRLevel1.range.range, LevelText);
        levelList = ui.m_pComboBoxWDRLevel1->count() > 0;
    }
    CcdShow({ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1}, levelSlider);
    CcdShow({ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1}, levelList);
    if (levelSlider)
        CcdSetSlider(ui.m_pSliderWDRLevel1, wdr.WDRLevel1.minMax, stored.wdrLevel1);
    if (levelList)
        CcdSelect(ui.m_pComboBoxWDRLevel1, stored.wdrLevel1);

    const struct
    {
        QLabel* label;
        CSlider* slider;
        const Dizid::MinMaxElement& element;
        uint8_t value;
    } levels[] = {
        {ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2, wdr.WDRLevel2, stored.wdrLevel2},
        {ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast, wdr.WDRContrastLevel, stored.wdrContrastLevel}};
    bool shown = modeShown || levelSlider || levelList;
    for (const auto& row : levels)
    {
        CcdShow({row.label, row.slider}, row.element.supported);
        if (row.element.supported)
            CcdSetSlider(row.slider, row.element, row.value);
        shown = shown || row.element.supported;
    }
    SetWdrLevelsEnabled(stored.wdrMode != 0);
    return shown;
}

void CCDParam::SetWdrLevelsEnabled(bool enabled)
{
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    CcdEnable({ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1, ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1,
               ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2, ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast},
              enabled);
}

void CCDParam::OnWDRModeChanged(int index)
{
    // Wide dynamic range and backlight compensation exclude each other.
    const bool on = CcdEntryValue(m_pUi->m_pComboBoxWDRMode, index) != 0;
    SetWdrLevelsEnabled(on);
    // Filling the lists while loading selects entries the record does not hold.  "Disable" is
    // the entry of 0; a list without it keeps the stored mode.
    if (on && !m_bLoading)
        CcdSelect(m_pUi->m_pComboBoxBackLightMode, 0);
    m_pUi->m_pComboBoxBackLightMode->setEnabled(!on);
}

void CCDParam::TransWDR()
{
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    CcdTakeList(ui.m_pComboBoxWDRMode, m_workParam.wdrMode);
    if (m_workParam.wdrMode == 0)
        return;
    CcdTakeSlider(ui.m_pSliderWDRLevel1, m_workParam.wdrLevel1);
    CcdTakeList(ui.m_pComboBoxWDRLevel1, m_workParam.wdrLevel1);
    CcdTakeSlider(ui.m_pSliderWDRLevel2, m_workParam.wdrLevel2);
    CcdTakeSlider(ui.m_pSliderWDRContrast, m_workParam.wdrContrastLevel);
}

// ---- day/night filter, gamma correction, noise reduction ------------------------------------

namespace
{

// A switching level: a slider from the first to the last value with sliderFrom values or
// more, a list below that (from listFrom values), nothing with fewer.  True when shown.
bool InitFilterLevel(QLabel* sliderLabel, CSlider* slider, QLabel* listLabel, QComboBox* list,
                     const std::vector<int>& values, size_t listFrom, uint8_t stored)
{
    const bool asSlider = values.size() >= 4;
    list->clear();
    if (!asSlider && values.size() >= listFrom)
        CcdFill(list, values, LevelText);
    const bool asList = list->count() > 0;
    CcdShow({sliderLabel, slider}, asSlider);
    CcdShow({listLabel, list}, asList);
    if (asSlider)
        CcdSetSlider(slider, values.front(), values.back(), stored);
    if (asList)
        CcdSelect(list, stored);
    return asSlider || asList;
}

} // namespace

bool CCDParam::InitDayNightFilter()
{
    const Dizid::DayNightFilter& filter = Entry()->DayNightFilter;
    const Dizid::SwitchSchedule& schedule = filter.SwitchSchedule;
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    const tagDEZ_CAMERAPARAM_FIELDS& stored = m_loadedParam;
    CcdFill(ui.m_pComboBoxDayNightFilterMode, filter.DayNightFilterType.range, FilterTypeText);
    const bool modeShown = ui.m_pComboBoxDayNightFilterMode->count() > 0;
    CcdShow({ui.m_pLabelDayNightFilterMode, ui.m_pComboBoxDayNightFilterMode}, modeShown);
    if (modeShown)
        CcdSelect(ui.m_pComboBoxDayNightFilterMode, stored.dayNightFilterType);

    const bool dayToNight = InitFilterLevel(
        ui.m_pLabelDayToNight, ui.m_pSliderDayToNight, ui.m_pLabelDayToNight_1, ui.m_pComboBoxDayToNight,
        schedule.DayToNightFilterLevel.range, 1, stored.dayToNightFilterLevel);
    // The camera sets the day-to-night level itself: shown, not edited.
    CcdEnable({ui.m_pLabelDayToNight, ui.m_pSliderDayToNight}, false);
    const bool nightToDay = InitFilterLevel(
        ui.m_pLabelNightToDay, ui.m_pSliderNightToDay, ui.m_pLabelNightToDay_1, ui.m_pComboBoxNightToDay,
        schedule.NightToDayFilterLevel.range, 2, stored.nightToDayFilterLevel);

    const Dizid::MinMaxOrRangeElement& time = schedule.DayNightFilterTime;
    const bool timeSlider = time.minMax.supported;
    ui.m_pComboBoxDayNightFilterTime->clear();
    if (!timeSlider && time.range.supported)
        CcdFill(ui.m_pComboBoxDayNightFilterTime, time.range.range, FilterTimeText);
    const bool timeList = ui.m_pComboBoxDayNightFilterTime->count() > 0;
    CcdShow({ui.m_pLabelDayNightFilterTime, ui.m_pSliderDayNightFilterTime}, timeSlider);
    CcdShow({ui.m_pLabelDayNightFilterTime_1, ui.m_pComboBoxDayNightFilterTime}, timeList);
    if (timeSlider)
        CcdSetSlider(ui.m_pSliderDayNightFilterTime, time.minMax, stored.dayNightFilterTime);
    if (timeList)
        CcdSelect(ui.m_pComboBoxDayNightFilterTime, stored.dayNightFilterTime);
    return modeShown || dayToNight || nightToDay || timeSlider || timeList;
}

void CCDParam::OnDayNightFilterChanged(int index)
{
    const bool automatic = CcdEntryValue(m_pUi->m_pComboBoxDayNightFilterMode, index) == 2;
    CcdEnable({m_pUi->m_pLabelGain, m_pUi->m_pSliderGain}, !automatic);
}

void CCDParam::TransDayNightFilter()
{
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    CcdTakeList(ui.m_pComboBoxDayNightFilterMode, m_workParam.dayNightFilterType);
    CcdTakeSlider(ui.m_pSliderDayToNight, m_workParam.dayToNightFilterLevel);
    CcdTakeList(ui.m_pComboBoxDayToNight, m_workParam.dayToNightFilterLevel);
    CcdTakeSlider(ui.m_pSliderNightToDay, m_workParam.nightToDayFilterLevel);
    CcdTakeList(ui.m_pComboBoxNightToDay, m_workParam.nightToDayFilterLevel);
    CcdTakeSlider(ui.m_pSliderDayNightFilterTime, m_workParam.dayNightFilterTime);
    CcdTakeList(ui.m_pComboBoxDayNightFilterTime, m_workParam.dayNightFilterTime);
}

bool CCDParam::InitGammaCorrection()
{
    const Dizid::GammaCorrection& gamma = Entry()->GammaCorrection;
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    CcdFill(ui.m_pComboBoxGammaCorrection, gamma.GammaCorrectionEnabled.range, SwitchText);
    const bool switchShown = ui.m_pComboBoxGammaCorrection->count() > 0;
    CcdShow({ui.m_pLabelGammaCorrection, ui.m_pComboBoxGammaCorrection}, switchShown);
    if (switchShown)
        CcdSelect(ui.m_pComboBoxGammaCorrection, m_loadedParam.gammaCorrectionEnabled);
    const bool levelShown = gamma.GammaCorrectionLevel.supported;
    CcdShow({ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel}, levelShown);
    if (levelShown)
    {
        CcdSetSlider(ui.m_pSliderGammaCorrectionLevel, gamma.GammaCorrectionLevel,
                     m_loadedParam.gammaCorrectionLevel);
        CcdEnable({ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel},
                  m_loadedParam.gammaCorrectionEnabled != 0);
    }
    return switchShown || levelShown;
}

void CCDParam::OnGammaCorrectionChanged(int index)
{
    CcdEnable({m_pUi->m_pLabelGammaCorrectionLevel, m_pUi->m_pSliderGammaCorrectionLevel},
              CcdEntryValue(m_pUi->m_pComboBoxGammaCorrection, index) != 0);
}

void CCDParam::TransGammaCorrection()
{
    CcdTakeList(m_pUi->m_pComboBoxGammaCorrection, m_workParam.gammaCorrectionEnabled);
    if (m_workParam.gammaCorrectionEnabled != 0)
        CcdTakeSlider(m_pUi->m_pSliderGammaCorrectionLevel, m_workParam.gammaCorrectionLevel);
}

bool CCDParam::InitDigitalNoiseReduction()
{
    const Dizid::DigitalNoiseReduction& dnr = Entry()->DigitalNoiseReduction;
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    const tagDEZ_CAMERAPARAM_FIELDS& stored = m_loadedParam;
    CcdFill(ui.m_pComboBoxDNRMode, dnr.DigitalNoiseReductionEnable.range, DnrModeText);
    const bool modeShown = ui.m_pComboBoxDNRMode->count() > 0;
    CcdShow({ui.m_pLabelDNRMode, ui.m_pComboBoxDNRMode}, modeShown);
    if (modeShown)
        CcdSelect(ui.m_pComboBoxDNRMode, stored.dnrMode);

    const Dizid::MinMaxOrRangeElement& level = dnr.DigitalNoiseReductionLevel;
    const bool levelSlider = level.minMax.supported;
    ui.m_pComboBoxDNRLevel->clear();
    if (!levelSlider && level.range.supported)
        CcdFill(ui.m_pComboBoxDNRLevel, level.range.range, LevelText);
    const bool levelList = ui.m_pComboBoxDNRLevel->count() > 0;
    CcdShow({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel}, levelSlider);
    CcdShow({ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel}, levelList);
    if (levelSlider)
        CcdSetSlider(ui.m_pSliderDNRLevel, level.minMax, stored.dnrLevel);
    if (levelList)
        CcdSelect(ui.m_pComboBoxDNRLevel, stored.dnrLevel);
    if (levelSlider || levelList)
        SetDnrLevelsEnabled(stored.dnrMode != 0 && stored.dnrMode != 2);

    const struct
    {
        QLabel* label;
        CSlider* slider;
        const Dizid::MinMaxElement& element;
        uint8_t value;
    } details[] = {{ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel, dnr.DigitalNoiseSpectralLevel,
                    stored.dnrSpectralLevel},
                   {ui.m_pLabelDNRTemporalLevel, ui.m_pSliderDNRTemporalLevel, dnr.DigitalNoiseTemporalLevel,
                    stored.dnrTemporalLevel}};
    bool shown = modeShown || levelSlider || levelList;
    for (const auto& row : details)
    {
        CcdShow({row.label, row.slider}, row.element.supported);
        if (!row.element.supported)
            continue;
        CcdSetSlider(row.slider, row.element, row.value);
        CcdEnable({row.label, row.slider}, stored.dnrMode >= 2);
        shown = true;
    }
    return shown;
}

void CCDParam::SetDnrLevelsEnabled(bool enabled)
{
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    CcdEnable({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel},
              enabled);
}

void CCDParam::SetDnrDetailEnabled(bool enabled)
{
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    CcdEnable({ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel, ui.m_pLabelDNRTemporalLevel,
               ui.m_pSliderDNRTemporalLevel},
              enabled);
}

void CCDParam::OnDNRChanged(int index)
{
    const int mode = CcdEntryValue(m_pUi->m_pComboBoxDNRMode, index);
    if (mode < 0 || mode > 2)
        return;
    SetDnrLevelsEnabled(mode == 1);
    SetDnrDetailEnabled(mode == 2);
}

void CCDParam::TransDigitalNoiseReduction()
{
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    CcdTakeList(ui.m_pComboBoxDNRMode, m_workParam.dnrMode);
    const uint8_t mode = m_workParam.dnrMode;
    if (mode != 0 && mode != 2)
    {
        CcdTakeSlider(ui.m_pSliderDNRLevel, m_workParam.dnrLevel);
        CcdTakeList(ui.m_pComboBoxDNRLevel, m_workParam.dnrLevel);
    }
    if (mode >= 2)
    {
        CcdTakeSlider(ui.m_pSliderDNRSpeciralLevel, m_workParam.dnrSpectralLevel);
        CcdTakeSlider(ui.m_pSliderDNRTemporalLevel, m_workParam.dnrTemporalLevel);
    }
}

// ---- backlight and other settings ---------------------------------------------------------

bool CCDParam::InitBackLight()
{
    const Dizid::Backlight& backlight = Entry()->Backlight;
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    const std::vector<int>& modes = backlight.BacklightMode.range;
    CcdFill(ui.m_pComboBoxBackLightMode, modes, BackLightText);
    CcdFill(ui.m_pComboBoxBackLightMode_Y, modes, BackLightOnOffText);
    CcdFill(ui.m_pComboBoxBackLightMode_B, modes, BackLightAutoText);
    // Two modes are on/off, three add "Auto"; any other count takes the full list, which names
    // every mode.
    QComboBox* shownList = modes.size() == 2   ? static_cast<QComboBox*>(ui.m_pComboBoxBackLightMode_Y)
                           : modes.size() == 3 ? ui.m_pComboBoxBackLightMode_B
                                               : ui.m_pComboBoxBackLightMode;
    const bool modeShown = !modes.empty();
    ui.m_pLabelBackLightMode->setVisible(modeShown);
    for (QComboBox* list : {static_cast<QComboBox*>(ui.m_pComboBoxBackLightMode),
                            static_cast<QComboBox*>(ui.m_pComboBoxBackLightMode_Y),
                            static_cast<QComboBox*>(ui.m_pComboBoxBackLightMode_B)})
        list->setVisible(modeShown && list == shownList);
    if (modeShown)
        CcdSelect(shownList, m_loadedParam.backlightMode);

    const Dizid::MinMaxOrRangeElement& level = backlight.BacklightLevel;
    ui.m_pComboBoxBackLightLevel->clear();
    if (!level.minMax.supported && level.range.supported)
        CcdFill(ui.m_pComboBoxBackLightLevel, level.range.range, LevelText);
    const bool levelSlider = level.minMax.supported;
    const bool levelList = ui.m_pComboBoxBackLightLevel->count() > 0;
    ui.m_pLabelBackLightLevel->setVisible(levelSlider || levelList);
    ui.m_pSliderBackLightLevel->setVisible(levelSlider);
    ui.m_pComboBoxBackLightLevel->setVisible(levelList);
    if (levelSlider)
        CcdSetSlider(ui.m_pSliderBackLightLevel, level.minMax, m_loadedParam.backlightLevel);
    if (levelList)
        CcdSelect(ui.m_pComboBoxBackLightLevel, m_loadedParam.backlightLevel);
    return modeShown || levelSlider || levelList;
}

void CCDParam::OnBackLightChanged(int index)
{
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    const bool on = CcdEntryValue(ui.m_pComboBoxBackLightMode, index) != 0;
    CcdEnable({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel, ui.m_pComboBoxBackLightLevel}, on);
    if (on && !m_bLoading)
        CcdSelect(ui.m_pComboBoxWDRMode, 0);
    ui.m_pComboBoxWDRMode->setEnabled(!on);
}

void CCDParam::TransBackLight()
{
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    CcdTakeList(ui.m_pComboBoxBackLightMode, m_workParam.backlightMode);
    CcdTakeList(ui.m_pComboBoxBackLightMode_B, m_workParam.backlightMode);
    CcdTakeList(ui.m_pComboBoxBackLightMode_Y, m_workParam.backlightMode);
    CcdTakeSlider(ui.m_pSliderBackLightLevel, m_workParam.backlightLevel);
    CcdTakeList(ui.m_pComboBoxBackLightLevel, m_workParam.backlightLevel);
}

bool CCDParam::InitOtherList(QWidget* label, QComboBox* list, const std::vector<int>& values, CcdTextOf text,
                             uint8_t stored, int* initial)
{
    CcdFill(list, values, text);
    const bool shown = list->count() > 0;
    CcdShow({label, list}, shown);
    if (!shown)
        return false;
    CcdSelect(list, stored);
    if (initial != nullptr)
        *initial = list->currentIndex() >= 0 ? int(stored) : -1;
    return true;
}

bool CCDParam::InitOther()
{
    const Dizid::CameraParaChannelEntry& entry = *Entry();
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    const tagDEZ_CAMERAPARAM_FIELDS& stored = m_loadedParam;
    bool shown = false;
    shown |= InitOtherList(ui.m_pLabelPowerLineFrequency, ui.m_pComboBoxPowerLineFrequency,
                           entry.PowerLineFrequencyMode.range, PowerLineText, stored.powerLineFrequency,
                           &m_iInitPowerLineFrequency);
    shown |= InitOtherList(ui.m_pLabelMirror, ui.m_pComboBoxMirror, entry.Mirror.range, MirrorText,
                           stored.mirror, nullptr);
    shown |= InitOtherList(ui.m_pLabelDigitalZoom, ui.m_pComboBoxDigitalZoom, entry.DigitalZoom.range,
                           DigitalZoomText, stored.digitalZoom, nullptr);
    shown |= InitOtherList(ui.m_pLabelDeadPixelDetect, ui.m_pComboBoxDeadPixelDetect,
                           entry.DeadPixelDetect.range, SwitchText, stored.deadPixelDetect, nullptr);
    shown |= InitOtherList(ui.m_pLabelEPTZ, ui.m_pComboBoxEPTZ, entry.EPTZ.range, SwitchText, stored.eptz,
                           nullptr);
    shown |= InitOtherList(ui.m_pLabelLocalOutput, ui.m_pComboBoxLocalOutput, entry.LOCALOUTPUT.range,
                           LocalOutputText, stored.localOutput, &m_iInitLocalOutput);
    shown |= InitOtherList(ui.m_pLabelLineEncode, ui.m_pComboBoxModeLineEncode, entry.LINEENCODE.range,
                           SwitchText, stored.lineEncode, &m_iInitLineEncode);
    CcdShow({ui.m_pLabelModeTrans, ui.m_pComboBoxModeTrans}, false);
    shown |= InitOtherList(ui.m_pLabelSceneMode, ui.m_pComboBoxSceneMode, entry.SceneMode.range, SceneText,
                           stored.sceneMode, nullptr);
    return shown;
}

void CCDParam::TransOther()
{
    DizidUiForMac::Ui_CCDParamClass& ui = *m_pUi;
    tagDEZ_CAMERAPARAM_FIELDS& work = m_workParam;
    if (CcdTakeList(ui.m_pComboBoxPowerLineFrequency, work.powerLineFrequency) &&
        work.powerLineFrequency != m_iInitPowerLineFrequency)
        m_bRefreshStream = true;
    CcdTakeList(ui.m_pComboBoxMirror, work.mirror);
    CcdTakeList(ui.m_pComboBoxDigitalZoom, work.digitalZoom);
    CcdTakeList(ui.m_pComboBoxDeadPixelDetect, work.deadPixelDetect);
    CcdTakeList(ui.m_pComboBoxEPTZ, work.eptz);
    if (CcdTakeList(ui.m_pComboBoxLocalOutput, work.localOutput) && work.localOutput != m_iInitLocalOutput)
        m_bLocalOutputReboot = true;
    if (CcdTakeList(ui.m_pComboBoxModeLineEncode, work.lineEncode) && work.lineEncode != m_iInitLineEncode)
        m_bLineEncodeReboot = true;
    CcdTakeList(ui.m_pComboBoxSceneMode, work.sceneMode);
}
