#include "ui/cameraconfig/StreamConfigForm.h"

#include "ui/cameraconfig/CameraConfigRules.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/PageLook.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/buttons/RankButton.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/FilterViewContainer.h"
#include "ui/widgets/views/combo/GroupComboBox.h"
#include "ui/widgets/views/combo/ScheduleComBoBox.h"
#include "ui/widgets/views/view/TableView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
// The label columns of the Quality, Schedule and Connection pages: their longest labels in the
// program font, with a little to spare.
const int s_nQualityLabelWidth = 165;
const int s_nScheduleLabelWidth = 150;
const int s_nScheduleFieldWidth = 200;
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
    qDizid::ConfigKit::StyleDescription(label);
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
QHBoxLayout* ButtonRow(QWidget* page, CPushButton* copy, CPushButton* save, int gap = 0,
                       QSizePolicy::Policy gapPolicy = QSizePolicy::Fixed)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(6);
    if (copy != nullptr)
        row->addWidget(copy);
    const int width = gap > 0 ? gap : copy != nullptr ? 160 : 280;
    row->addItem(new QSpacerItem(width, 20, gapPolicy, QSizePolicy::Minimum));
    row->addWidget(save);
    Form(page)->addRow(row);
    return row;
}

// A horizontal line; width 0 grows up to 452 pixels.
QFrame* Line(QWidget* page, const char* name, int width, QFrame::Shadow shadow = QFrame::Raised)
{
    auto* line = Named(new QFrame(page), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(shadow);
    line->setFixedHeight(16);
    if (width > 0)
        line->setFixedWidth(width);
    else
        line->setMaximumWidth(452);
    return line;
}

QLabel* Heading(QWidget* page, const char* name, int width, int height)
{
    auto* label = Named(new QLabel(page), name);
    label->setFixedSize(width, height);
    qDizid::ConfigKit::StyleHeading(label);
    return label;
}

QLabel* FixedLabel(QWidget* page, const char* name, int width = 130)
{
    auto* label = Named(new QLabel(page), name);
    label->setFixedSize(width, 24);
    return label;
}

CRankButton* Rank(QWidget* page, const char* name)
{
    auto* rank = Named(new CRankButton(page), name);
    rank->setFixedSize(160, 26);
    rank->setFrameShape(QFrame::StyledPanel);
    rank->setFrameShadow(QFrame::Raised);
    return rank;
}

// A row of widgets; a null entry is an expanding gap.
QHBoxLayout* Row(const char* name, std::initializer_list<QWidget*> widgets)
{
    auto* row = Named(new QHBoxLayout(), name);
    row->setSpacing(6);
    for (QWidget* widget : widgets)
    {
        if (widget != nullptr)
            row->addWidget(widget);
        else
            row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }
    return row;
}

QSpacerItem* Gap()
{
    return new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

// A check box of the alarm pages; width 0 leaves the width free.
QCheckBox* AlarmCheck(QWidget* page, const char* name, int width)
{
    auto* check = Named(new QCheckBox(page), name);
    check->setMinimumHeight(23);
    if (width > 0)
        check->setFixedWidth(width);
    return check;
}

CTableView* Table(QWidget* page, const char* name, int width)
{
    auto* table = Named(new CTableView(page), name);
    table->setFixedSize(width, 260);
    return table;
}

void SetWidgetText(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
}

void SetTexts(std::initializer_list<std::pair<QWidget*, const char*>> texts)
{
    for (const auto& text : texts)
        SetWidgetText(text.first, Tr(text.second));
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

// A resolution box: a field wide at least, and as wide as its longest choice ("HD1080p(1920*1080)"
// shows whole in whatever font it is drawn); the key beside it moves right.
CComboBox* StreamField(QWidget* parent, const char* name)
{
    auto* combo = Field<CComboBox>(parent, name);
    combo->setMinimumWidth(s_nFieldWidth);
    combo->setMaximumWidth(QWIDGETSIZE_MAX);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->KeepChoicesWhole();
    combo->setSizePolicy(QSizePolicy::Fixed, combo->sizePolicy().verticalPolicy());
    return combo;
}

// A schedule box: its drop-down is as wide as the 18-pixel schedule badge it shows, so a long
// template name ends before the badge instead of running under it; the box is wider than the
// other fields so that the default templates' names show whole.
CScheduleComBoBox* ScheduleField(QWidget* parent, const char* name)
{
    auto* box = Field<CScheduleComBoBox>(parent, name);
    box->setFixedWidth(s_nScheduleFieldWidth);
    box->setStyleSheet(QStringLiteral("CScheduleComBoBox::drop-down{width: 18px;}"));
    return box;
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

// The Tampering and Video Loss pages: the same rows under their own names.
struct tagAlarmPageNames
{
    const char* enable;
    const char* armLabel;
    const char* schedule;
    const char* armRow;
    const char* heading;
    const char* headingLine;
    const char* headingRow;
    const char* grid;
    const char* links[4]; // audio, e-mail, centre, monitor
    const char* alarmOut;
    const char* table;
    const char* rule;
    const char* save;
    const char* saveRow;
};

struct tagAlarmPage
{
    QCheckBox* enable;
    QLabel* armLabel;
    CScheduleComBoBox* schedule;
    QHBoxLayout* armRow;
    QLabel* heading;
    QFrame* headingLine;
    QHBoxLayout* headingRow;
    QGridLayout* grid;
    QCheckBox* links[4];
    QCheckBox* alarmOut;
    CTableView* table;
    QFrame* rule;
    CPushButton* save;
    QHBoxLayout* saveRow;
};

tagAlarmPage BuildAlarmPage(QWidget* page, const tagAlarmPageNames& names)
{
    QFormLayout* form = Form(page);
    tagAlarmPage built{};
    built.enable = AlarmCheck(page, names.enable, 0);
    built.enable->setFixedHeight(23);
    form->addRow(built.enable);
    built.armLabel = FieldLabel(page, names.armLabel);
    built.schedule = ScheduleField(page, names.schedule);
    built.armRow = Row(names.armRow, {built.armLabel, built.schedule});
    form->addRow(built.armRow);
    built.heading = Heading(page, names.heading, 130, 20);
    built.headingLine = Line(page, names.headingLine, 386);
    built.headingRow = Row(names.headingRow, {built.heading, built.headingLine});
    form->addRow(built.headingRow);
    built.grid = PageGrid(names.grid);
    for (int i = 0; i < 4; ++i)
    {
        built.links[i] = AlarmCheck(page, names.links[i], 180);
        built.grid->addWidget(built.links[i], i / 2, i % 2);
    }
    form->addRow(built.grid);
    built.alarmOut = AlarmCheck(page, names.alarmOut, 0);
    built.alarmOut->setMinimumWidth(180);
    form->addRow(built.alarmOut);
    built.table = Table(page, names.table, 366);
    form->addRow(built.table);
    built.rule = Line(page, names.rule, 522);
    form->addRow(built.rule);
    built.save = Button(page, names.save, 90);
    // A fixed gap on all three pages: the row spans the page, so a growing gap sent Save to the
    // window's far edge, away from the rule it closes.
    built.saveRow = Named(ButtonRow(page, nullptr, built.save, 280), names.saveRow);
    return built;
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
    m_pReadFailureFrame = Named(new QFrame(frameRight), "m_pReadFailureFrame");
    auto* failure = new QHBoxLayout(m_pReadFailureFrame);
    m_pReadFailureLabel = Named(new QLabel(m_pReadFailureFrame), "m_pReadFailureLabel");
    m_pReadFailureLabel->setTextFormat(Qt::PlainText);
    m_pReadFailureLabel->setWordWrap(true);
    m_pBtnReadAgain = Named(new QPushButton(m_pReadFailureFrame), "m_pBtnReadAgain");
    failure->addWidget(m_pReadFailureLabel, 1);
    failure->addWidget(m_pBtnReadAgain);
    m_pReadFailureFrame->hide();
    right->addWidget(m_pReadFailureFrame, 0, 1);
    right->addWidget(stackedWidget, 1, 1);

    PaintPageBackground();

    SetupLeft(page);
    root->addWidget(frameLeft, 0, 0);
    root->addWidget(frameRight, 0, 1);
    retranslateUi(page);
}

CConfigPage* Ui_CStreamConfigClass::SetupPage(int page)
{
    using namespace qDizid::CameraConfig;
    CConfigPage* made = nullptr;
    switch (page)
    {
    case PagePicture:
        SetupPicture();
        made = pagePicture;
        break;
    case PageQuality:
        SetupQuality();
        made = pageQuality;
        break;
    case PageSchedule:
        SetupSchedule();
        made = pageSchedule;
        break;
    case PageDisplay:
        SetupDisplay();
        made = pageDisplay;
        break;
    case PageMotion:
        SetupMotion();
        made = pageMotion;
        break;
    case PageTampering:
        SetupCover();
        made = pageCover;
        break;
    case PageVideoLoss:
        SetupVideoLoss();
        made = pageVideoLoss;
        break;
    case PagePtz:
        SetupPtz();
        made = pagePTZ;
        break;
    case PageConnection:
        SetupConnection();
        made = pageConnection;
        break;
    default:
        return nullptr;
    }
    // Height beyond the rows' own stays below the last row: rows whose labels may grow (the
    // Display page's) would otherwise spread apart on a tall window.
    Form(made)->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return made;
}

void Ui_CStreamConfigClass::PaintPageBackground()
{
    // A palette, not a style sheet per page: a sheet made every widget of the page go through
    // the style sheet's rule matching on each polish and size query, which stalled the window
    // as pages were first shown.
    qDizid::FillFormBackground(stackedWidget);
}

void Ui_CStreamConfigClass::SetupLeft(QFrame* page)
{
    frameLeft = Named(new QFrame(page), "frameLeft");
    frameLeft->setFixedWidth(s_nLeftWidth);
    frameLeft->setFrameShape(QFrame::StyledPanel);
    frameLeft->setFrameShadow(QFrame::Raised);
    frameLeft->setStyleSheet(QStringLiteral("QFrame#frameLeft{background-image:url(:/images/StreamConfig/"
                                            "Setting/btnArea_Background.png); border:2px solid #B2B2B2;}"));
    auto* column = Named(new QVBoxLayout(frameLeft), "verticalLayout");
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto* top = Named(new QGridLayout(), "gridLayout_7");
    top->setSpacing(6);
    top->setVerticalSpacing(8);
    top->setContentsMargins(15, 6, 9, 6);
    // Wide enough for "Camera:" in the program font.
    label_16 = FieldLabel(frameLeft, "label_16", 66);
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
    frame->setStyleSheet(QStringLiteral("QToolButton{\nborder: transparent;\ncolor: rgb(0, 0, 0);\n}"
                                        "QToolButton:disabled{color: rgb(128, 128, 128);}"));
    auto* tools = Named(new QGridLayout(frame), "gridLayout_13");
    tools->setHorizontalSpacing(0);
    tools->setVerticalSpacing(2);
    // The strip is 28 pixels high: the default top and bottom margins would leave the draw-mode
    // list 10; the sides keep their room from the panel's edge.
    tools->setContentsMargins(9, 0, 9, 0);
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
    // Three rows of keys and the host key below them fill the column: no margin wider than needed.
    buttons->setContentsMargins(9, 3, 9, 3);
    btnPicture = PageButton(m_pConfigTypeFrm, "btnPicture", "Picture.png");
    btnQuality = PageButton(m_pConfigTypeFrm, "btnQuality", "Resolution-Quality.png");
    btnShedule = PageButton(m_pConfigTypeFrm, "btnShedule", "Schedule.png");
    btnOSD = PageButton(m_pConfigTypeFrm, "btnOSD", "OSD.png");
    btnMotion = PageButton(m_pConfigTypeFrm, "btnMotion", "Motion.png");
    btnCover = PageButton(m_pConfigTypeFrm, "btnCover", "Cover.png");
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
    // The key stands clear of the panel's bottom border, not on it.
    hostRow->setContentsMargins(9, 0, 0, 8);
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
    const char* levels[] = {"m_pBrightnessLevel", "m_pContrastLevel",  "m_pSaturationLevel",
                            "m_pHueLevel",        "m_pSharpnessLevel", "m_pNoiseLevel"};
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
        m_pPictureLevels[i] = Named(new QLabel(pagePicture), levels[i]);
        // Room for the widest level, 100, so the number never moves the row.
        m_pPictureLevels[i]->setMinimumWidth(
            m_pPictureLevels[i]->fontMetrics().horizontalAdvance(QStringLiteral("100")) + 4);
        grid->addWidget(m_pPictureLevels[i], i + 1, 4);
    }
    m_pPictureDecrease[2]->setEnabled(true); // as the form always had it
    Form(pagePicture)->addRow(grid);
    m_pbtnPictureDefault = Button(pagePicture, "m_pbtnPictureDefault", 90);
    Form(pagePicture)->addRow(m_pbtnPictureDefault);
    Rule(pagePicture, "frame_10");
    auto* advanced = Named(new QHBoxLayout(), "horizontalLayout_6");
    advanced->setSpacing(6);
    advanced->addItem(new QSpacerItem(200, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pBtnCCDParam = Button(pagePicture, "m_pBtnCCDParam", 140);
    advanced->addWidget(m_pBtnCCDParam);
    Form(pagePicture)->addRow(advanced);
    RetranslatePicture();
}

void Ui_CStreamConfigClass::SetupQuality()
{
    pageQuality = NewPage("pageQuality");
    formLayout_3 = Named(Form(pageQuality), "formLayout_3");
    m_pQualityInfoLabel = InfoLabel(pageQuality, "m_pQualityInfoLabel");
    gridLayout = PageGrid("gridLayout");
    QWidget* page = pageQuality;
    m_plabelCamInfo_3 = Heading(page, "m_plabelCamInfo_3", 130, 24);
    frame_13 = Line(page, "frame_13", 0, QFrame::Sunken);
    m_plabelCamInfo = FixedLabel(page, "m_plabelCamInfo", s_nQualityLabelWidth);
    m_labelCameraInfo = FixedLabel(page, "m_labelCameraInfo", s_nFieldWidth);
    m_plabelInterfaceType = FixedLabel(page, "m_plabelInterfaceType");
    m_pcomboBox_InterfaceType = Field<CComboBox>(page, "m_pcomboBox_InterfaceType");
    label_10 = FixedLabel(page, "label_10", s_nQualityLabelWidth);
    m_pRankBtnMain = Rank(page, "m_pRankBtnMain");
    label_9 = FieldLabel(page, "label_9", s_nQualityLabelWidth);
    m_pcomboBox_Mainstream = StreamField(page, "m_pcomboBox_Mainstream");
    m_pBtnAdvMainStreamCfg = Button(page, "m_pBtnAdvMainStreamCfg", 140);
    horizontalLayout_8 = Row("horizontalLayout_8", {m_pcomboBox_Mainstream, m_pBtnAdvMainStreamCfg});
    label_14 = FieldLabel(page, "label_14");
    m_label_Mainstream = FixedLabel(page, "m_label_Mainstream", s_nFieldWidth);
    label_12 = FixedLabel(page, "label_12", s_nQualityLabelWidth);
    m_pRankBtnSub = Rank(page, "m_pRankBtnSub");
    label_8 = FieldLabel(page, "label_8");
    m_pcomboBox_Substream = StreamField(page, "m_pcomboBox_Substream");
    m_pBtnAdvSubStreamCfg = Button(page, "m_pBtnAdvSubStreamCfg", 140);
    horizontalLayout_10 = Row("horizontalLayout_10", {m_pcomboBox_Substream, m_pBtnAdvSubStreamCfg});
    label_13 = FieldLabel(page, "label_13");
    m_label_Substream = FixedLabel(page, "m_label_Substream", s_nFieldWidth);
    m_pEventCheckBox = Named(new QCheckBox(page), "m_pEventCheckBox");
    label_17 = FixedLabel(page, "label_17", s_nQualityLabelWidth);
    m_pRankBtnEvent = Rank(page, "m_pRankBtnEvent");
    label_2 = FieldLabel(page, "label_2", s_nQualityLabelWidth);
    m_pcomboBox_Eventstream = StreamField(page, "m_pcomboBox_Eventstream");
    m_pBtnAdvEventStreamCfg = Button(page, "m_pBtnAdvEventStreamCfg", 140);
    horizontalLayout_11 = Row("horizontalLayout_11", {m_pcomboBox_Eventstream, m_pBtnAdvEventStreamCfg});
    label_15 = FieldLabel(page, "label_15");
    m_label_Eventstream = FixedLabel(page, "m_label_Eventstream", s_nFieldWidth);
    m_plabelCamInfo_4 = Heading(page, "m_plabelCamInfo_4", 130, 24);
    frame_17 = Line(page, "frame_17", 0, QFrame::Sunken);
    m_plabel_AudioEncType = FieldLabel(page, "m_plabel_AudioEncType", 145);
    m_pcomboBox_AudioEncType = Field<CComboBox>(page, "m_pcomboBox_AudioEncType");
    m_plabel_AudioInputType = FieldLabel(page, "m_plabel_AudioInputType", 145);
    m_pcomboBox_AudioInputType = Field<CComboBox>(page, "m_pcomboBox_AudioInputType");

    gridLayout->addWidget(m_plabelCamInfo_3, 0, 0);
    gridLayout->addWidget(frame_13, 0, 1);
    gridLayout->addWidget(m_plabelCamInfo, 2, 0);
    gridLayout->addWidget(m_labelCameraInfo, 2, 1);
    gridLayout->addWidget(m_plabelInterfaceType, 3, 0);
    gridLayout->addWidget(m_pcomboBox_InterfaceType, 3, 1);
    gridLayout->addWidget(label_10, 4, 0);
    gridLayout->addWidget(m_pRankBtnMain, 4, 1);
    gridLayout->addWidget(label_9, 5, 0);
    gridLayout->addLayout(horizontalLayout_8, 5, 1);
    gridLayout->addWidget(label_14, 6, 0);
    gridLayout->addWidget(m_label_Mainstream, 6, 1);
    gridLayout->addItem(Gap(), 7, 0);
    gridLayout->addWidget(label_12, 8, 0);
    gridLayout->addWidget(m_pRankBtnSub, 8, 1);
    gridLayout->addWidget(label_8, 9, 0);
    gridLayout->addLayout(horizontalLayout_10, 9, 1);
    gridLayout->addWidget(label_13, 10, 0);
    gridLayout->addWidget(m_label_Substream, 10, 1);
    gridLayout->addItem(Gap(), 11, 0);
    gridLayout->addWidget(m_pEventCheckBox, 12, 0, 1, 2);
    gridLayout->addWidget(label_17, 13, 0);
    gridLayout->addWidget(m_pRankBtnEvent, 13, 1);
    gridLayout->addWidget(label_2, 14, 0);
    gridLayout->addLayout(horizontalLayout_11, 14, 1);
    gridLayout->addWidget(label_15, 15, 0);
    gridLayout->addWidget(m_label_Eventstream, 15, 1);
    gridLayout->addWidget(m_plabelCamInfo_4, 16, 0);
    gridLayout->addWidget(frame_17, 16, 1);
    gridLayout->addWidget(m_plabel_AudioEncType, 17, 0);
    gridLayout->addWidget(m_pcomboBox_AudioEncType, 17, 1);
    gridLayout->addWidget(m_plabel_AudioInputType, 18, 0);
    gridLayout->addWidget(m_pcomboBox_AudioInputType, 18, 1);
    // Fixed-width fields cap a grid at their widths, below what the stream rows need: a column
    // that may grow lifts the cap.
    gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    formLayout_3->addRow(gridLayout);

    for (QWidget* event : EventWidgets())
        event->setEnabled(false);
    frame_9 = Line(page, "frame_9", 452);
    formLayout_3->addRow(frame_9);
    m_pbtnQalityCopy = Button(page, "m_pbtnQalityCopy", 120);
    m_pbtnQalitySave = Button(page, "m_pbtnQalitySave", 90);
    horizontalLayout_7 = Named(ButtonRow(page, m_pbtnQalityCopy, m_pbtnQalitySave), "horizontalLayout_7");
    RetranslateQuality();
    for (QWidget* event : EventWidgets())
        QObject::connect(m_pEventCheckBox, &QCheckBox::toggled, event, &QWidget::setEnabled);
}

std::vector<QWidget*> Ui_CStreamConfigClass::EventWidgets() const
{
    return {label_17, m_pcomboBox_Eventstream, m_pBtnAdvEventStreamCfg, label_2,
            label_15, m_label_Eventstream,     m_pRankBtnEvent};
}

void Ui_CStreamConfigClass::SetupSchedule()
{
    pageSchedule = NewPage("pageSchedule");
    formLayout_7 = Named(Form(pageSchedule), "formLayout_7");
    m_pScheduleInfoLabel = InfoLabel(pageSchedule, "m_pScheduleInfoLabel");
    gridLayout_9 = PageGrid("gridLayout_9");
    QWidget* page = pageSchedule;
    label_7 = FieldLabel(page, "label_7");
    qDizid::ConfigKit::StyleHeading(label_7);
    frame_12 = Line(page, "frame_12", 0);
    m_pcheckBox_DVR = Named(new QCheckBox(page), "m_pcheckBox_DVR");
    m_pcheckBox_DVR->setMinimumWidth(130);
    label_98 = FieldLabel(page, "label_98", s_nScheduleLabelWidth);
    m_pcomboBox_RecordSchedule = ScheduleField(page, "m_pcomboBox_RecordSchedule");
    // The rows' boxes may take room at their right: the NVR row that spans the label and box
    // columns then widens the box column, not the labels', and the boxes stay beside their labels.
    horizontalLayout_12 = Row("horizontalLayout_12", {m_pcomboBox_RecordSchedule, nullptr});
    m_pBtnAdvanced = Named(new CPushButton(page), "m_pBtnAdvanced");
    m_pBtnAdvanced->setFixedWidth(140);
    label_UseNVR = Named(new QLabel(page), "label_UseNVR");
    qDizid::ConfigKit::StyleHeading(label_UseNVR);
    label_NVRName = Named(new QLabel(page), "label_NVRName");
    m_pBtnNVRMgt = Named(new CPushButton(page), "m_pBtnNVRMgt");
    m_pBtnNVRMgt->setFixedWidth(200);
    m_pBtnNVRMgt->setMinimumHeight(24);
    horizontalLayout_16 = Row("horizontalLayout_16", {label_NVRName, nullptr, m_pBtnNVRMgt});
    m_pChkBoxSnapshot = Named(new QCheckBox(page), "m_pChkBoxSnapshot");
    m_pChkBoxSnapshot->setFixedHeight(24);
    m_pSnapshotFrame = Line(page, "m_pSnapshotFrame", 0);
    m_pSnapshotLabel = Named(new QLabel(page), "m_pSnapshotLabel");
    m_pSnapshotLabel->setFixedHeight(24);
    qDizid::ConfigKit::StyleHeading(m_pSnapshotLabel);
    m_pSnapshotScheLabel = FieldLabel(page, "m_pSnapshotScheLabel", s_nScheduleLabelWidth);
    m_pSnapshotScheCmb = ScheduleField(page, "m_pSnapshotScheCmb");
    horizontalLayout_13 = Row("horizontalLayout_13", {m_pSnapshotScheCmb, nullptr});
    m_pShapshotAdvBtn = Named(new CPushButton(page), "m_pShapshotAdvBtn");
    m_pShapshotAdvBtn->setFixedWidth(140);

    gridLayout_9->addWidget(label_7, 0, 0);
    gridLayout_9->addWidget(frame_12, 0, 1, 1, 2);
    gridLayout_9->addWidget(m_pcheckBox_DVR, 1, 0, 1, 3);
    gridLayout_9->addWidget(label_98, 2, 0);
    gridLayout_9->addLayout(horizontalLayout_12, 2, 1);
    gridLayout_9->addWidget(m_pBtnAdvanced, 3, 0);
    gridLayout_9->addItem(Gap(), 4, 0);
    gridLayout_9->addWidget(label_UseNVR, 5, 0, 1, 3);
    gridLayout_9->addLayout(horizontalLayout_16, 7, 0, 1, 2);
    gridLayout_9->addItem(Gap(), 8, 0);
    gridLayout_9->addWidget(m_pChkBoxSnapshot, 9, 0);
    gridLayout_9->addWidget(m_pSnapshotFrame, 9, 1, 2, 2);
    gridLayout_9->addWidget(m_pSnapshotLabel, 10, 0);
    gridLayout_9->addWidget(m_pSnapshotScheLabel, 11, 0);
    gridLayout_9->addLayout(horizontalLayout_13, 11, 1);
    gridLayout_9->addWidget(m_pShapshotAdvBtn, 12, 0);
    gridLayout_9->addItem(Gap(), 13, 0);
    gridLayout_9->setColumnStretch(2, 1);
    formLayout_7->addRow(gridLayout_9);
    // The snapshot switch heads its group: the rule beside it takes the headings' place.
    qDizid::ConfigKit::PlaceRuleAfter(m_pChkBoxSnapshot, m_pSnapshotFrame);

    frame_8 = Line(page, "frame_8", 490);
    formLayout_7->addRow(frame_8);
    m_pbtnScheduleCopy = Button(page, "m_pbtnScheduleCopy", 120);
    m_pbtnScheduleSave = Button(page, "m_pbtnScheduleSave", 90);
    horizontalLayout_4 =
        Named(ButtonRow(page, m_pbtnScheduleCopy, m_pbtnScheduleSave, 166), "horizontalLayout_4");
    RetranslateSchedule();
}

void Ui_CStreamConfigClass::SetupMotion()
{
    pageMotion = NewPage("pageMotion");
    formLayout_8 = Named(Form(pageMotion), "formLayout_8");
    m_pMotionInfoLabel = InfoLabel(pageMotion, "m_pMotionInfoLabel");
    QWidget* page = pageMotion;
    m_pcheckBox_Motion = AlarmCheck(page, "m_pcheckBox_Motion", 0);
    formLayout_8->addRow(m_pcheckBox_Motion);
    label_22 = FieldLabel(page, "label_22");
    m_pcomboBox_MotionSchedule = ScheduleField(page, "m_pcomboBox_MotionSchedule");
    horizontalLayout_25 = Row("horizontalLayout_25", {label_22, m_pcomboBox_MotionSchedule});
    formLayout_8->addRow(horizontalLayout_25);
    label_74 = Heading(page, "label_74", 130, 20);
    frame_15 = Line(page, "frame_15", 386);
    horizontalLayout_23 = Row("horizontalLayout_23", {label_74, frame_15});
    formLayout_8->addRow(horizontalLayout_23);

    gridLayout_12 = PageGrid("gridLayout_12");
    m_pcheckBox_Motion_Audio = AlarmCheck(page, "m_pcheckBox_Motion_Audio", 180);
    m_pcheckBox_Motion_Email = AlarmCheck(page, "m_pcheckBox_Motion_Email", 180);
    m_pcheckBox_Motion_Upcenter = AlarmCheck(page, "m_pcheckBox_Motion_Upcenter", 0);
    m_pcheckBox_Motion_Monitor = AlarmCheck(page, "m_pcheckBox_Motion_Monitor", 180);
    m_pcheckBox_Motion_Monitor->setFixedHeight(23);
    m_pPicToFtpMotionCheck = AlarmCheck(page, "m_pPicToFtpMotionCheck", 190);
    gridLayout_12->addWidget(m_pcheckBox_Motion_Audio, 0, 0);
    gridLayout_12->addWidget(m_pcheckBox_Motion_Email, 0, 1);
    gridLayout_12->addWidget(m_pcheckBox_Motion_Upcenter, 1, 0);
    gridLayout_12->addWidget(m_pcheckBox_Motion_Monitor, 1, 1);
    gridLayout_12->addWidget(m_pPicToFtpMotionCheck, 2, 0);
    formLayout_8->addRow(gridLayout_12);

    gridLayout_14 = Named(new QGridLayout(), "gridLayout_14");
    gridLayout_14->setSpacing(6);
    m_pcheckBox_Motion_Alarmout = AlarmCheck(page, "m_pcheckBox_Motion_Alarmout", 180);
    // The caption of the recording list, as its neighbour's check box captions the output list.
    label_75 = FixedLabel(page, "label_75", 180);
    label_75->setFixedHeight(20);
    m_ptableWidget_Motion_Alarmout = Table(page, "m_ptableWidget_Motion_Alarmout", 180);
    m_ptableWidget_Motion_Record = Table(page, "m_ptableWidget_Motion_Record", 180);
    gridLayout_14->addWidget(m_pcheckBox_Motion_Alarmout, 0, 0);
    gridLayout_14->addWidget(label_75, 0, 1);
    gridLayout_14->addWidget(m_ptableWidget_Motion_Alarmout, 1, 0);
    gridLayout_14->addWidget(m_ptableWidget_Motion_Record, 1, 1);
    formLayout_8->addRow(gridLayout_14);

    frame_6 = Line(page, "frame_6", 522);
    formLayout_8->addRow(frame_6);
    m_pbtnMotionSave = Named(new CPushButton(page), "m_pbtnMotionSave");
    m_pbtnMotionSave->setFixedWidth(90);
    m_pbtnMotionSave->setMinimumHeight(24);
    horizontalLayout_26 = Named(ButtonRow(page, nullptr, m_pbtnMotionSave), "horizontalLayout_26");
    RetranslateMotion();
}

void Ui_CStreamConfigClass::SetupCover()
{
    pageCover = NewPage("pageCover");
    formLayout_2 = Named(Form(pageCover), "formLayout_2");
    m_pTamperingInfoLabel = InfoLabel(pageCover, "m_pTamperingInfoLabel");
    const tagAlarmPage built =
        BuildAlarmPage(pageCover, {"m_pcheckBox_Cover",
                                   "label_20",
                                   "m_pcomboBox_CoverSchedule",
                                   "horizontalLayout_29",
                                   "label_72",
                                   "frame_14",
                                   "horizontalLayout_30",
                                   "gridLayout_4",
                                   {"m_pcheckBox_Cover_Audio", "m_pcheckBox_Cover_Email",
                                    "m_pcheckBox_Cover_Upcenter", "m_pcheckBox_Cover_Monitor"},
                                   "m_pcheckBox_Cover_Alarmout",
                                   "m_ptableWidget_Cover_Alarmout",
                                   "frame_5",
                                   "m_pbtnCoverSave",
                                   "horizontalLayout_31"});
    m_pcheckBox_Cover = built.enable;
    label_20 = built.armLabel;
    m_pcomboBox_CoverSchedule = built.schedule;
    horizontalLayout_29 = built.armRow;
    label_72 = built.heading;
    frame_14 = built.headingLine;
    horizontalLayout_30 = built.headingRow;
    gridLayout_4 = built.grid;
    m_pcheckBox_Cover_Audio = built.links[0];
    m_pcheckBox_Cover_Email = built.links[1];
    m_pcheckBox_Cover_Upcenter = built.links[2];
    m_pcheckBox_Cover_Monitor = built.links[3];
    m_pcheckBox_Cover_Alarmout = built.alarmOut;
    m_ptableWidget_Cover_Alarmout = built.table;
    frame_5 = built.rule;
    m_pbtnCoverSave = built.save;
    horizontalLayout_31 = built.saveRow;
    RetranslateCover();
}

void Ui_CStreamConfigClass::SetupVideoLoss()
{
    pageVideoLoss = NewPage("pageVideoLoss");
    formLayout = Form(pageVideoLoss);
    formLayout->setContentsMargins(20, 20, 20, 20);
    m_pVideoLossInfoLabel = InfoLabel(pageVideoLoss, "m_pVideoLossInfoLabel");
    const tagAlarmPage built =
        BuildAlarmPage(pageVideoLoss, {"m_pcheckBox_VideoLoss",
                                       "label_23",
                                       "m_pcomboBox_VideoLossSchedule",
                                       "horizontalLayout_27",
                                       "label_73",
                                       "frame_3",
                                       "horizontalLayout_22",
                                       "gridLayout_5",
                                       {"m_pcheckBox_VideoLoss_Audio", "m_pcheckBox_VideoLoss_Email",
                                        "m_pcheckBox_VideoLoss_Upcenter", "m_pcheckBox_VideoLoss_Monitor"},
                                       "m_pcheckBox_VideoLoss_Alarmout",
                                       "m_ptableWidget_VideoLoss_Alarmout",
                                       "frame_16",
                                       "m_pbtnVideoLossSave",
                                       "horizontalLayout_28"});
    m_pcheckBox_VideoLoss = built.enable;
    label_23 = built.armLabel;
    m_pcomboBox_VideoLossSchedule = built.schedule;
    horizontalLayout_27 = built.armRow;
    label_73 = built.heading;
    label_73->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    frame_3 = built.headingLine;
    horizontalLayout_22 = built.headingRow;
    gridLayout_5 = built.grid;
    m_pcheckBox_VideoLoss_Audio = built.links[0];
    m_pcheckBox_VideoLoss_Email = built.links[1];
    m_pcheckBox_VideoLoss_Upcenter = built.links[2];
    m_pcheckBox_VideoLoss_Monitor = built.links[3];
    m_pcheckBox_VideoLoss_Alarmout = built.alarmOut;
    m_ptableWidget_VideoLoss_Alarmout = built.table;
    frame_16 = built.rule;
    m_pbtnVideoLossSave = built.save;
    horizontalLayout_28 = built.saveRow;
    RetranslateVideoLoss();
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
    // The check boxes' texts are longer than the label column: they take the field column too.
    grid->addWidget(m_pcheckBox_DisplayName, 0, 0, 1, 2);
    grid->addWidget(label_3, 1, 0);
    grid->addWidget(m_lineEdit_CameraName, 1, 1);
    grid->addWidget(m_pcheckBox_DisplayDate, 2, 0, 1, 2);
    grid->addWidget(label_18, 3, 0);
    grid->addWidget(m_pcomboBox_DateFormat, 3, 1);
    grid->addWidget(label_32, 4, 0);
    grid->addWidget(m_pcomboBox_TimeFormat, 4, 1);
    grid->addWidget(m_pcheckBox_DisplayWeek, 5, 0, 1, 2);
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
    RetranslateDisplay();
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
    // Set, not inherited: a nested row takes the program style's spacing, which is none.
    address->setSpacing(6);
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
    RetranslatePtz();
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
    server->setSpacing(6);
    server->addWidget(FieldLabel(pageConnection, "label_364", s_nQualityLabelWidth));
    m_pSMSCBox = Field<CComboBox>(pageConnection, "m_pSMSCBox");
    m_pBtnSMSMgt = Named(new CPushButton(pageConnection), "m_pBtnSMSMgt");
    m_pBtnSMSMgt->setFixedWidth(175);
    server->addWidget(m_pSMSCBox);
    server->addWidget(m_pBtnSMSMgt);
    Form(pageConnection)->addRow(server);
    Rule(pageConnection, "frame_11");
    m_pbtnConnectionCopy = Button(pageConnection, "m_pbtnConnectionCopy", 120);
    m_pbtnConnectionSave = Button(pageConnection, "m_pbtnConnectionSave", 90);
    ButtonRow(pageConnection, m_pbtnConnectionCopy, m_pbtnConnectionSave);
    RetranslateConnection();
    QObject::connect(m_pcheckBox_Connection_UseSMS, &QCheckBox::toggled, m_pSMSCBox, &QWidget::setEnabled);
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
    m_pBtnReadAgain->setText(Tr("Read Again"));
}

void Ui_CStreamConfigClass::RetranslatePicture()
{
    m_pVideoEffectModeLabel->setText(Tr("Mode:"));
    const char* pictureLabels[] = {
        "Brightness:", "Contrast:", "Saturation:", "Hue:", "Sharpness:", "Noise Reduction:"};
    for (int i = 0; i < 6; ++i)
        m_pPictureLabels[i]->setText(Tr(pictureLabels[i]));
    m_pbtnPictureDefault->setText(Tr("Default"));
    m_pBtnCCDParam->setText(Tr("Advanced"));
}

void Ui_CStreamConfigClass::RetranslateQuality()
{
    SetTexts({{m_plabelCamInfo_3, "Video elements:"},
              {m_plabelCamInfo, "Camera Information:"},
              {m_plabelInterfaceType, "Interface Type:"},
              {label_10, "Main Image Quality:"},
              {label_9, "Main Stream(Normal):"},
              {m_pBtnAdvMainStreamCfg, "Advanced"},
              {label_14, "File Size Per Day:"},
              {label_12, "Sub Image Quality:"},
              {label_8, "Sub Stream:"},
              {m_pBtnAdvSubStreamCfg, "Advanced"},
              {label_13, "File Size Per Day:"},
              {m_pEventCheckBox, "Enable event param"},
              {label_17, "Event Image Quality:"},
              {label_2, "Main Stream(Event):"},
              {m_pBtnAdvEventStreamCfg, "Advanced"},
              {label_15, "File Size Per Day:"},
              {m_plabelCamInfo_4, "Audio elements:"},
              {m_plabel_AudioEncType, "Audio Encode Type:"},
              {m_plabel_AudioInputType, "Audio Input Type:"},
              {m_pbtnQalityCopy, "Copy to ..."},
              {m_pbtnQalitySave, "Save"}});
}

void Ui_CStreamConfigClass::RetranslateSchedule()
{
    SetTexts({{label_7, "Record"},
              {m_pcheckBox_DVR, "Use DVR"},
              {label_98, "Record schedule:"},
              {m_pBtnAdvanced, "Advanced"},
              {label_UseNVR, "Use NVR"},
              {m_pBtnNVRMgt, "NVR Management"},
              {m_pChkBoxSnapshot, "Snapshot"},
              {m_pSnapshotLabel, "Snapshot"},
              {m_pSnapshotScheLabel, "Snapshot schedule:"},
              {m_pShapshotAdvBtn, "Advanced"},
              {m_pbtnScheduleCopy, "Copy to ..."},
              {m_pbtnScheduleSave, "Save"}});
}

void Ui_CStreamConfigClass::RetranslateMotion()
{
    SetTexts({{m_pcheckBox_Motion, "Enable Motion Detection"},
              {label_22, "Arm Schedule:"},
              {label_74, "Actions"},
              {m_pcheckBox_Motion_Audio, "Audio Warning"},
              {m_pcheckBox_Motion_Email, "Email Linkage"},
              {m_pcheckBox_Motion_Upcenter, "Upload to Center"},
              {m_pcheckBox_Motion_Monitor, "Warning on Monitor"},
              {m_pPicToFtpMotionCheck, "Upload Picture To FTP"},
              {m_pcheckBox_Motion_Alarmout, "Trigger Alarm Output"},
              {label_75, "Trigger Recording"},
              {m_pbtnMotionSave, "Save"}});
}

void Ui_CStreamConfigClass::RetranslateCover()
{
    SetTexts({{m_pcheckBox_Cover, "Enable Tampering Detection"},
              {label_20, "Arm Schedule:"},
              {label_72, "Actions"},
              {m_pcheckBox_Cover_Audio, "Audio Warning"},
              {m_pcheckBox_Cover_Email, "Email Linkage"},
              {m_pcheckBox_Cover_Upcenter, "Upload to Center"},
              {m_pcheckBox_Cover_Monitor, "Warning on Monitor"},
              {m_pcheckBox_Cover_Alarmout, "Trigger Alarm Output"},
              {m_pbtnCoverSave, "Save"}});
}

void Ui_CStreamConfigClass::RetranslateVideoLoss()
{
    SetTexts({{m_pcheckBox_VideoLoss, "Enable Video Loss Detection"},
              {label_23, "Arm Schedule:"},
              {label_73, "Actions"},
              {m_pcheckBox_VideoLoss_Audio, "Audio Warning"},
              {m_pcheckBox_VideoLoss_Email, "Email Linkage"},
              {m_pcheckBox_VideoLoss_Upcenter, "Upload to Center"},
              {m_pcheckBox_VideoLoss_Monitor, "Warning on Monitor"},
              {m_pcheckBox_VideoLoss_Alarmout, "Trigger Alarm Output"},
              {m_pbtnVideoLossSave, "Save"}});
}

void Ui_CStreamConfigClass::RetranslateDisplay()
{
    SetTexts({{m_pcheckBox_DisplayName, "Display Camera Name"},
              {label_3, "Camera Name:"},
              {m_pcheckBox_DisplayDate, "Display Date"},
              {label_18, "Date Format:"},
              {label_32, "Time Format:"},
              {m_pcheckBox_DisplayWeek, "Display Week"},
              {m_plabel_OSDAttrib, "OSD Attribute"},
              {m_plabelOSDFontSize, "OSD Font Size:"},
              {m_pcheckBox_Tampering, "Enable Privacy Zones"},
              {label_34, "Text display:"},
              {m_pbtnDisplayCopy, "Copy to ..."},
              {m_pbtnDisplaySave, "Save"}});
}

void Ui_CStreamConfigClass::RetranslatePtz()
{
    const char* ptzLabels[] = {"Bits per Second:", "Data Bits:", "Stop Bits:",  "Parity:",
                               "Flow Control:",    "Protocol:",  "PTZ address:"};
    for (int i = 0; i < 7; ++i)
        pagePTZ->findChild<QLabel*>(QStringLiteral("label_%1").arg(231 + i))->setText(Tr(ptzLabels[i]));
    SetTexts({{m_pbtnPTZTest, "Test"}, {m_pbtnPTZCopy, "Copy to ..."}, {m_pbtnPTZSave, "Save"}});
}

void Ui_CStreamConfigClass::RetranslateConnection()
{
    pageConnection->findChild<QLabel*>(QStringLiteral("label_362"))->setText(Tr("Protocol:"));
    pageConnection->findChild<QLabel*>(QStringLiteral("label_363"))->setText(Tr("Camera Type:"));
    pageConnection->findChild<QLabel*>(QStringLiteral("label_364"))->setText(Tr("Stream Media Server:"));
    SetTexts({{m_pcheckBox_Connection_UseSMS, "Use Stream Media Server"},
              {m_pBtnSMSMgt, "Stream Media Servers"},
              {m_pbtnConnectionCopy, "Copy to ..."},
              {m_pbtnConnectionSave, "Save"}});
}

} // namespace DizidUiForMac
