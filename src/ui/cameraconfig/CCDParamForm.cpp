#include "ui/cameraconfig/CCDParamForm.h"

#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/views/combo/ComboBox.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>

namespace DizidUiForMac
{

namespace
{

const int s_nCcdGroupCount = 9;
const int s_nCcdListWidth = 200;
const int s_nCcdLabelWidth = 200;
const int s_nCcdFieldWidth = 204;

QString CcdFormText(const char* text)
{
    return QCoreApplication::translate("DizidUiForMac::CCDParamClass", text);
}

template <class Widget>
Widget* CcdNamed(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* CcdLabel(QWidget* page, const char* name)
{
    auto* label = CcdNamed(new QLabel(page), name);
    label->setMinimumWidth(s_nCcdLabelWidth);
    return label;
}

CSlider* CcdSlider(QWidget* page, const char* name)
{
    auto* slider = CcdNamed(new CSlider(Qt::Horizontal, page), name);
    slider->setFixedSize(s_nCcdFieldWidth, 24);
    return slider;
}

template <class List>
List* CcdList(QWidget* page, const char* name)
{
    auto* list = CcdNamed(new List(page), name);
    list->setFixedHeight(24);
    list->setMaximumWidth(s_nCcdFieldWidth);
    return list;
}

QGridLayout* PageGrid(QWidget* page)
{
    return static_cast<QGridLayout*>(page->layout());
}

// Puts label and field on the next row of the page's grid.
void AddRow(QWidget* page, QWidget* label, QWidget* field)
{
    QGridLayout* grid = PageGrid(page);
    const int row = grid->rowCount();
    if (label != nullptr)
        grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}

void EndPage(QWidget* page)
{
    QGridLayout* grid = PageGrid(page);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
}

const char* const s_ccdGroupTexts[s_nCcdGroupCount] = {
    "Video Parameters", "White Balance",           "Exposure",   "WDR",  "Day Night Filter",
    "Gamma Correction", "Digital Noise Reduction", "Back Light", "Other"};

} // namespace

QWidget* Ui_CCDParamClass::NewPage(const char* name)
{
    auto* page = CcdNamed(new QWidget(), name);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(6);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(11, 11, 11, 11);
    m_pStackedWidget->addWidget(page);
    return page;
}

void Ui_CCDParamClass::SetUpVideoPage()
{
    QWidget* page = m_pPageVideoParam = NewPage("m_pPageVideoParam");
    m_pLabelBrightness = CcdLabel(page, "m_pLabelBrightness");
    m_pSliderBrightness = CcdSlider(page, "m_pSliderBrightness");
    m_pLabelContrast = CcdLabel(page, "m_pLabelContrast");
    m_pSliderContrast = CcdSlider(page, "m_pSliderContrast");
    m_pLabelSaturation = CcdLabel(page, "m_pLabelSaturation");
    m_pSliderSaturation = CcdSlider(page, "m_pSliderSaturation");
    m_pLabelHue = CcdLabel(page, "m_pLabelHue");
    m_pSliderHue = CcdSlider(page, "m_pSliderHue");
    m_pLabelSharpness = CcdLabel(page, "m_pLabelSharpness");
    m_pSliderSharpness = CcdSlider(page, "m_pSliderSharpness");
    m_pLabelSharpness_2 = CcdLabel(page, "m_pLabelSharpness_2");
    m_pcomboBoxSharpness = CcdList<QComboBox>(page, "m_pcomboBoxSharpness");
    m_pLabelGain = CcdLabel(page, "m_pLabelGain");
    m_pSliderGain = CcdSlider(page, "m_pSliderGain");
    AddRow(page, m_pLabelBrightness, m_pSliderBrightness);
    AddRow(page, m_pLabelContrast, m_pSliderContrast);
    AddRow(page, m_pLabelSaturation, m_pSliderSaturation);
    AddRow(page, m_pLabelHue, m_pSliderHue);
    AddRow(page, m_pLabelSharpness, m_pSliderSharpness);
    AddRow(page, m_pLabelSharpness_2, m_pcomboBoxSharpness);
    AddRow(page, m_pLabelGain, m_pSliderGain);
    EndPage(page);
}

void Ui_CCDParamClass::SetUpWhiteBalancePage()
{
    QWidget* page = m_pPageWhiteBalance = NewPage("m_pPageWhiteBalance");
    m_pLabelWhiteBalanceMode = CcdLabel(page, "m_pLabelWhiteBalanceMode");
    m_pComboBoxWhiteBalanceMode = CcdList<CComboBox>(page, "m_pComboBoxWhiteBalanceMode");
    m_pLabelWhiteBalanceMode_B = CcdLabel(page, "m_pLabelWhiteBalanceMode_B");
    m_pComboBoxWhiteBalanceMode_B = CcdList<CComboBox>(page, "m_pComboBoxWhiteBalanceMode_B");
    m_plabelWhiteBalanceRGain = CcdLabel(page, "m_plabelWhiteBalanceRGain");
    m_pSliderWhiteBalanceRGain = CcdSlider(page, "m_pSliderWhiteBalanceRGain");
    m_plabelWhiteBalanceBGain = CcdLabel(page, "m_plabelWhiteBalanceBGain");
    m_pSliderWhiteBalanceBGain = CcdSlider(page, "m_pSliderWhiteBalanceBGain");
    AddRow(page, m_pLabelWhiteBalanceMode, m_pComboBoxWhiteBalanceMode);
    AddRow(page, m_pLabelWhiteBalanceMode_B, m_pComboBoxWhiteBalanceMode_B);
    AddRow(page, m_plabelWhiteBalanceRGain, m_pSliderWhiteBalanceRGain);
    AddRow(page, m_plabelWhiteBalanceBGain, m_pSliderWhiteBalanceBGain);
    EndPage(page);
}

void Ui_CCDParamClass::SetUpExposurePage()
{
    QWidget* page = m_pPageExposure = NewPage("m_pPageExposure");
    m_pLabelExposureMode = CcdLabel(page, "m_pLabelExposureMode");
    m_pComboBoxExposureMode = CcdList<CComboBox>(page, "m_pComboBoxExposureMode");
    m_pLabelExposureTime = CcdLabel(page, "m_pLabelExposureTime");
    m_pComboBoxExposureTime = CcdList<CComboBox>(page, "m_pComboBoxExposureTime");
    m_pLineEditExposureTime = CcdNamed(new QLineEdit(page), "m_pLineEditExposureTime");
    m_pLineEditExposureTime->setMinimumWidth(110);
    m_pLineEditExposureTime->setMaximumWidth(s_nCcdFieldWidth);
    m_pLabelExposureTimeUs = CcdNamed(new QLabel(page), "m_pLabelExposureTimeUs");
    m_pLabelExposureTimeUs->setFixedWidth(20);
    m_pLabelIrisMode = CcdLabel(page, "m_pLabelIrisMode");
    m_pComboBoxIrisMode = CcdList<CComboBox>(page, "m_pComboBoxIrisMode");
    m_pLabelAutoApertureLevel = CcdLabel(page, "m_pLabelAutoApertureLevel");
    m_pLabelAutoApertureLevel->setMinimumHeight(20);
    m_pSliderAutoApertureLevel = CcdSlider(page, "m_pSliderAutoApertureLevel");
    m_pSliderAutoApertureLevel->setMaximum(7);
    m_pSliderAutoApertureLevel->setPageStep(1);
    AddRow(page, m_pLabelExposureMode, m_pComboBoxExposureMode);
    AddRow(page, m_pLabelExposureTime, m_pComboBoxExposureTime);
    const int timeRow = PageGrid(page)->rowCount() - 1;
    PageGrid(page)->addWidget(m_pLineEditExposureTime, timeRow, 2);
    PageGrid(page)->addWidget(m_pLabelExposureTimeUs, timeRow, 3);
    AddRow(page, m_pLabelIrisMode, m_pComboBoxIrisMode);
    AddRow(page, m_pLabelAutoApertureLevel, m_pSliderAutoApertureLevel);
    EndPage(page);
}

void Ui_CCDParamClass::SetUpWdrPage()
{
    QWidget* page = m_pPageWDR = NewPage("m_pPageWDR");
    m_pLabelWDR = CcdLabel(page, "m_pLabelWDR");
    m_pComboBoxWDRMode = CcdList<CComboBox>(page, "m_pComboBoxWDRMode");
    m_pLabelWDRLevel1_1 = CcdLabel(page, "m_pLabelWDRLevel1_1");
    m_pComboBoxWDRLevel1 = CcdList<CComboBox>(page, "m_pComboBoxWDRLevel1");
    m_pLabelWDRLevel1 = CcdLabel(page, "m_pLabelWDRLevel1");
    m_pSliderWDRLevel1 = CcdSlider(page, "m_pSliderWDRLevel1");
    m_pLabelWDRLevel2 = CcdLabel(page, "m_pLabelWDRLevel2");
    m_pSliderWDRLevel2 = CcdSlider(page, "m_pSliderWDRLevel2");
    m_pLabelWDRContrast = CcdLabel(page, "m_pLabelWDRContrast");
    m_pSliderWDRContrast = CcdSlider(page, "m_pSliderWDRContrast");
    AddRow(page, m_pLabelWDR, m_pComboBoxWDRMode);
    AddRow(page, m_pLabelWDRLevel1_1, m_pComboBoxWDRLevel1);
    AddRow(page, m_pLabelWDRLevel1, m_pSliderWDRLevel1);
    AddRow(page, m_pLabelWDRLevel2, m_pSliderWDRLevel2);
    AddRow(page, m_pLabelWDRContrast, m_pSliderWDRContrast);
    EndPage(page);
}

void Ui_CCDParamClass::SetUpDayNightPage()
{
    QWidget* page = m_pPageDayNight = NewPage("m_pPageDayNight");
    m_pLabelDayNightFilterMode = CcdLabel(page, "m_pLabelDayNightFilterMode");
    m_pComboBoxDayNightFilterMode = CcdList<CComboBox>(page, "m_pComboBoxDayNightFilterMode");
    m_pLabelDayToNight = CcdLabel(page, "m_pLabelDayToNight");
    m_pSliderDayToNight = CcdSlider(page, "m_pSliderDayToNight");
    m_pLabelDayToNight_1 = CcdLabel(page, "m_pLabelDayToNight_1");
    m_pComboBoxDayToNight = CcdList<CComboBox>(page, "m_pComboBoxDayToNight");
    m_pLabelNightToDay = CcdLabel(page, "m_pLabelNightToDay");
    m_pSliderNightToDay = CcdSlider(page, "m_pSliderNightToDay");
    m_pLabelNightToDay_1 = CcdLabel(page, "m_pLabelNightToDay_1");
    m_pComboBoxNightToDay = CcdList<CComboBox>(page, "m_pComboBoxNightToDay");
    m_pLabelDayNightFilterTime = CcdLabel(page, "m_pLabelDayNightFilterTime");
    m_pSliderDayNightFilterTime = CcdSlider(page, "m_pSliderDayNightFilterTime");
    m_pLabelDayNightFilterTime_1 = CcdLabel(page, "m_pLabelDayNightFilterTime_1");
    m_pComboBoxDayNightFilterTime = CcdList<CComboBox>(page, "m_pComboBoxDayNightFilterTime");
    AddRow(page, m_pLabelDayNightFilterMode, m_pComboBoxDayNightFilterMode);
    AddRow(page, m_pLabelDayToNight, m_pSliderDayToNight);
    AddRow(page, m_pLabelDayToNight_1, m_pComboBoxDayToNight);
    AddRow(page, m_pLabelNightToDay, m_pSliderNightToDay);
    AddRow(page, m_pLabelNightToDay_1, m_pComboBoxNightToDay);
    AddRow(page, m_pLabelDayNightFilterTime, m_pSliderDayNightFilterTime);
    AddRow(page, m_pLabelDayNightFilterTime_1, m_pComboBoxDayNightFilterTime);
    EndPage(page);
}

void Ui_CCDParamClass::SetUpGammaPage()
{
    QWidget* page = m_pPageGamma = NewPage("m_pPageGamma");
    m_pLabelGammaCorrection = CcdLabel(page, "m_pLabelGammaCorrection");
    m_pComboBoxGammaCorrection = CcdList<CComboBox>(page, "m_pComboBoxGammaCorrection");
    m_pLabelGammaCorrectionLevel = CcdLabel(page, "m_pLabelGammaCorrectionLevel");
    m_pSliderGammaCorrectionLevel = CcdSlider(page, "m_pSliderGammaCorrectionLevel");
    AddRow(page, m_pLabelGammaCorrection, m_pComboBoxGammaCorrection);
    AddRow(page, m_pLabelGammaCorrectionLevel, m_pSliderGammaCorrectionLevel);
    EndPage(page);
}

void Ui_CCDParamClass::SetUpNoisePage()
{
    QWidget* page = m_pPageNoiseRemove = NewPage("m_pPageNoiseRemove");
    m_pLabelDNRMode = CcdLabel(page, "m_pLabelDNRMode");
    m_pComboBoxDNRMode = CcdList<CComboBox>(page, "m_pComboBoxDNRMode");
    m_pLabelDNRLevel_1 = CcdLabel(page, "m_pLabelDNRLevel_1");
    m_pComboBoxDNRLevel = CcdList<CComboBox>(page, "m_pComboBoxDNRLevel");
    m_pLabelDNRLevel = CcdLabel(page, "m_pLabelDNRLevel");
    m_pSliderDNRLevel = CcdSlider(page, "m_pSliderDNRLevel");
    m_pLabelDNRSpeciralLevel = CcdLabel(page, "m_pLabelDNRSpeciralLevel");
    m_pSliderDNRSpeciralLevel = CcdSlider(page, "m_pSliderDNRSpeciralLevel");
    m_pLabelDNRTemporalLevel = CcdLabel(page, "m_pLabelDNRTemporalLevel");
    m_pSliderDNRTemporalLevel = CcdSlider(page, "m_pSliderDNRTemporalLevel");
    AddRow(page, m_pLabelDNRMode, m_pComboBoxDNRMode);
    AddRow(page, m_pLabelDNRLevel_1, m_pComboBoxDNRLevel);
    AddRow(page, m_pLabelDNRLevel, m_pSliderDNRLevel);
    AddRow(page, m_pLabelDNRSpeciralLevel, m_pSliderDNRSpeciralLevel);
    AddRow(page, m_pLabelDNRTemporalLevel, m_pSliderDNRTemporalLevel);
    EndPage(page);
}

void Ui_CCDParamClass::SetUpBackLightPage()
{
    QWidget* page = m_pPageBackLight = NewPage("m_pPageBackLight");
    m_pLabelBackLightMode = CcdLabel(page, "m_pLabelBackLightMode");
    m_pComboBoxBackLightMode = CcdList<CComboBox>(page, "m_pComboBoxBackLightMode");
    m_pComboBoxBackLightMode_Y = CcdList<CComboBox>(page, "m_pComboBoxBackLightMode_Y");
    m_pComboBoxBackLightMode_B = CcdList<CComboBox>(page, "m_pComboBoxBackLightMode_B");
    m_pLabelBackLightLevel = CcdLabel(page, "m_pLabelBackLightLevel");
    m_pSliderBackLightLevel = CcdSlider(page, "m_pSliderBackLightLevel");
    m_pComboBoxBackLightLevel = CcdList<CComboBox>(page, "m_pComboBoxBackLightLevel");
    AddRow(page, m_pLabelBackLightMode, m_pComboBoxBackLightMode);
    AddRow(page, nullptr, m_pComboBoxBackLightMode_Y);
    AddRow(page, nullptr, m_pComboBoxBackLightMode_B);
    AddRow(page, m_pLabelBackLightLevel, m_pSliderBackLightLevel);
    AddRow(page, nullptr, m_pComboBoxBackLightLevel);
    EndPage(page);
}

void Ui_CCDParamClass::SetUpOtherPage()
{
    QWidget* page = m_pPageOther = NewPage("m_pPageOther");
    const std::pair<std::pair<QLabel**, const char*>, std::pair<CComboBox**, const char*>> rows[] = {
        {{&m_pLabelPowerLineFrequency, "m_pLabelPowerLineFrequency"},
         {&m_pComboBoxPowerLineFrequency, "m_pComboBoxPowerLineFrequency"}},
        {{&m_pLabelMirror, "m_pLabelMirror"}, {&m_pComboBoxMirror, "m_pComboBoxMirror"}},
        {{&m_pLabelDigitalZoom, "m_pLabelDigitalZoom"}, {&m_pComboBoxDigitalZoom, "m_pComboBoxDigitalZoom"}},
        {{&m_pLabelDeadPixelDetect, "m_pLabelDeadPixelDetect"},
         {&m_pComboBoxDeadPixelDetect, "m_pComboBoxDeadPixelDetect"}},
        {{&m_pLabelEPTZ, "m_pLabelEPTZ"}, {&m_pComboBoxEPTZ, "m_pComboBoxEPTZ"}},
        {{&m_pLabelLocalOutput, "m_pLabelLocalOutput"}, {&m_pComboBoxLocalOutput, "m_pComboBoxLocalOutput"}},
        {{&m_pLabelLineEncode, "m_pLabelLineEncode"},
         {&m_pComboBoxModeLineEncode, "m_pComboBoxModeLineEncode"}},
        {{&m_pLabelModeTrans, "m_pLabelModeTrans"}, {&m_pComboBoxModeTrans, "m_pComboBoxModeTrans"}},
        {{&m_pLabelSceneMode, "m_pLabelSceneMode"}, {&m_pComboBoxSceneMode, "m_pComboBoxSceneMode"}}};
    for (const auto& row : rows)
    {
        *row.first.first = CcdLabel(page, row.first.second);
        *row.second.first = CcdList<CComboBox>(page, row.second.second);
        AddRow(page, *row.first.first, *row.second.first);
    }
    EndPage(page);
}

void Ui_CCDParamClass::SetTabOrder(QWidget* host)
{
    QWidget* const chain[] = {m_pListWidget,
                              m_pSliderBrightness,
                              m_pSliderContrast,
                              m_pSliderSaturation,
                              m_pSliderHue,
                              m_pSliderSharpness,
                              m_pSliderGain,
                              m_pComboBoxWhiteBalanceMode,
                              m_pSliderWhiteBalanceRGain,
                              m_pSliderWhiteBalanceBGain,
                              m_pComboBoxExposureMode,
                              m_pComboBoxExposureTime,
                              m_pLineEditExposureTime,
                              m_pComboBoxIrisMode,
                              m_pComboBoxDayNightFilterMode,
                              m_pSliderDayToNight,
                              m_pSliderNightToDay,
                              m_pSliderDayNightFilterTime,
                              m_pComboBoxGammaCorrection,
                              m_pSliderGammaCorrectionLevel,
                              m_pComboBoxDNRMode,
                              m_pSliderDNRLevel,
                              m_pSliderDNRSpeciralLevel,
                              m_pSliderDNRTemporalLevel,
                              m_pSliderBackLightLevel,
                              m_pComboBoxPowerLineFrequency,
                              m_pComboBoxMirror,
                              m_pComboBoxDigitalZoom,
                              m_pComboBoxDeadPixelDetect,
                              m_pComboBoxEPTZ,
                              m_pComboBoxLocalOutput,
                              m_pComboBoxModeLineEncode,
                              m_pComboBoxModeTrans,
                              m_pBtnDefault,
                              m_pBtnSave};
    for (size_t index = 1; index < std::size(chain); ++index)
        QWidget::setTabOrder(chain[index - 1], chain[index]);
    Q_UNUSED(host);
}

void Ui_CCDParamClass::setupUi(QWidget* host)
{
    if (host->objectName().isEmpty())
        host->setObjectName(QStringLiteral("DizidUiForMac__CCDParamClass"));
    host->resize(730, 499);
    gridLayout_5 = CcdNamed(new QGridLayout(host), "gridLayout_5");
    gridLayout = CcdNamed(new QGridLayout(), "gridLayout");
    line = CcdNamed(new QFrame(host), "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line, 0, 0, 1, 5);
    m_pBtnSave = CcdNamed(new CPushButton(host), "m_pBtnSave");
    m_pBtnSave->setFixedSize(80, 24);
    gridLayout->addWidget(m_pBtnSave, 2, 4);
    gridLayout->addItem(new QSpacerItem(268, 24, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    m_pBtnDefault = CcdNamed(new CPushButton(host), "m_pBtnDefault");
    m_pBtnDefault->setFixedSize(80, 24);
    gridLayout->addWidget(m_pBtnDefault, 2, 3);
    gridLayout_5->addLayout(gridLayout, 1, 0, 1, 2);

    m_pListWidget = CcdNamed(new QListWidget(host), "m_pListWidget");
    for (int row = 0; row < s_nCcdGroupCount; ++row)
        new QListWidgetItem(m_pListWidget);
    m_pListWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pListWidget->setFixedWidth(s_nCcdListWidth);
    m_pListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pListWidget->setStyleSheet(
        QStringLiteral("QListWidget{background-color:rgb(204,204,204);border:none;}\n"
                       "QListWidget::item{height: 34px;padding-left: 8px;}\n"
                       "QListWidget::item:hover{background-color:rgb(224,224,224);color:rgb(0,0,0);}\n"
                       "QListWidget::item:selected{background-color:rgb(240,240,240);color:rgb(0,0,0);}"));
    gridLayout_5->addWidget(m_pListWidget, 0, 0);

    m_pStackedWidget = CcdNamed(new QStackedWidget(host), "m_pStackedWidget");
    m_pStackedWidget->setMinimumWidth(140);
    // A palette, not a style sheet: a sheet on the stack made each group's widgets go through
    // the sheet's rule matching as the groups were added, most of the dialog's opening time.  The
    // lists and the line edit keep their 204-pixel limit themselves.
    qDizid::FillFormBackground(m_pStackedWidget);
    SetUpVideoPage();
    SetUpWhiteBalancePage();
    SetUpExposurePage();
    SetUpWdrPage();
    SetUpDayNightPage();
    SetUpGammaPage();
    SetUpNoisePage();
    SetUpBackLightPage();
    SetUpOtherPage();
    gridLayout_5->addWidget(m_pStackedWidget, 0, 1);
    SetTabOrder(host);

    retranslateUi(host);
    m_pListWidget->setCurrentRow(0);
    m_pStackedWidget->setCurrentIndex(0);
}

void Ui_CCDParamClass::retranslateUi(QWidget* host)
{
    host->setWindowTitle(CcdFormText("CCDParam"));
    m_pBtnSave->setText(CcdFormText("Save"));
    m_pBtnDefault->setText(CcdFormText("Default"));
    const bool sorting = m_pListWidget->isSortingEnabled();
    m_pListWidget->setSortingEnabled(false);
    for (int row = 0; row < s_nCcdGroupCount; ++row)
        m_pListWidget->item(row)->setText(CcdFormText(s_ccdGroupTexts[row]));
    m_pListWidget->setSortingEnabled(sorting);
    const std::pair<QLabel*, const char*> labels[] = {{m_pLabelBrightness, "Brightness:"},
                                                      {m_pLabelContrast, "Contrast:"},
                                                      {m_pLabelSaturation, "Saturation:"},
                                                      {m_pLabelHue, "Hue:"},
                                                      {m_pLabelSharpness, "Sharpness:"},
                                                      {m_pLabelSharpness_2, "Sharpness:"},
                                                      {m_pLabelGain, "Gain:"},
                                                      {m_pLabelWhiteBalanceMode, "White Balance Mode:"},
                                                      {m_pLabelWhiteBalanceMode_B, "White Balance Mode:"},
                                                      {m_plabelWhiteBalanceRGain, "White Balance R Gain:"},
                                                      {m_plabelWhiteBalanceBGain, "White Balance B Gain:"},
                                                      {m_pLabelExposureMode, "Exposure Mode:"},
                                                      {m_pLabelExposureTime, "Exposure Time:"},
                                                      {m_pLabelExposureTimeUs, "us"},
                                                      {m_pLabelIrisMode, "Iris Mode:"},
                                                      {m_pLabelAutoApertureLevel, "Auto Aperture Level:"},
                                                      {m_pLabelWDR, "WDR Mode:"},
                                                      {m_pLabelWDRLevel1_1, "WDR Level 1:"},
                                                      {m_pLabelWDRLevel1, "WDR Level 1:"},
                                                      {m_pLabelWDRLevel2, "WDR Level 2:"},
                                                      {m_pLabelWDRContrast, "WDR Contrast:"},
                                                      {m_pLabelDayNightFilterMode, "Filter Mode:"},
                                                      {m_pLabelDayToNight, "Day -> Night:"},
                                                      {m_pLabelDayToNight_1, "Day -> Night:"},
                                                      {m_pLabelNightToDay, "Night -> Day:"},
                                                      {m_pLabelNightToDay_1, "Night -> Day:"},
                                                      {m_pLabelDayNightFilterTime, "Filter Time:"},
                                                      {m_pLabelDayNightFilterTime_1, "Filter Time:"},
                                                      {m_pLabelGammaCorrection, "Gamma Correction:"},
                                                      {m_pLabelGammaCorrectionLevel, "Correction level:"},
                                                      {m_pLabelDNRMode, "Digital Noise Reduction:"},
                                                      {m_pLabelDNRLevel_1, "DNR Level:"},
                                                      {m_pLabelDNRLevel, "DNR Level:"},
                                                      {m_pLabelDNRSpeciralLevel, "DNR Spectral Level:"},
                                                      {m_pLabelDNRTemporalLevel, "DNR Temporal Level:"},
                                                      {m_pLabelBackLightMode, "Back Light Mode:"},
                                                      {m_pLabelBackLightLevel, "Back Light Level:"},
                                                      {m_pLabelPowerLineFrequency, "Power Line Frequency:"},
                                                      {m_pLabelMirror, "Mirror:"},
                                                      {m_pLabelDigitalZoom, "Digital Zoom:"},
                                                      {m_pLabelDeadPixelDetect, "Dead Pixel Detect:"},
                                                      {m_pLabelEPTZ, "EPTZ:"},
                                                      {m_pLabelLocalOutput, "Local Output:"},
                                                      {m_pLabelLineEncode, "Line Encode:"},
                                                      {m_pLabelModeTrans, "Mode Trans:"},
                                                      {m_pLabelSceneMode, "Scene Mode:"}};
    for (const auto& label : labels)
        label.first->setText(CcdFormText(label.second));
    m_pSliderBrightness->setToolTip(QString());
}

} // namespace DizidUiForMac
