// The widgets of the advanced record dialog, built in code: one labelled row per recording
// option of a camera.  Every member carries its object name.  UI thread.
#pragma once

class CComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace DizidUiForMac
{

class Ui_AdvancedRecordCfgClass
{
public:
    void setupUi(QWidget* content);
    void retranslateUi();

    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    CComboBox* m_pcomboBox_PreRecord = nullptr;
    QLabel* label_2 = nullptr;
    CComboBox* m_pcomboBox_PostRecord = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* m_plineEdit_Duration = nullptr;
    QLabel* label_Day = nullptr;
    QLabel* label_4 = nullptr;
    CComboBox* m_pcomboBox_Redundant = nullptr;
    QLabel* label_5 = nullptr;
    CComboBox* m_pcomboBox_AudioRecord = nullptr;
    QLabel* m_pEnableCabaclabel = nullptr;
    CComboBox* m_pcomboBox_EnableCabac = nullptr;
};

} // namespace DizidUiForMac
