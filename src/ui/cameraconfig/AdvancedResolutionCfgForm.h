// The widgets of the advanced encoding dialog, built in code: one labelled row per encoding
// setting of a stream.  Every member carries its object name.  UI thread.
#pragma once

class CComboBox;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace DizidUiForMac
{

class Ui_AdvancedResolutionCfgClass
{
public:
    void setupUi(QWidget* content);
    void retranslateUi();

    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    CComboBox* m_pcomboBox_StreamType = nullptr;
    QLabel* label_2 = nullptr;
    CComboBox* m_pcomboBox_BitrateType = nullptr;
    QLabel* m_pBitrateLabel = nullptr;
    CComboBox* m_pcomboBox_MaxBitrate = nullptr;
    QLabel* m_pBitrateLabel_2 = nullptr;
    QLineEdit* m_plineEdit_customise = nullptr;
    QLabel* label_kbps = nullptr;
    QLabel* label_4 = nullptr;
    CComboBox* m_pcomboBox_FrameRate = nullptr;
    QLabel* label_5 = nullptr;
    CComboBox* m_pcomboBox_FrameType = nullptr;
    QLabel* label_6 = nullptr;
    QLineEdit* m_plineEdit_IFrame = nullptr;
    QLabel* label_7 = nullptr;
    CComboBox* m_pcomboBox_VideoEncType = nullptr;
    QLabel* m_plabel_VideoEncComplexity = nullptr;
    CComboBox* m_pcomboBox_VideoEncComplexity = nullptr;
    QCheckBox* m_pTransDrawnFrameChk = nullptr;
};

} // namespace DizidUiForMac
