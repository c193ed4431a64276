// The widgets of the advanced snapshot dialog, built in code: continuous (timed) capture, then
// event capture, each with its switch or title, picture size, quality and interval (as a list or
// as a number), then the pictures per event.  Every member carries its object name.  UI thread.
#pragma once

class CComboBox;
class CRankButton;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace DizidUiForMac
{

class Ui_AdvancedSnapshotCfgClass
{
public:
    void setupUi(QWidget* content);
    void retranslateUi();

    QGridLayout* gridLayout = nullptr;
    QCheckBox* m_pCheckBoxContinuous = nullptr;
    QLabel* m_plabelContinuous = nullptr;
    QLabel* label = nullptr;
    CComboBox* m_pTimeResolutionCmb = nullptr;
    QLabel* label_2 = nullptr;
    CRankButton* m_pTimeQualityRank = nullptr;
    QLabel* m_plabel_Interval_Combo = nullptr;
    CComboBox* m_pTimeIntervalCmb = nullptr;
    QLabel* m_plabel_Interval_Editline = nullptr;
    QLineEdit* m_plineEditInterval_Continuous = nullptr;
    QLabel* m_label_Continuous_ms = nullptr;
    QCheckBox* m_pCheckBoxEvent = nullptr;
    QLabel* m_plabelEvent = nullptr;
    QLabel* label_4 = nullptr;
    CComboBox* m_pEventResolutionCmb = nullptr;
    QLabel* label_5 = nullptr;
    CRankButton* m_pEventQualityRank = nullptr;
    QLabel* m_plabel_EventInterval_Combo = nullptr;
    CComboBox* m_pEventIntervalCmb = nullptr;
    QLabel* m_plabel_EventInterval_Lineedit = nullptr;
    QLineEdit* m_plineEditInterval_Event = nullptr;
    QLabel* m_plabel_Event_ms = nullptr;
    QLabel* m_plabelCount = nullptr;
    QLineEdit* m_plineEditCount = nullptr;
};

} // namespace DizidUiForMac
