#include "ui/cameraconfig/AdvancedRecordCfgForm.h"

#include "ui/cameraconfig/NamedFormWidget.h"

#include "ui/widgets/views/combo/ComboBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace DizidUiForMac
{

namespace
{

QString AdvancedRecordText(const char* text)
{
    return QCoreApplication::translate("DizidUiForMac::AdvancedRecordCfgClass", text);
}

} // namespace

void Ui_AdvancedRecordCfgClass::setupUi(QWidget* content)
{
    const int labelWidth = 120;
    const int fieldWidth = 150;
    gridLayout = new QGridLayout(content);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(6);
    gridLayout->setVerticalSpacing(8);
    label = NamedFormWidget(new QLabel(content), "label", labelWidth);
    m_pcomboBox_PreRecord = NamedFormWidget(new CComboBox(content), "m_pcomboBox_PreRecord", fieldWidth);
    label_2 = NamedFormWidget(new QLabel(content), "label_2", labelWidth);
    m_pcomboBox_PostRecord = NamedFormWidget(new CComboBox(content), "m_pcomboBox_PostRecord", fieldWidth);
    label_3 = NamedFormWidget(new QLabel(content), "label_3", labelWidth);
    m_plineEdit_Duration = NamedFormWidget(new QLineEdit(content), "m_plineEdit_Duration", fieldWidth);
    label_Day = NamedFormWidget(new QLabel(content), "label_Day", 0);
    label_4 = NamedFormWidget(new QLabel(content), "label_4", labelWidth);
    m_pcomboBox_Redundant = NamedFormWidget(new CComboBox(content), "m_pcomboBox_Redundant", fieldWidth);
    label_5 = NamedFormWidget(new QLabel(content), "label_5", labelWidth);
    m_pcomboBox_AudioRecord = NamedFormWidget(new CComboBox(content), "m_pcomboBox_AudioRecord", fieldWidth);
    m_pEnableCabaclabel = NamedFormWidget(new QLabel(content), "m_pEnableCabaclabel", labelWidth);
    m_pcomboBox_EnableCabac = NamedFormWidget(new CComboBox(content), "m_pcomboBox_EnableCabac", fieldWidth);

    const std::pair<QWidget*, QWidget*> rows[] = {
        {label, m_pcomboBox_PreRecord},     {label_2, m_pcomboBox_PostRecord},
        {label_3, m_plineEdit_Duration},    {label_4, m_pcomboBox_Redundant},
        {label_5, m_pcomboBox_AudioRecord}, {m_pEnableCabaclabel, m_pcomboBox_EnableCabac}};
    for (int row = 0; row < int(std::size(rows)); ++row)
    {
        gridLayout->addWidget(rows[row].first, row, 0);
        gridLayout->addWidget(rows[row].second, row, 1);
    }
    gridLayout->addWidget(label_Day, 2, 2);
    gridLayout->setColumnStretch(2, 1);
    gridLayout->setRowStretch(int(std::size(rows)), 1);
    retranslateUi();
}

void Ui_AdvancedRecordCfgClass::retranslateUi()
{
    label->setText(AdvancedRecordText("Pre Record:"));
    label_2->setText(AdvancedRecordText("Post Record:"));
    label_3->setText(AdvancedRecordText("Duration:"));
    label_Day->setText(AdvancedRecordText("Day"));
    label_4->setText(AdvancedRecordText("Redundant:"));
    label_5->setText(AdvancedRecordText("Audio Record:"));
    m_pEnableCabaclabel->setText(AdvancedRecordText("Enable CABAC:"));
}

} // namespace DizidUiForMac
