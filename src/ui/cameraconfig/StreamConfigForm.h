// The widgets of the camera configuration page, built in code: the left panel (camera selector,
// preview area, drawing tools, page buttons, host-device button) and the nine stacked pages.
// Every member carries its object name.  The pages are configuration pages of the kit so that
// each keeps its own field table.  UI thread.
#pragma once

#include <QString>

class CConfigPage;
class CComboBox;
class CGroupComboBox;
class CPushButton;
class CSlider;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QWidget;

namespace DizidUiForMac
{

class Ui_CStreamConfigClass
{
public:
    void setupUi(QFrame* page);
    void retranslateUi(QFrame* page);

    // Left panel.
    QFrame* frameLeft = nullptr;
    QLabel* label_16 = nullptr;
    CGroupComboBox* m_pGroupStreamCmb = nullptr;
    QFrame* m_pFrameView = nullptr;
    QFrame* frame = nullptr;
    QLabel* m_plabel_Sensitivity = nullptr;
    CSlider* m_pSlider_Sensitivity = nullptr;
    CComboBox* m_pcomboBox_DrawMode = nullptr;
    QToolButton* m_pbtnWhole = nullptr;
    QToolButton* m_pbtnDelete = nullptr;
    QToolButton* m_pbtnDeleteAll = nullptr;
    QFrame* m_pConfigTypeFrm = nullptr;
    QToolButton* btnPicture = nullptr;
    QToolButton* btnQuality = nullptr;
    QToolButton* btnShedule = nullptr;
    QToolButton* btnOSD = nullptr;
    QToolButton* btnMotion = nullptr;
    QToolButton* btnCover = nullptr;
    QToolButton* btnVideoLoss = nullptr;
    QToolButton* btnPTZ = nullptr;
    QToolButton* btnConnection = nullptr;
    QToolButton* btnPrivacy = nullptr;
    QToolButton* btnHostDevice = nullptr;
    CPushButton* m_pBtnDvrCfg = nullptr;

    // Right panel.
    QFrame* frameRight = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    CConfigPage* pagePicture = nullptr;
    CConfigPage* pageQuality = nullptr;
    CConfigPage* pageSchedule = nullptr;
    CConfigPage* pageDisplay = nullptr;
    CConfigPage* pageMotion = nullptr;
    CConfigPage* pageCover = nullptr;
    CConfigPage* pageVideoLoss = nullptr;
    CConfigPage* pagePTZ = nullptr;
    CConfigPage* pageConnection = nullptr;

    // Information labels, pages 1 to 9.
    QLabel* m_pPictureSettingsInfoLabel = nullptr;
    QLabel* m_pQualityInfoLabel = nullptr;
    QLabel* m_pScheduleInfoLabel = nullptr;
    QLabel* m_pDisplayInfoLabel = nullptr;
    QLabel* m_pMotionInfoLabel = nullptr;
    QLabel* m_pTamperingInfoLabel = nullptr;
    QLabel* m_pVideoLossInfoLabel = nullptr;
    QLabel* m_pPtzInfoLabel = nullptr;
    QLabel* m_pConnectInfoLabel = nullptr;

    // Picture.
    QLabel* m_pVideoEffectModeLabel = nullptr;
    CComboBox* m_pVideoEffectModeCmb = nullptr;
    CSlider* m_pSlider_Brightness = nullptr;
    CSlider* m_pSlider_Contrast = nullptr;
    CSlider* m_pSlider_Saturation = nullptr;
    CSlider* m_pSlider_Hue = nullptr;
    CSlider* m_pSlider_Sharpness = nullptr;
    CSlider* m_pSlider_Noisa = nullptr;
    // Per row, in slider order: its label and its minus and plus buttons.
    QLabel* m_pPictureLabels[6] = {};
    QToolButton* m_pPictureDecrease[6] = {};
    QToolButton* m_pPictureEnlarge[6] = {};
    CPushButton* m_pbtnPictureDefault = nullptr;
    CPushButton* m_pBtnCCDParam = nullptr;

    // Pages built as frames only: their save and copy buttons.
    CPushButton* m_pbtnQalityCopy = nullptr;
    CPushButton* m_pbtnQalitySave = nullptr;
    CPushButton* m_pbtnScheduleCopy = nullptr;
    CPushButton* m_pbtnScheduleSave = nullptr;
    CPushButton* m_pbtnMotionSave = nullptr;
    CPushButton* m_pbtnCoverSave = nullptr;
    CPushButton* m_pbtnVideoLossSave = nullptr;

    // Display.
    QCheckBox* m_pcheckBox_DisplayName = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* m_lineEdit_CameraName = nullptr;
    QCheckBox* m_pcheckBox_DisplayDate = nullptr;
    QLabel* label_18 = nullptr;
    CComboBox* m_pcomboBox_DateFormat = nullptr;
    QLabel* label_32 = nullptr;
    CComboBox* m_pcomboBox_TimeFormat = nullptr;
    QCheckBox* m_pcheckBox_DisplayWeek = nullptr;
    QLabel* m_plabel_OSDAttrib = nullptr;
    QComboBox* m_pcomboBox_OSDAttrib = nullptr;
    QLabel* m_plabelOSDFontSize = nullptr;
    CComboBox* m_pComboOSDFontSize = nullptr;
    CPushButton* m_pbtnDisplayCopy = nullptr;
    QCheckBox* m_pcheckBox_Tampering = nullptr;
    QLabel* label_34 = nullptr;
    QTableWidget* m_ptableWidgetString = nullptr;
    CPushButton* m_pbtnDisplaySave = nullptr;

    // PTZ.
    CComboBox* m_pcomboBox_PTZ_bps = nullptr;
    CComboBox* m_pcomboBox_PTZ_Databits = nullptr;
    CComboBox* m_pcomboBox_PTZ_Stopbits = nullptr;
    CComboBox* m_pcomboBox_PTZ_Parity = nullptr;
    CComboBox* m_pcomboBox_PTZ_Flowcontrol = nullptr;
    CComboBox* m_pcomboBox_PTZ_Protocol = nullptr;
    QLineEdit* m_plineEdit_PTZ_Address = nullptr;
    CPushButton* m_pbtnPTZTest = nullptr;
    CPushButton* m_pbtnPTZCopy = nullptr;
    CPushButton* m_pbtnPTZSave = nullptr;

    // Connection.
    CComboBox* m_pcomboBox_Connection_Protocal = nullptr;
    CComboBox* m_pcomboBox_Connection_Stream = nullptr;
    QCheckBox* m_pcheckBox_Connection_UseSMS = nullptr;
    CComboBox* m_pSMSCBox = nullptr;
    CPushButton* m_pBtnSMSMgt = nullptr;
    CPushButton* m_pbtnConnectionCopy = nullptr;
    CPushButton* m_pbtnConnectionSave = nullptr;

private:
    void SetupLeft(QFrame* page);
    void SetupPicture();
    void SetupDisplay();
    void SetupPtz();
    void SetupConnection();
    void SetupFramePages();
};

} // namespace DizidUiForMac
