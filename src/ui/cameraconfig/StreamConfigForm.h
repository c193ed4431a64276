// The widgets of the camera configuration page, built in code: the frame (camera selector,
// preview area, drawing tools, page buttons, host-device button, the empty page stack) and, one
// at a time, the nine pages.  A page's members stay null until that page is built.  Every member
// carries its object name.  The pages are configuration pages of the kit so that each keeps its
// own field table.  UI thread.
#pragma once

#include <QString>

#include <vector>

class CConfigPage;
class CComboBox;
class CGroupComboBox;
class CPushButton;
class CRankButton;
class CScheduleComBoBox;
class CSlider;
class CTableView;
class QCheckBox;
class QComboBox;
class QFrame;
class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QWidget;

namespace DizidUiForMac
{

class Ui_CStreamConfigClass
{
public:
    // The frame, with no page in the stack.
    void setupUi(QFrame* page);
    void retranslateUi(QFrame* page);
    // Builds one page with its texts (numbered as the frame's buttons, Picture 1 to Connection
    // 9); null for another number.  The caller puts it in the stack.
    CConfigPage* SetupPage(int page);
    // The widgets the event check box enables, in the order it enables them.
    std::vector<QWidget*> EventWidgets() const;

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
    // Over the pages: why the shown page could not be read, and a way to read it again.
    QFrame* m_pReadFailureFrame = nullptr;
    QLabel* m_pReadFailureLabel = nullptr;
    QPushButton* m_pBtnReadAgain = nullptr;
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
    QLabel* m_pPictureLevels[6] = {}; // each slider's level, beside its plus key
    CPushButton* m_pbtnPictureDefault = nullptr;
    CPushButton* m_pBtnCCDParam = nullptr;

    // Quality.
    QFormLayout* formLayout_3 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* m_plabelCamInfo_3 = nullptr;
    QFrame* frame_13 = nullptr;
    QLabel* m_plabelCamInfo = nullptr;
    QLabel* m_labelCameraInfo = nullptr;
    QLabel* m_plabelInterfaceType = nullptr;
    CComboBox* m_pcomboBox_InterfaceType = nullptr;
    QLabel* label_10 = nullptr;
    CRankButton* m_pRankBtnMain = nullptr;
    QLabel* label_9 = nullptr;
    QHBoxLayout* horizontalLayout_8 = nullptr;
    CComboBox* m_pcomboBox_Mainstream = nullptr;
    CPushButton* m_pBtnAdvMainStreamCfg = nullptr;
    QLabel* label_14 = nullptr;
    QLabel* m_label_Mainstream = nullptr;
    QLabel* label_12 = nullptr;
    CRankButton* m_pRankBtnSub = nullptr;
    QLabel* label_8 = nullptr;
    QHBoxLayout* horizontalLayout_10 = nullptr;
    CComboBox* m_pcomboBox_Substream = nullptr;
    CPushButton* m_pBtnAdvSubStreamCfg = nullptr;
    QLabel* label_13 = nullptr;
    QLabel* m_label_Substream = nullptr;
    QCheckBox* m_pEventCheckBox = nullptr;
    QLabel* label_17 = nullptr;
    CRankButton* m_pRankBtnEvent = nullptr;
    QLabel* label_2 = nullptr;
    QHBoxLayout* horizontalLayout_11 = nullptr;
    CComboBox* m_pcomboBox_Eventstream = nullptr;
    CPushButton* m_pBtnAdvEventStreamCfg = nullptr;
    QLabel* label_15 = nullptr;
    QLabel* m_label_Eventstream = nullptr;
    QLabel* m_plabelCamInfo_4 = nullptr;
    QFrame* frame_17 = nullptr;
    QLabel* m_plabel_AudioEncType = nullptr;
    CComboBox* m_pcomboBox_AudioEncType = nullptr;
    QLabel* m_plabel_AudioInputType = nullptr;
    CComboBox* m_pcomboBox_AudioInputType = nullptr;
    QFrame* frame_9 = nullptr;
    QHBoxLayout* horizontalLayout_7 = nullptr;
    CPushButton* m_pbtnQalityCopy = nullptr;
    CPushButton* m_pbtnQalitySave = nullptr;

    // Schedule.
    QFormLayout* formLayout_7 = nullptr;
    QGridLayout* gridLayout_9 = nullptr;
    QLabel* label_7 = nullptr;
    QFrame* frame_12 = nullptr;
    QCheckBox* m_pcheckBox_DVR = nullptr;
    QLabel* label_98 = nullptr;
    QHBoxLayout* horizontalLayout_12 = nullptr;
    CScheduleComBoBox* m_pcomboBox_RecordSchedule = nullptr;
    CPushButton* m_pBtnAdvanced = nullptr;
    QLabel* label_UseNVR = nullptr;
    QHBoxLayout* horizontalLayout_16 = nullptr;
    QLabel* label_NVRName = nullptr;
    CPushButton* m_pBtnNVRMgt = nullptr;
    QCheckBox* m_pChkBoxSnapshot = nullptr;
    QFrame* m_pSnapshotFrame = nullptr;
    QLabel* m_pSnapshotLabel = nullptr;
    QLabel* m_pSnapshotScheLabel = nullptr;
    QHBoxLayout* horizontalLayout_13 = nullptr;
    CScheduleComBoBox* m_pSnapshotScheCmb = nullptr;
    CPushButton* m_pShapshotAdvBtn = nullptr;
    QFrame* frame_8 = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    CPushButton* m_pbtnScheduleCopy = nullptr;
    CPushButton* m_pbtnScheduleSave = nullptr;

    // Motion.
    QFormLayout* formLayout_8 = nullptr;
    QCheckBox* m_pcheckBox_Motion = nullptr;
    QHBoxLayout* horizontalLayout_25 = nullptr;
    QLabel* label_22 = nullptr;
    CScheduleComBoBox* m_pcomboBox_MotionSchedule = nullptr;
    QHBoxLayout* horizontalLayout_23 = nullptr;
    QLabel* label_74 = nullptr;
    QFrame* frame_15 = nullptr;
    QGridLayout* gridLayout_12 = nullptr;
    QCheckBox* m_pcheckBox_Motion_Audio = nullptr;
    QCheckBox* m_pcheckBox_Motion_Email = nullptr;
    QCheckBox* m_pcheckBox_Motion_Upcenter = nullptr;
    QCheckBox* m_pcheckBox_Motion_Monitor = nullptr;
    QCheckBox* m_pPicToFtpMotionCheck = nullptr;
    QGridLayout* gridLayout_14 = nullptr;
    QCheckBox* m_pcheckBox_Motion_Alarmout = nullptr;
    QLabel* label_75 = nullptr;
    CTableView* m_ptableWidget_Motion_Alarmout = nullptr;
    CTableView* m_ptableWidget_Motion_Record = nullptr;
    QFrame* frame_6 = nullptr;
    QHBoxLayout* horizontalLayout_26 = nullptr;
    CPushButton* m_pbtnMotionSave = nullptr;

    // Tampering.
    QFormLayout* formLayout_2 = nullptr;
    QCheckBox* m_pcheckBox_Cover = nullptr;
    QHBoxLayout* horizontalLayout_29 = nullptr;
    QLabel* label_20 = nullptr;
    CScheduleComBoBox* m_pcomboBox_CoverSchedule = nullptr;
    QHBoxLayout* horizontalLayout_30 = nullptr;
    QLabel* label_72 = nullptr;
    QFrame* frame_14 = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QCheckBox* m_pcheckBox_Cover_Audio = nullptr;
    QCheckBox* m_pcheckBox_Cover_Email = nullptr;
    QCheckBox* m_pcheckBox_Cover_Upcenter = nullptr;
    QCheckBox* m_pcheckBox_Cover_Monitor = nullptr;
    QCheckBox* m_pcheckBox_Cover_Alarmout = nullptr;
    CTableView* m_ptableWidget_Cover_Alarmout = nullptr;
    QFrame* frame_5 = nullptr;
    QHBoxLayout* horizontalLayout_31 = nullptr;
    CPushButton* m_pbtnCoverSave = nullptr;

    // Video loss.
    QFormLayout* formLayout = nullptr;
    QCheckBox* m_pcheckBox_VideoLoss = nullptr;
    QHBoxLayout* horizontalLayout_27 = nullptr;
    QLabel* label_23 = nullptr;
    CScheduleComBoBox* m_pcomboBox_VideoLossSchedule = nullptr;
    QHBoxLayout* horizontalLayout_22 = nullptr;
    QLabel* label_73 = nullptr;
    QFrame* frame_3 = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QCheckBox* m_pcheckBox_VideoLoss_Audio = nullptr;
    QCheckBox* m_pcheckBox_VideoLoss_Email = nullptr;
    QCheckBox* m_pcheckBox_VideoLoss_Upcenter = nullptr;
    QCheckBox* m_pcheckBox_VideoLoss_Monitor = nullptr;
    QCheckBox* m_pcheckBox_VideoLoss_Alarmout = nullptr;
    CTableView* m_ptableWidget_VideoLoss_Alarmout = nullptr;
    QFrame* frame_16 = nullptr;
    QHBoxLayout* horizontalLayout_28 = nullptr;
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
    void PaintPageBackground();
    void SetupPicture();
    void SetupDisplay();
    void SetupPtz();
    void SetupConnection();
    void SetupQuality();
    void SetupSchedule();
    void SetupMotion();
    void SetupCover();
    void SetupVideoLoss();
    void RetranslatePicture();
    void RetranslateQuality();
    void RetranslateSchedule();
    void RetranslateMotion();
    void RetranslateCover();
    void RetranslateVideoLoss();
    void RetranslateDisplay();
    void RetranslatePtz();
    void RetranslateConnection();
};

} // namespace DizidUiForMac
