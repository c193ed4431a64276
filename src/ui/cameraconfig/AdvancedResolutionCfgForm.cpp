#include "ui/cameraconfig/AdvancedResolutionCfgForm.h"

#include "ui/cameraconfig/NamedFormWidget.h"

#include "ui/widgets/views/combo/ComboBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace DizidUiForMac
{

namespace
{

QString AdvancedFormText(const char* text)
{
    return QCoreApplication::translate("DizidUiForMac::AdvancedResolutionCfgClass", text);
}

} // namespace

void Ui_AdvancedResolutionCfgClass::setupUi(QWidget* content)
{
    const int labelWidth = 130;
    const int fieldWidth = 160;
    // The grid is the content's own layout: a form layout around it gave it its size hint only,
    // narrower than its captions and fields, which then lay over each other.
    gridLayout = new QGridLayout(content);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setVerticalSpacing(8);
    label = NamedFormWidget(new QLabel(content), "label", labelWidth);
    m_pcomboBox_StreamType = NamedFormWidget(new CComboBox(content), "m_pcomboBox_StreamType", fieldWidth);
    label_2 = NamedFormWidget(new QLabel(content), "label_2", labelWidth);
    m_pcomboBox_BitrateType = NamedFormWidget(new CComboBox(content), "m_pcomboBox_BitrateType", fieldWidth);
    m_pBitrateLabel = NamedFormWidget(new QLabel(content), "m_pBitrateLabel", labelWidth);
    m_pcomboBox_MaxBitrate = NamedFormWidget(new CComboBox(content), "m_pcomboBox_MaxBitrate", fieldWidth);
    m_pBitrateLabel_2 = NamedFormWidget(new QLabel(content), "m_pBitrateLabel_2", labelWidth);
    m_plineEdit_customise = NamedFormWidget(new QLineEdit(content), "m_plineEdit_customise", 94);
    label_kbps = NamedFormWidget(new QLabel(content), "label_kbps", 60);
    label_4 = NamedFormWidget(new QLabel(content), "label_4", labelWidth);
    m_pcomboBox_FrameRate = NamedFormWidget(new CComboBox(content), "m_pcomboBox_FrameRate", fieldWidth);
    label_5 = NamedFormWidget(new QLabel(content), "label_5", labelWidth);
    m_pcomboBox_FrameType = NamedFormWidget(new CComboBox(content), "m_pcomboBox_FrameType", fieldWidth);
    label_6 = NamedFormWidget(new QLabel(content), "label_6", labelWidth);
    m_plineEdit_IFrame = NamedFormWidget(new QLineEdit(content), "m_plineEdit_IFrame", fieldWidth);
    label_7 = NamedFormWidget(new QLabel(content), "label_7", labelWidth);
    m_pcomboBox_VideoEncType =
        NamedFormWidget(new CComboBox(content), "m_pcomboBox_VideoEncType", fieldWidth);
    m_plabel_VideoEncComplexity =
        NamedFormWidget(new QLabel(content), "m_plabel_VideoEncComplexity", labelWidth);
    m_pcomboBox_VideoEncComplexity =
        NamedFormWidget(new CComboBox(content), "m_pcomboBox_VideoEncComplexity", fieldWidth);
    m_pTransDrawnFrameChk = NamedFormWidget(new QCheckBox(content), "m_pTransDrawnFrameChk", 0);

    const std::pair<QWidget*, QWidget*> rows[] = {
        {label, m_pcomboBox_StreamType},
        {label_2, m_pcomboBox_BitrateType},
        {m_pBitrateLabel, m_pcomboBox_MaxBitrate},
        {m_pBitrateLabel_2, m_plineEdit_customise},
        {label_4, m_pcomboBox_FrameRate},
        {label_5, m_pcomboBox_FrameType},
        {label_6, m_plineEdit_IFrame},
        {label_7, m_pcomboBox_VideoEncType},
        {m_plabel_VideoEncComplexity, m_pcomboBox_VideoEncComplexity}};
    for (int row = 0; row < int(std::size(rows)); ++row)
    {
        gridLayout->addWidget(rows[row].first, row, 0);
        gridLayout->addWidget(rows[row].second, row, 1, 1, row == 3 || row == 8 ? 1 : 2);
    }
    gridLayout->addWidget(label_kbps, 3, 2);
    gridLayout->addWidget(m_pTransDrawnFrameChk, 9, 0, 1, 3);
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 10, 0);
    retranslateUi();
    // The captions' column takes the widest caption in the font it paints with (a language or a
    // face may need more than the form's 130 px): none is cut.
    int captions = labelWidth;
    for (QLabel* caption : {label, label_2, m_pBitrateLabel, m_pBitrateLabel_2, label_4, label_5, label_6,
                            label_7, m_plabel_VideoEncComplexity})
        captions = std::max(captions, caption->fontMetrics().horizontalAdvance(caption->text()) + 4);
    for (QLabel* caption : {label, label_2, m_pBitrateLabel, m_pBitrateLabel_2, label_4, label_5, label_6,
                            label_7, m_plabel_VideoEncComplexity})
        caption->setFixedWidth(captions);
    gridLayout->setColumnMinimumWidth(0, captions);
}

void Ui_AdvancedResolutionCfgClass::retranslateUi()
{
    label->setText(AdvancedFormText("Stream Type:"));
    label_2->setText(AdvancedFormText("Bitrate Type:"));
    m_pBitrateLabel->setText(AdvancedFormText("Max Bitrate:"));
    m_pBitrateLabel_2->setText(AdvancedFormText("Max Bitrate:"));
    label_kbps->setText(AdvancedFormText("Kbps"));
    label_4->setText(AdvancedFormText("Frame Rate:"));
    label_5->setText(AdvancedFormText("Frame Type:"));
    label_6->setText(AdvancedFormText("I Frame Interval:"));
    label_7->setText(AdvancedFormText("Video Encode Type:"));
    m_plabel_VideoEncComplexity->setText(AdvancedFormText("Video Encode Complexity:"));
    m_pTransDrawnFrameChk->setText(AdvancedFormText("Enable Drawn Frame"));
}

} // namespace DizidUiForMac
