#include "ui/cameraconfig/AdvancedSnapshotCfgForm.h"

#include "ui/cameraconfig/NamedFormWidget.h"

#include "ui/widgets/dialogs/buttons/RankButton.h"
#include "ui/widgets/views/combo/ComboBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace DizidUiForMac
{

namespace
{

QString AdvancedSnapshotText(const char* text)
{
    return QCoreApplication::translate("DizidUiForMac::AdvancedSnapshotCfgClass", text);
}

} // namespace

void Ui_AdvancedSnapshotCfgClass::setupUi(QWidget* content)
{
    const int labelWidth = 100;
    const int fieldWidth = 150;
    gridLayout = new QGridLayout(content);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(6);
    gridLayout->setVerticalSpacing(6);
    m_pCheckBoxContinuous = NamedFormWidget(new QCheckBox(content), "m_pCheckBoxContinuous", 0);
    m_plabelContinuous = NamedFormWidget(new QLabel(content), "m_plabelContinuous", 0);
    label = NamedFormWidget(new QLabel(content), "label", labelWidth);
    m_pTimeResolutionCmb = NamedFormWidget(new CComboBox(content), "m_pTimeResolutionCmb", fieldWidth);
    label_2 = NamedFormWidget(new QLabel(content), "label_2", labelWidth);
    m_pTimeQualityRank = NamedFormWidget(new CRankButton(content), "m_pTimeQualityRank", fieldWidth);
    m_plabel_Interval_Combo = NamedFormWidget(new QLabel(content), "m_plabel_Interval_Combo", labelWidth);
    m_pTimeIntervalCmb = NamedFormWidget(new CComboBox(content), "m_pTimeIntervalCmb", fieldWidth);
    m_plabel_Interval_Editline =
        NamedFormWidget(new QLabel(content), "m_plabel_Interval_Editline", labelWidth);
    m_plineEditInterval_Continuous =
        NamedFormWidget(new QLineEdit(content), "m_plineEditInterval_Continuous", fieldWidth);
    m_label_Continuous_ms = NamedFormWidget(new QLabel(content), "m_label_Continuous_ms", 0);
    m_pCheckBoxEvent = NamedFormWidget(new QCheckBox(content), "m_pCheckBoxEvent", 0);
    m_plabelEvent = NamedFormWidget(new QLabel(content), "m_plabelEvent", 0);
    label_4 = NamedFormWidget(new QLabel(content), "label_4", labelWidth);
    m_pEventResolutionCmb = NamedFormWidget(new CComboBox(content), "m_pEventResolutionCmb", fieldWidth);
    label_5 = NamedFormWidget(new QLabel(content), "label_5", labelWidth);
    m_pEventQualityRank = NamedFormWidget(new CRankButton(content), "m_pEventQualityRank", fieldWidth);
    m_plabel_EventInterval_Combo =
        NamedFormWidget(new QLabel(content), "m_plabel_EventInterval_Combo", labelWidth);
    m_pEventIntervalCmb = NamedFormWidget(new CComboBox(content), "m_pEventIntervalCmb", fieldWidth);
    m_plabel_EventInterval_Lineedit =
        NamedFormWidget(new QLabel(content), "m_plabel_EventInterval_Lineedit", labelWidth);
    m_plineEditInterval_Event =
        NamedFormWidget(new QLineEdit(content), "m_plineEditInterval_Event", fieldWidth);
    m_plabel_Event_ms = NamedFormWidget(new QLabel(content), "m_plabel_Event_ms", 0);
    m_plabelCount = NamedFormWidget(new QLabel(content), "m_plabelCount", labelWidth);
    m_plineEditCount = NamedFormWidget(new QLineEdit(content), "m_plineEditCount", fieldWidth);

    gridLayout->addWidget(m_pCheckBoxContinuous, 0, 0, 1, 3);
    gridLayout->addWidget(m_plabelContinuous, 1, 0, 1, 3);
    gridLayout->addWidget(m_pCheckBoxEvent, 6, 0, 1, 3);
    gridLayout->addWidget(m_plabelEvent, 7, 0, 1, 3);
    const std::pair<QWidget*, QWidget*> rows[] = {
        {label, m_pTimeResolutionCmb},
        {label_2, m_pTimeQualityRank},
        {m_plabel_Interval_Combo, m_pTimeIntervalCmb},
        {m_plabel_Interval_Editline, m_plineEditInterval_Continuous},
        {label_4, m_pEventResolutionCmb},
        {label_5, m_pEventQualityRank},
        {m_plabel_EventInterval_Combo, m_pEventIntervalCmb},
        {m_plabel_EventInterval_Lineedit, m_plineEditInterval_Event},
        {m_plabelCount, m_plineEditCount}};
    const int rowNumbers[] = {2, 3, 4, 5, 8, 9, 10, 11, 12};
    for (size_t row = 0; row < std::size(rows); ++row)
    {
        gridLayout->addWidget(rows[row].first, rowNumbers[row], 0);
        gridLayout->addWidget(rows[row].second, rowNumbers[row], 1);
    }
    gridLayout->addWidget(m_label_Continuous_ms, 5, 2);
    gridLayout->addWidget(m_plabel_Event_ms, 11, 2);
    gridLayout->setColumnStretch(2, 1);
    gridLayout->setRowStretch(13, 1);
    retranslateUi();
}

void Ui_AdvancedSnapshotCfgClass::retranslateUi()
{
    m_pCheckBoxContinuous->setText(AdvancedSnapshotText("Continuous"));
    m_plabelContinuous->setText(AdvancedSnapshotText("Continuous:"));
    m_pCheckBoxEvent->setText(AdvancedSnapshotText("Event"));
    m_plabelEvent->setText(AdvancedSnapshotText("Event:"));
    for (QLabel* size : {label, label_4})
        size->setText(AdvancedSnapshotText("Resolution:"));
    for (QLabel* quality : {label_2, label_5})
        quality->setText(AdvancedSnapshotText("Quality:"));
    for (QLabel* interval : {m_plabel_Interval_Combo, m_plabel_Interval_Editline,
                             m_plabel_EventInterval_Combo, m_plabel_EventInterval_Lineedit})
        interval->setText(AdvancedSnapshotText("Interval:"));
    m_plabelCount->setText(AdvancedSnapshotText("Count:"));
}

} // namespace DizidUiForMac
