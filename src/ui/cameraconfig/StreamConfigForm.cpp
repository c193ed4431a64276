#include "ui/cameraconfig/StreamConfigForm.h"

#include "ui/configkit/ConfigPage.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/FilterViewContainer.h"
#include "ui/widgets/views/combo/GroupComboBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace DizidUiForMac
{

namespace
{

const int s_nLeftWidth = 355;
const int s_nLabelWidth = 130;
const int s_nFieldWidth = 160;
const int s_nOverlayRows = 8;

QString Tr(const char* text)
{
    return QCoreApplication::translate("DizidUiForMac::CStreamConfigClass", text);
}

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

CConfigPage* NewPage(const char* name)
{
    auto* page = Named(new CConfigPage(nullptr), name);
    auto* layout = Named(new QFormLayout(page), "formLayout");
    layout->setSpacing(6);
    layout->setVerticalSpacing(8);
    layout->setContentsMargins(20, 20, 20, 10);
    return page;
}

QGridLayout* PageGrid(const char* name)
{
    auto* grid = Named(new QGridLayout(), name);
    grid->setSpacing(6);
    grid->setVerticalSpacing(8);
    return grid;
}

QFormLayout* Form(QWidget* page)
{
    return static_cast<QFormLayout*>(page->layout());
}

QLabel* InfoLabel(QWidget* page, const char* name)
{
    auto* label = Named(new QLabel(page), name);
    label->setFixedSize(600, 60);
    label->setStyleSheet(QStringLiteral(
        "border-width : 4px;\nborder-radius : 4px;\nbackground-color: rgb(216, 215, 214);\npadding : 4px;"));
    Form(page)->addRow(label);
    Form(page)->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));
    return label;
}

void Rule(QWidget* page, const char* name)
{
    auto* rule = Named(new QFrame(page), name);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Raised);
    rule->setFixedSize(452, 16);
    Form(page)->addRow(rule);
}

CPushButton* Button(QWidget* parent, const char* name, int width, int height = 24)
{
    auto* button = Named(new CPushButton(parent), name);
    button->setFixedSize(width, height);
    return button;
}

// The button row ending in "Save": an optional "Copy to ..." first.
void ButtonRow(QWidget* page, CPushButton* copy, CPushButton* save)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(6);
    if (copy != nullptr)
        row->addWidget(copy);
    row->addItem(new QSpacerItem(copy != nullptr ? 160 : 280, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    row->addWidget(save);
    Form(page)->addRow(row);
}

QLabel* FieldLabel(QWidget* parent, const char* name, int width = s_nLabelWidth)
{
    auto* label = Named(new QLabel(parent), name);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

template <class Combo>
Combo* Field(QWidget* parent, const char* name)
{
    auto* combo = Named(new Combo(parent), name);
    combo->setFixedWidth(s_nFieldWidth);
    combo->setMinimumHeight(22);
    return combo;
}

CSlider* PictureSlider(QWidget* parent, const char* name)
{
    auto* slider = Named(new CSlider(Qt::Horizontal, parent), name);
    slider->setFixedSize(160, 30);
    return slider;
}

// The minus and plus buttons beside a picture slider: shown and hidden with their row, no action.
QToolButton* StepButton(QWidget* parent, const char* name, bool plus)
{
    auto* button = Named(new QToolButton(parent), name);
    QIcon icon;
    const QString file = plus ? QStringLiteral(":/images/eMap/OperateButton/enlarge.png")
                              : QStringLiteral(":/images/eMap/OperateButton/decrease.png");
    icon.addFile(file, QSize(), QIcon::Normal);
    icon.addFile(file, QSize(), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(6, 16));
    button->setStyleSheet(QStringLiteral("QToolButton \n{\nborder: transparent; \n}\n"));
    button->setMinimumHeight(plus ? 29 : 30);
    button->setEnabled(false);
    return button;
}

QToolButton* PageButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = Named(new QToolButton(parent), name);
    button->setMinimumSize(66, 90);
    button->setIcon(QIcon(QStringLiteral(":/images/StreamConfig/Setting/") + QString::fromLatin1(icon)));
    button->setIconSize(QSize(50, 50));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

QToolButton* DrawButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = Named(new QToolButton(parent), name);
    button->setIcon(QIcon(QStringLiteral(":/images/StreamConfig/Draw/") + QString::fromLatin1(icon)));
    button->setIconSize(QSize(20, 20));
    button->setMaximumHeight(25);
    button->setMinimumSize(24, 24);
    return button;
}

} // namespace

void Ui_CStreamConfigClass::setupUi(QFrame* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DizidUiForMac__CStreamConfigClass"));
    page->resize(1005, 706);
    auto* root = Named(new QGridLayout(page), "gridLayout_8");
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    frameRight = Named(new QFrame(page), "frameRight");
    frameRight->setFrameShape(QFrame::StyledPanel);
    frameRight->setFrameShadow(QFrame::Raised);
    auto* right = Named(new QGridLayout(frameRight), "gridLayout_3");
    right->setSpacing(0);
    right->setContentsMargins(0, 0, 0, 0);
    stackedWidget = Named(new QStackedWidget(frameRight), "stackedWidget");
    stackedWidget->setMinimumHeight(26);
    right->addWidget(stackedWidget, 0, 1);

    SetupPicture();
    SetupFramePages();
    SetupDisplay();
    SetupPtz();
    SetupConnection();
    for (QWidget* stacked : {static_cast<QWidget*>(pagePicture), static_cast<QWidget*>(pageQuality),
                             static_cast<QWidget*>(pageSchedule), static_cast<QWidget*>(pageDisplay),
                             static_cast<QWidget*>(pageMotion), static_cast<QWidget*>(pageCover),
                             static_cast<QWidget*>(pageVideoLoss), static_cast<QWidget*>(pagePTZ),
                             static_cast<QWidget*>(pageConnection)})
    {
        stackedWidget->addWidget(stacked);
        stacked->setStyleSheet(
            QStringLiteral("QWidget#%1{background: rgb(222, 222, 222);}").arg(stacked->objectName()));
    }

    SetupLeft(page);
    root->addWidget(frameLeft, 0, 0);
    root->addWidget(frameRight, 0, 1);
    retranslateUi(page);
    QObject::connect(m_pcheckBox_Connection_UseSMS, &QCheckBox::toggled, m_pSMSCBox, &QWidget::setEnabled);
    stackedWidget->setCurrentIndex(0);
}

void Ui_CStreamConfigClass::SetupLeft(QFrame* page)
{
    frameLeft = Named(new QFrame(page), "frameLeft");
    frameLeft->setFixedWidth(s_nLeftWidth);
    frameLeft->setFrameShape(QFrame::StyledPanel);
    frameLeft->setFrameShadow(QFrame::Raised);
    frameLeft->setStyleSheet(
        QStringLiteral("QFrame#frameLeft{background-color:#E6E6E6; border:2px solid #B2B2B2;}"));
    auto* column = Named(new QVBoxLayout(frameLeft), "verticalLayout");
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto* top = Named(new QGridLayout(), "gridLayout_7");
    top->setSpacing(6);
    top->setVerticalSpacing(8);
    top->setContentsMargins(15, 6, 9, 6);
    label_16 = FieldLabel(frameLeft, "label_16", 60);
    m_pGroupStreamCmb = Named(new CGroupComboBox(frameLeft), "m_pGroupStreamCmb");
    m_pGroupStreamCmb->setFixedWidth(240);
    top->addWidget(label_16, 0, 0);
    top->addWidget(m_pGroupStreamCmb, 0, 1);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    column->addLayout(top);

    m_pFrameView = Named(new QFrame(frameLeft), "m_pFrameView");
    m_pFrameView->setFixedSize(352, 288);
    m_pFrameView->setFrameShape(QFrame::StyledPanel);
    m_pFrameView->setFrameShadow(QFrame::Raised);
    m_pFrameView->setStyleSheet(QStringLiteral("border-image: url(:/images/StreamConfig/example_pic.png);"));
    column->addWidget(m_pFrameView);

    frame = Named(new QFrame(frameLeft), "frame");
    frame->setFixedHeight(28);
    frame->setStyleSheet(QStringLiteral("QToolButton{\nborder: transparent;\ncolor: rgb(0, 0, 0);\n}"));
    auto* tools = Named(new QGridLayout(frame), "gridLayout_13");
    tools->setHorizontalSpacing(0);
    tools->setVerticalSpacing(2);
    m_plabel_Sensitivity = FieldLabel(frame, "m_plabel_Sensitivity", 0);
    m_pSlider_Sensitivity = Named(new CSlider(Qt::Horizontal, frame), "m_pSlider_Sensitivity");
    m_pSlider_Sensitivity->setMinimumSize(165, 25);
    m_pcomboBox_DrawMode = Named(new CComboBox(frame), "m_pcomboBox_DrawMode");
    m_pbtnWhole = DrawButton(frame, "m_pbtnWhole", "Full.png");
    m_pbtnDelete = DrawButton(frame, "m_pbtnDelete", "Delete.png");
    m_pbtnDeleteAll = DrawButton(frame, "m_pbtnDeleteAll", "DeleteAll.png");
    tools->addWidget(m_plabel_Sensitivity, 0, 0);
    tools->addWidget(m_pSlider_Sensitivity, 0, 1);
    tools->addWidget(m_pcomboBox_DrawMode, 0, 2);
    tools->addItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    tools->addWidget(m_pbtnWhole, 0, 4);
    tools->addWidget(m_pbtnDelete, 0, 5);
    tools->addWidget(m_pbtnDeleteAll, 0, 6);
    column->addWidget(frame);

    m_pConfigTypeFrm = Named(new QFrame(frameLeft), "m_pConfigTypeFrm");
    m_pConfigTypeFrm->setStyleSheet(frame->styleSheet());
    auto* buttons = Named(new QGridLayout(m_pConfigTypeFrm), "gridLayout_2");
    buttons->setSpacing(3);
    btnPicture = PageButton(m_pConfigTypeFrm, "btnPicture", "Picture.png");
    btnQuality = PageButton(m_pConfigTypeFrm, "btnQuality", "Resolution-Quality.png");
    btnShedule = PageButton(m_pConfigTypeFrm, "btnShedule", "Schedule.png");
    btnOSD = PageButton(m_pConfigTypeFrm, "btnOSD", "OSD.png");
    btnMotion = PageButton(m_pConfigTypeFrm, "btnMotion", "Motion.png");
    btnCover = PageButton(m_pConfigTypeFrm, "btnCover", "Cover.png");
    btnCover->setMaximumWidth(66);
    btnVideoLoss = PageButton(m_pConfigTypeFrm, "btnVideoLoss", "Video-loss.png");
    btnPTZ = PageButton(m_pConfigTypeFrm, "btnPTZ", "PTZ.png");
    btnConnection = PageButton(m_pConfigTypeFrm, "btnConnection", "Connection.png");
    btnPrivacy = PageButton(m_pConfigTypeFrm, "btnPrivacy", "Privacy.png");
    btnHostDevice = PageButton(m_pConfigTypeFrm, "btnHostDevice", "Host-Device.png");
    const QToolButton* order[] = {btnPicture,   btnQuality, btnShedule,    btnOSD,     btnMotion,    btnCover,
                                  btnVideoLoss, btnPTZ,     btnConnection, btnPrivacy, btnHostDevice};
    for (int i = 0; i < int(std::size(order)); ++i)
        buttons->addWidget(const_cast<QToolButton*>(order[i]), i / 4, i % 4);
    column->addWidget(m_pConfigTypeFrm);

    auto* host = Named(new QFrame(frameLeft), "frame_7");
    auto* hostRow = Named(new QHBoxLayout(host), "horizontalLayout_14");
    hostRow->setContentsMargins(9, 0, 0, 0);
    m_pBtnDvrCfg = Button(host, "m_pBtnDvrCfg", 160);
    hostRow->addWidget(m_pBtnDvrCfg);
    hostRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(host);
    column->addItem(new QSpacerItem(20, 35, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void Ui_CStreamConfigClass::SetupPicture()
{
    pagePicture = NewPage("pagePicture");
    m_pPictureSettingsInfoLabel = InfoLabel(pagePicture, "m_pPictureSettingsInfoLabel");
    auto* grid = PageGrid("gridLayout_20");
    m_pVideoEffectModeLabel = FieldLabel(pagePicture, "m_pVideoEffectModeLabel");
    m_pVideoEffectModeCmb = Named(new CComboBox(pagePicture), "m_pVideoEffectModeCmb");
    m_pVideoEffectModeCmb->setFixedWidth(s_nFieldWidth);
    grid->addWidget(m_pVideoEffectModeLabel, 0, 0);
    grid->addWidget(m_pVideoEffectModeCmb, 0, 2);
    const char* labels[] = {"m_pBrightnessLabel", "m_pContrastLabel",  "m_pSaturationLabel",
                            "m_pHueLabel",        "m_pSharpnessLabel", "m_pNoiseLabel"};
    const char* sliders[] = {"m_pSlider_Brightness", "m_pSlider_Contrast",  "m_pSlider_Saturation",
                             "m_pSlider_Hue",        "m_pSlider_Sharpness", "m_pSlider_Noisa"};
    CSlider** members[] = {&m_pSlider_Brightness, &m_pSlider_Contrast,  &m_pSlider_Saturation,
                           &m_pSlider_Hue,        &m_pSlider_Sharpness, &m_pSlider_Noisa};
    const char* decrease[] = {"btnBrightDecrease", "btnContrastDecrease",     "btnSaturationDecrease",
                              "btnHueDecrease",    "m_pbtnSharpnessDecrease", "m_pbtnNoiseDecrease"};
    const char* enlarge[] = {"btnBrightEnlarge", "btnContrastEnlarge",     "btnSaturationEnlarge",
                             "btnHueEnlarge",    "m_pbtnSharpnessEnlarge", "m_pbtnNoiseEnlarge"};
    for (int i = 0; i < 6; ++i)
    {
        m_pPictureLabels[i] = FieldLabel(pagePicture, labels[i]);
        grid->addWidget(m_pPictureLabels[i], i + 1, 0);
        m_pPictureDecrease[i] = StepButton(pagePicture, decrease[i], false);
        grid->addWidget(m_pPictureDecrease[i], i + 1, 1);
        *members[i] = PictureSlider(pagePicture, sliders[i]);
        grid->addWidget(*members[i], i + 1, 2);
        m_pPictureEnlarge[i] = StepButton(pagePicture, enlarge[i], true);
        grid->addWidget(m_pPictureEnlarge[i], i + 1, 3);
    }
    m_pPictureDecrease[2]->setEnabled(true); // as the form always had it
    Form(pagePicture)->addRow(grid);
    m_pbtnPictureDefault = Button(pagePicture, "m_pbtnPictureDefault", 90);
    Form(pagePicture)->addRow(m_pbtnPictureDefault);
    Rule(pagePicture, "frame_10");
    auto* advanced = Named(new QHBoxLayout(), "horizontalLayout_6");
    advanced->addItem(new QSpacerItem(200, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pBtnCCDParam = Button(pagePicture, "m_pBtnCCDParam", 140);
    advanced->addWidget(m_pBtnCCDParam);
    Form(pagePicture)->addRow(advanced);
}

void Ui_CStreamConfigClass::SetupFramePages()
{
    pageQuality = NewPage("pageQuality");
    m_pQualityInfoLabel = InfoLabel(pageQuality, "m_pQualityInfoLabel");
    Rule(pageQuality, "frame_3");
    m_pbtnQalityCopy = Button(pageQuality, "m_pbtnQalityCopy", 120);
    m_pbtnQalitySave = Button(pageQuality, "m_pbtnQalitySave", 90);
    ButtonRow(pageQuality, m_pbtnQalityCopy, m_pbtnQalitySave);

    pageSchedule = NewPage("pageSchedule");
    m_pScheduleInfoLabel = InfoLabel(pageSchedule, "m_pScheduleInfoLabel");
    Rule(pageSchedule, "frame_5");
    m_pbtnScheduleCopy = Button(pageSchedule, "m_pbtnScheduleCopy", 120);
    m_pbtnScheduleSave = Button(pageSchedule, "m_pbtnScheduleSave", 90);
    ButtonRow(pageSchedule, m_pbtnScheduleCopy, m_pbtnScheduleSave);

    pageMotion = NewPage("pageMotion");
    m_pMotionInfoLabel = InfoLabel(pageMotion, "m_pMotionInfoLabel");
    Rule(pageMotion, "frame_6");
    m_pbtnMotionSave = Button(pageMotion, "m_pbtnMotionSave", 90);
    ButtonRow(pageMotion, nullptr, m_pbtnMotionSave);

    pageCover = NewPage("pageCover");
    m_pTamperingInfoLabel = InfoLabel(pageCover, "m_pTamperingInfoLabel");
    Rule(pageCover, "frame_8");
    m_pbtnCoverSave = Button(pageCover, "m_pbtnCoverSave", 90);
    ButtonRow(pageCover, nullptr, m_pbtnCoverSave);

    pageVideoLoss = NewPage("pageVideoLoss");
    Form(pageVideoLoss)->setContentsMargins(20, 20, 20, 20);
    m_pVideoLossInfoLabel = InfoLabel(pageVideoLoss, "m_pVideoLossInfoLabel");
    Rule(pageVideoLoss, "frame_9");
    m_pbtnVideoLossSave = Button(pageVideoLoss, "m_pbtnVideoLossSave", 90);
    ButtonRow(pageVideoLoss, nullptr, m_pbtnVideoLossSave);
}

void Ui_CStreamConfigClass::SetupDisplay()
{
    pageDisplay = NewPage("pageDisplay");
    m_pDisplayInfoLabel = InfoLabel(pageDisplay, "m_pDisplayInfoLabel");
    auto* grid = PageGrid("gridLayout_11");
    m_pcheckBox_DisplayName = Named(new QCheckBox(pageDisplay), "m_pcheckBox_DisplayName");
    m_pcheckBox_DisplayName->setMinimumHeight(24);
    label_3 = FieldLabel(pageDisplay, "label_3");
    m_lineEdit_CameraName = Named(new QLineEdit(pageDisplay), "m_lineEdit_CameraName");
    m_lineEdit_CameraName->setFixedWidth(s_nFieldWidth);
    m_lineEdit_CameraName->setMinimumHeight(24);
    m_pcheckBox_DisplayDate = Named(new QCheckBox(pageDisplay), "m_pcheckBox_DisplayDate");
    label_18 = FieldLabel(pageDisplay, "label_18");
    m_pcomboBox_DateFormat = Field<CComboBox>(pageDisplay, "m_pcomboBox_DateFormat");
    label_32 = FieldLabel(pageDisplay, "label_32");
    m_pcomboBox_TimeFormat = Field<CComboBox>(pageDisplay, "m_pcomboBox_TimeFormat");
    m_pcheckBox_DisplayWeek = Named(new QCheckBox(pageDisplay), "m_pcheckBox_DisplayWeek");
    m_plabel_OSDAttrib = FieldLabel(pageDisplay, "m_plabel_OSDAttrib", 0);
    m_pcomboBox_OSDAttrib = Field<QComboBox>(pageDisplay, "m_pcomboBox_OSDAttrib");
    m_plabelOSDFontSize = FieldLabel(pageDisplay, "m_plabelOSDFontSize");
    m_pComboOSDFontSize = Field<CComboBox>(pageDisplay, "m_pComboOSDFontSize");
    m_pbtnDisplayCopy = Button(pageDisplay, "m_pbtnDisplayCopy", 120);
    grid->addWidget(m_pcheckBox_DisplayName, 0, 0);
    grid->addWidget(label_3, 1, 0);
    grid->addWidget(m_lineEdit_CameraName, 1, 1);
    grid->addWidget(m_pcheckBox_DisplayDate, 2, 0);
    grid->addWidget(label_18, 3, 0);
    grid->addWidget(m_pcomboBox_DateFormat, 3, 1);
    grid->addWidget(label_32, 4, 0);
    grid->addWidget(m_pcomboBox_TimeFormat, 4, 1);
    grid->addWidget(m_pcheckBox_DisplayWeek, 5, 0);
    grid->addWidget(m_plabel_OSDAttrib, 6, 0);
    grid->addWidget(m_pcomboBox_OSDAttrib, 6, 1);
    grid->addWidget(m_plabelOSDFontSize, 7, 0);
    grid->addWidget(m_pComboOSDFontSize, 7, 1);
    grid->addWidget(m_pbtnDisplayCopy, 8, 0);
    Form(pageDisplay)->addRow(grid);
    Form(pageDisplay)->addItem(new QSpacerItem(20, 3, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_pcheckBox_Tampering = Named(new QCheckBox(pageDisplay), "m_pcheckBox_Tampering");
    Form(pageDisplay)->addRow(m_pcheckBox_Tampering);
    label_34 = FieldLabel(pageDisplay, "label_34", 0);
    Form(pageDisplay)->addRow(label_34);
    m_ptableWidgetString = Named(new QTableWidget(s_nOverlayRows, 1, pageDisplay), "m_ptableWidgetString");
    m_ptableWidgetString->setFixedSize(366, 215);
    m_ptableWidgetString->horizontalHeader()->hide();
    m_ptableWidgetString->horizontalHeader()->setStretchLastSection(true);
    Form(pageDisplay)->addRow(m_ptableWidgetString);
    Rule(pageDisplay, "frame_4");
    m_pbtnDisplaySave = Button(pageDisplay, "m_pbtnDisplaySave", 90);
    ButtonRow(pageDisplay, nullptr, m_pbtnDisplaySave);
}

void Ui_CStreamConfigClass::SetupPtz()
{
    pagePTZ = NewPage("pagePTZ");
    m_pPtzInfoLabel = InfoLabel(pagePTZ, "m_pPtzInfoLabel");
    auto* grid = PageGrid("gridLayout_6");
    const char* labels[] = {"label_231", "label_232", "label_233", "label_234", "label_235", "label_236"};
    const char* names[] = {"m_pcomboBox_PTZ_bps",         "m_pcomboBox_PTZ_Databits",
                           "m_pcomboBox_PTZ_Stopbits",    "m_pcomboBox_PTZ_Parity",
                           "m_pcomboBox_PTZ_Flowcontrol", "m_pcomboBox_PTZ_Protocol"};
    CComboBox** members[] = {&m_pcomboBox_PTZ_bps,         &m_pcomboBox_PTZ_Databits,
                             &m_pcomboBox_PTZ_Stopbits,    &m_pcomboBox_PTZ_Parity,
                             &m_pcomboBox_PTZ_Flowcontrol, &m_pcomboBox_PTZ_Protocol};
    for (int i = 0; i < 6; ++i)
    {
        grid->addWidget(FieldLabel(pagePTZ, labels[i]), i, 0);
        *members[i] = Field<CComboBox>(pagePTZ, names[i]);
        grid->addWidget(*members[i], i, 1);
    }
    grid->addWidget(FieldLabel(pagePTZ, "label_237"), 6, 0);
    auto* address = Named(new QHBoxLayout(), "horizontalLayout");
    m_plineEdit_PTZ_Address = Named(new QLineEdit(pagePTZ), "m_plineEdit_PTZ_Address");
    m_plineEdit_PTZ_Address->setFixedWidth(s_nFieldWidth);
    m_pbtnPTZTest = Named(new CPushButton(pagePTZ), "m_pbtnPTZTest");
    m_pbtnPTZTest->setFixedWidth(90);
    address->addWidget(m_plineEdit_PTZ_Address);
    address->addWidget(m_pbtnPTZTest);
    grid->addLayout(address, 6, 1);
    Form(pagePTZ)->addRow(grid);
    Rule(pagePTZ, "frame_2");
    m_pbtnPTZCopy = Button(pagePTZ, "m_pbtnPTZCopy", 120);
    m_pbtnPTZSave = Button(pagePTZ, "m_pbtnPTZSave", 90);
    ButtonRow(pagePTZ, m_pbtnPTZCopy, m_pbtnPTZSave);
}

void Ui_CStreamConfigClass::SetupConnection()
{
    pageConnection = NewPage("pageConnection");
    m_pConnectInfoLabel = InfoLabel(pageConnection, "m_pConnectInfoLabel");
    auto* grid = PageGrid("gridLayout_10");
    m_pcomboBox_Connection_Protocal = Field<CComboBox>(pageConnection, "m_pcomboBox_Connection_Protocal");
    m_pcomboBox_Connection_Stream = Field<CComboBox>(pageConnection, "m_pcomboBox_Connection_Stream");
    grid->addWidget(FieldLabel(pageConnection, "label_362"), 0, 0);
    grid->addWidget(m_pcomboBox_Connection_Protocal, 0, 1);
    grid->addWidget(FieldLabel(pageConnection, "label_363"), 1, 0);
    grid->addWidget(m_pcomboBox_Connection_Stream, 1, 1);
    Form(pageConnection)->addRow(grid);
    Form(pageConnection)->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_pcheckBox_Connection_UseSMS = Named(new QCheckBox(pageConnection), "m_pcheckBox_Connection_UseSMS");
    Form(pageConnection)->addRow(m_pcheckBox_Connection_UseSMS);
    auto* server = Named(new QHBoxLayout(), "horizontalLayout_2");
    server->addWidget(FieldLabel(pageConnection, "label_364", 140));
    m_pSMSCBox = Field<CComboBox>(pageConnection, "m_pSMSCBox");
    m_pBtnSMSMgt = Named(new CPushButton(pageConnection), "m_pBtnSMSMgt");
    m_pBtnSMSMgt->setFixedWidth(160);
    server->addWidget(m_pSMSCBox);
    server->addWidget(m_pBtnSMSMgt);
    Form(pageConnection)->addRow(server);
    Rule(pageConnection, "frame_11");
    m_pbtnConnectionCopy = Button(pageConnection, "m_pbtnConnectionCopy", 120);
    m_pbtnConnectionSave = Button(pageConnection, "m_pbtnConnectionSave", 90);
    ButtonRow(pageConnection, m_pbtnConnectionCopy, m_pbtnConnectionSave);
}

void Ui_CStreamConfigClass::retranslateUi(QFrame* page)
{
    page->setWindowTitle(QStringLiteral("CStreamConfig"));
    label_16->setText(Tr("Camera:"));
    m_plabel_Sensitivity->setText(Tr("Sensitivity "));
    m_pbtnWhole->setToolTip(Tr("Whole Area"));
    m_pbtnDelete->setToolTip(Tr("Delete"));
    m_pbtnDeleteAll->setToolTip(Tr("Delete All"));
    btnPicture->setText(Tr("Picture\nSettings"));
    btnQuality->setText(Tr("Quality"));
    btnShedule->setText(Tr("Schedule"));
    btnOSD->setText(Tr("Display"));
    btnMotion->setText(Tr("Motion"));
    btnCover->setText(Tr("Tampering"));
    btnVideoLoss->setText(Tr("Video Loss"));
    btnPTZ->setText(Tr("PTZ"));
    btnConnection->setText(Tr("Connection"));
    btnPrivacy->setText(Tr("Privacy"));
    btnHostDevice->setText(Tr("Host Device"));
    m_pBtnDvrCfg->setText(Tr("Host Device"));

    m_pVideoEffectModeLabel->setText(Tr("Mode:"));
    const char* pictureLabels[] = {
        "Brightness:", "Contrast:", "Saturation:", "Hue:", "Sharpness:", "Noise Reduction:"};
    const char* pictureNames[] = {"m_pBrightnessLabel", "m_pContrastLabel",  "m_pSaturationLabel",
                                  "m_pHueLabel",        "m_pSharpnessLabel", "m_pNoiseLabel"};
    for (int i = 0; i < 6; ++i)
        pagePicture->findChild<QLabel*>(QString::fromLatin1(pictureNames[i]))->setText(Tr(pictureLabels[i]));
    m_pbtnPictureDefault->setText(Tr("Default"));
    m_pBtnCCDParam->setText(Tr("Advanced"));

    for (CPushButton* copy :
         {m_pbtnQalityCopy, m_pbtnScheduleCopy, m_pbtnDisplayCopy, m_pbtnPTZCopy, m_pbtnConnectionCopy})
        copy->setText(Tr("Copy to ..."));
    for (CPushButton* save : {m_pbtnQalitySave, m_pbtnScheduleSave, m_pbtnDisplaySave, m_pbtnMotionSave,
                              m_pbtnCoverSave, m_pbtnVideoLossSave, m_pbtnPTZSave, m_pbtnConnectionSave})
        save->setText(Tr("Save"));

    m_pcheckBox_DisplayName->setText(Tr("Display Camera Name"));
    label_3->setText(Tr("Camera Name:"));
    m_pcheckBox_DisplayDate->setText(Tr("Display Date"));
    label_18->setText(Tr("Date Format:"));
    label_32->setText(Tr("Time Format:"));
    m_pcheckBox_DisplayWeek->setText(Tr("Display Week"));
    m_plabel_OSDAttrib->setText(Tr("OSD Attribute"));
    m_plabelOSDFontSize->setText(Tr("OSD Font Size:"));
    m_pcheckBox_Tampering->setText(Tr("Enable Privacy Zones"));
    label_34->setText(Tr("Text display:"));

    const char* ptzLabels[] = {"Bits per Second:", "Date Bits:", "Stop Bits:",  "Parity:",
                               "Flow Control:",    "Protocol:",  "PTZ address:"};
    for (int i = 0; i < 7; ++i)
        pagePTZ->findChild<QLabel*>(QStringLiteral("label_%1").arg(231 + i))->setText(Tr(ptzLabels[i]));
    m_pbtnPTZTest->setText(Tr("Test"));

    pageConnection->findChild<QLabel*>(QStringLiteral("label_362"))->setText(Tr("Protocol:"));
    pageConnection->findChild<QLabel*>(QStringLiteral("label_363"))->setText(Tr("Camera Type:"));
    pageConnection->findChild<QLabel*>(QStringLiteral("label_364"))->setText(Tr("Stream Media Server:"));
    m_pcheckBox_Connection_UseSMS->setText(Tr("Use Stream Media Server"));
    m_pBtnSMSMgt->setText(Tr("Stream Media Servers"));
}

} // namespace DizidUiForMac
