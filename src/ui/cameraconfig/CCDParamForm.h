// The widgets of the image parameter dialog, built in code: the list of the nine groups, one
// stacked page per group (list row n is page n), and "Default" and "Save" underneath.  The form
// fills no list, hides nothing and connects nothing: the dialog does that per camera.  Paired
// rows (a slider and a list for the same setting) are both built and shown.  UI thread.
#pragma once

class CComboBox;
class CPushButton;
class CSlider;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QWidget;

namespace DizidUiForMac
{

class Ui_CCDParamClass
{
public:
    void setupUi(QWidget* host);
    void retranslateUi(QWidget* host);

    QGridLayout* gridLayout_5 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QFrame* line = nullptr;
    CPushButton* m_pBtnSave = nullptr;
    CPushButton* m_pBtnDefault = nullptr;
    QListWidget* m_pListWidget = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;

    QWidget* m_pPageVideoParam = nullptr;
    QLabel* m_pLabelBrightness = nullptr;
    CSlider* m_pSliderBrightness = nullptr;
    QLabel* m_pLabelContrast = nullptr;
    CSlider* m_pSliderContrast = nullptr;
    QLabel* m_pLabelSaturation = nullptr;
    CSlider* m_pSliderSaturation = nullptr;
    QLabel* m_pLabelHue = nullptr;
    CSlider* m_pSliderHue = nullptr;
    QLabel* m_pLabelSharpness = nullptr;
    CSlider* m_pSliderSharpness = nullptr;
    QLabel* m_pLabelSharpness_2 = nullptr;
    QComboBox* m_pcomboBoxSharpness = nullptr;
    QLabel* m_pLabelGain = nullptr;
    CSlider* m_pSliderGain = nullptr;

    QWidget* m_pPageWhiteBalance = nullptr;
    QLabel* m_pLabelWhiteBalanceMode = nullptr;
    CComboBox* m_pComboBoxWhiteBalanceMode = nullptr;
    QLabel* m_pLabelWhiteBalanceMode_B = nullptr;
    CComboBox* m_pComboBoxWhiteBalanceMode_B = nullptr;
    QLabel* m_plabelWhiteBalanceRGain = nullptr;
    CSlider* m_pSliderWhiteBalanceRGain = nullptr;
    QLabel* m_plabelWhiteBalanceBGain = nullptr;
    CSlider* m_pSliderWhiteBalanceBGain = nullptr;

    QWidget* m_pPageExposure = nullptr;
    QLabel* m_pLabelExposureMode = nullptr;
    CComboBox* m_pComboBoxExposureMode = nullptr;
    QLabel* m_pLabelExposureTime = nullptr;
    CComboBox* m_pComboBoxExposureTime = nullptr;
    QLineEdit* m_pLineEditExposureTime = nullptr;
    QLabel* m_pLabelExposureTimeUs = nullptr;
    QLabel* m_pLabelIrisMode = nullptr;
    CComboBox* m_pComboBoxIrisMode = nullptr;
    QLabel* m_pLabelAutoApertureLevel = nullptr;
    CSlider* m_pSliderAutoApertureLevel = nullptr;

    QWidget* m_pPageWDR = nullptr;
    QLabel* m_pLabelWDR = nullptr;
    CComboBox* m_pComboBoxWDRMode = nullptr;
    QLabel* m_pLabelWDRLevel1_1 = nullptr;
    CComboBox* m_pComboBoxWDRLevel1 = nullptr;
    QLabel* m_pLabelWDRLevel1 = nullptr;
    CSlider* m_pSliderWDRLevel1 = nullptr;
    QLabel* m_pLabelWDRLevel2 = nullptr;
    CSlider* m_pSliderWDRLevel2 = nullptr;
    QLabel* m_pLabelWDRContrast = nullptr;
    CSlider* m_pSliderWDRContrast = nullptr;

    QWidget* m_pPageDayNight = nullptr;
    QLabel* m_pLabelDayNightFilterMode = nullptr;
    CComboBox* m_pComboBoxDayNightFilterMode = nullptr;
    QLabel* m_pLabelDayToNight = nullptr;
    CSlider* m_pSliderDayToNight = nullptr;
    QLabel* m_pLabelDayToNight_1 = nullptr;
    CComboBox* m_pComboBoxDayToNight = nullptr;
    QLabel* m_pLabelNightToDay = nullptr;
    CSlider* m_pSliderNightToDay = nullptr;
    QLabel* m_pLabelNightToDay_1 = nullptr;
    CComboBox* m_pComboBoxNightToDay = nullptr;
    QLabel* m_pLabelDayNightFilterTime = nullptr;
    CSlider* m_pSliderDayNightFilterTime = nullptr;
    QLabel* m_pLabelDayNightFilterTime_1 = nullptr;
    CComboBox* m_pComboBoxDayNightFilterTime = nullptr;

    QWidget* m_pPageGamma = nullptr;
    QLabel* m_pLabelGammaCorrection = nullptr;
    CComboBox* m_pComboBoxGammaCorrection = nullptr;
    QLabel* m_pLabelGammaCorrectionLevel = nullptr;
    CSlider* m_pSliderGammaCorrectionLevel = nullptr;

    QWidget* m_pPageNoiseRemove = nullptr;
    QLabel* m_pLabelDNRMode = nullptr;
    CComboBox* m_pComboBoxDNRMode = nullptr;
    QLabel* m_pLabelDNRLevel_1 = nullptr;
    CComboBox* m_pComboBoxDNRLevel = nullptr;
    QLabel* m_pLabelDNRLevel = nullptr;
    CSlider* m_pSliderDNRLevel = nullptr;
    QLabel* m_pLabelDNRSpeciralLevel = nullptr;
    CSlider* m_pSliderDNRSpeciralLevel = nullptr;
    QLabel* m_pLabelDNRTemporalLevel = nullptr;
    CSlider* m_pSliderDNRTemporalLevel = nullptr;

    QWidget* m_pPageBackLight = nullptr;
    QLabel* m_pLabelBackLightMode = nullptr;
    CComboBox* m_pComboBoxBackLightMode = nullptr;
    CComboBox* m_pComboBoxBackLightMode_Y = nullptr;
    CComboBox* m_pComboBoxBackLightMode_B = nullptr;
    QLabel* m_pLabelBackLightLevel = nullptr;
    CSlider* m_pSliderBackLightLevel = nullptr;
    CComboBox* m_pComboBoxBackLightLevel = nullptr;

    QWidget* m_pPageOther = nullptr;
    QLabel* m_pLabelPowerLineFrequency = nullptr;
    CComboBox* m_pComboBoxPowerLineFrequency = nullptr;
    QLabel* m_pLabelMirror = nullptr;
    CComboBox* m_pComboBoxMirror = nullptr;
    QLabel* m_pLabelDigitalZoom = nullptr;
    CComboBox* m_pComboBoxDigitalZoom = nullptr;
    QLabel* m_pLabelDeadPixelDetect = nullptr;
    CComboBox* m_pComboBoxDeadPixelDetect = nullptr;
    QLabel* m_pLabelEPTZ = nullptr;
    CComboBox* m_pComboBoxEPTZ = nullptr;
    QLabel* m_pLabelLocalOutput = nullptr;
    CComboBox* m_pComboBoxLocalOutput = nullptr;
    QLabel* m_pLabelLineEncode = nullptr;
    CComboBox* m_pComboBoxModeLineEncode = nullptr;
    QLabel* m_pLabelModeTrans = nullptr;
    CComboBox* m_pComboBoxModeTrans = nullptr;
    QLabel* m_pLabelSceneMode = nullptr;
    CComboBox* m_pComboBoxSceneMode = nullptr;

private:
    QWidget* NewPage(const char* name);
    void SetUpVideoPage();
    void SetUpWhiteBalancePage();
    void SetUpExposurePage();
    void SetUpWdrPage();
    void SetUpDayNightPage();
    void SetUpGammaPage();
    void SetUpNoisePage();
    void SetUpBackLightPage();
    void SetUpOtherPage();
    void SetTabOrder(QWidget* host);
};

} // namespace DizidUiForMac
