#include "ui/ElectronicMap/ElectronicMapForm.h"

#include "ui/models/lists/EMapGroupView.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/views/edit/LocationViewWidget.h"
#include "ui/widgets/views/edit/SearchLineEdit.h"

#include <QFrame>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
const char* const kPadStyle =
    "QPushButton{border-image: url(:/images/eMap/OperateButton/btn_background.png);}\n"
    "QPushButton:hover{border-image: url(:/images/eMap/OperateButton/btn_hover.png);}";

template <typename T>
T* Named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QFrame* NamedFrame(QWidget* parent, const char* name)
{
    return Named<QFrame>(parent, name);
}

CPushButton* PadButton(QWidget* parent, const char* name, int x, int y, const char* icon)
{
    auto* button = Named<CPushButton>(parent, name);
    button->setGeometry(x, y, 23, 24);
    button->setStyleSheet(QString::fromLatin1(kPadStyle));
    if (icon != nullptr)
        button->setIcon(QIcon(QString::fromLatin1(icon)));
    return button;
}

QToolButton* BarButton(QWidget* parent, const char* name, const char* icon, bool fixedWidth)
{
    auto* button = Named<QToolButton>(parent, name);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (fixedWidth)
        button->setFixedWidth(46);
    return button;
}

QToolButton* ModeButton(QWidget* parent, const char* name)
{
    auto* button = Named<QToolButton>(parent, name);
    button->setFixedWidth(90);
    button->setMinimumHeight(28);
    button->setStyleSheet(QStringLiteral("QToolButton{\nborder-image: url(:/images/eMap/Button.png);\n}\n\n"
                                         "QToolButton:disabled{\nborder: none;\n}"));
    return button;
}

QFrame* Separator(QWidget* parent, const char* name)
{
    QFrame* gap = NamedFrame(parent, name);
    gap->setFixedSize(5, 51);
    gap->setStyleSheet(QStringLiteral("border-image: url(:/images/MainView/MainView_gap.png);"));
    return gap;
}
} // namespace

namespace DizidUiForMac
{
void Ui_CElectronicMapClass::setupUi(QFrame* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DizidUiForMac__CElectronicMapClass"));
    page->resize(1048, 726);
    gridLayout = new QGridLayout(page);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    m_pFrameGroupTree = NamedFrame(page, "m_pFrameGroupTree");
    m_pFrameGroupTree->setMaximumWidth(210);
    auto* treeLayout = new QGridLayout(m_pFrameGroupTree);
    treeLayout->setHorizontalSpacing(0);
    treeLayout->setVerticalSpacing(3);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    m_pLocationViewWidget = Named<CLocationViewWidget>(m_pFrameGroupTree, "m_pLocationViewWidget");
    m_pLocationViewWidget->setMinimumHeight(23);
    m_pGroupsTree = Named<CEMapGroupView>(m_pFrameGroupTree, "m_pGroupsTree");
    m_pGroupsTree->setMaximumWidth(225);
    treeLayout->addWidget(m_pLocationViewWidget, 0, 0);
    treeLayout->addWidget(m_pGroupsTree, 1, 0);
    gridLayout->addWidget(m_pFrameGroupTree, 0, 0);

    widgetGap = Named<QWidget>(page, "widgetGap");
    widgetGap->setMaximumWidth(10);
    auto* gapLayout = new QVBoxLayout(widgetGap);
    gapLayout->setSpacing(0);
    gapLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnShrink = Named<QPushButton>(widgetGap, "m_pBtnShrink");
    m_pBtnShrink->setFixedSize(10, 39);
    gapLayout->addWidget(m_pBtnShrink);
    gridLayout->addWidget(widgetGap, 0, 1);

    m_pStackedWidget = Named<QStackedWidget>(page, "m_pStackedWidget");
    m_pPageMap = Named<QWidget>(m_pStackedWidget, "m_pPageMap");
    auto* mapLayout = new QGridLayout(m_pPageMap);
    mapLayout->setSpacing(0);
    mapLayout->setContentsMargins(0, 0, 0, 0);
    m_pFrameMap = NamedFrame(m_pPageMap, "m_pFrameMap");
    m_pFrameMap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mapLayout->addWidget(m_pFrameMap, 0, 0);
    m_pViewMap = Named<QGraphicsView>(m_pFrameMap, "m_pViewMap");
    m_pViewMap->setGeometry(10, 10, 771, 641);
    m_pBtnMapUp = PadButton(m_pFrameMap, "m_pBtnMapUp", 53, 31, ":/images/eMap/OperateButton/up.png");
    m_pBtnMapLeft = PadButton(m_pFrameMap, "m_pBtnMapLeft", 29, 55, ":/images/eMap/OperateButton/left.png");
    m_pBtnMiddle = PadButton(m_pFrameMap, "m_pBtnMiddle", 53, 55, nullptr);
    m_pBtnMapRight =
        PadButton(m_pFrameMap, "m_pBtnMapRight", 77, 55, ":/images/eMap/OperateButton/right.png");
    m_pBtnMapDown = PadButton(m_pFrameMap, "m_pBtnMapDown", 53, 79, ":/images/eMap/OperateButton/down.png");
    m_pBtnMapEnlarge =
        PadButton(m_pFrameMap, "m_pBtnMapEnlarge", 53, 106, ":/images/eMap/OperateButton/enlarge.png");
    m_pBtnMapReduce =
        PadButton(m_pFrameMap, "m_pBtnMapReduce", 53, 262, ":/images/eMap/OperateButton/decrease.png");
    for (CPushButton* pad : {m_pBtnMapUp, m_pBtnMapLeft, m_pBtnMapRight, m_pBtnMapDown})
    {
        pad->setAutoRepeat(true);
        pad->setAutoRepeatDelay(300);
        pad->setAutoRepeatInterval(25);
    }
    m_pSliderMapSize = Named<QSlider>(m_pFrameMap, "m_pSliderMapSize");
    m_pSliderMapSize->setOrientation(Qt::Vertical);
    m_pSliderMapSize->setGeometry(53, 130, 23, 132);
    m_pFrameOperate = NamedFrame(m_pFrameMap, "m_pFrameOperate");
    m_pFrameOperate->setGeometry(560, 450, 210, 174);
    m_pFrameOperate->setStyleSheet(QStringLiteral("QFrame{background:gray;\nborder:none;}\n"));
    auto* operateLayout = new QGridLayout(m_pFrameOperate);
    operateLayout->setContentsMargins(1, 1, 1, 1);
    operateLayout->setSpacing(0);
    m_pViewNavigationMap = Named<QGraphicsView>(m_pFrameOperate, "m_pViewNavigationMap");
    m_pViewNavigationMap->setFixedSize(206, 170);
    operateLayout->addWidget(m_pViewNavigationMap, 0, 0);
    m_pBtnHideShow = Named<QToolButton>(m_pFrameMap, "m_pBtnHideShow");
    m_pBtnHideShow->setGeometry(540, 500, 11, 60);
    m_pBtnHideShow->setStyleSheet(
        QStringLiteral("border-image: url(:Emap/images/eMap/HideNavigation.png);\nborder:none;"));
    m_pStackedWidget->addWidget(m_pPageMap);

    m_pPageAddMap = Named<QWidget>(m_pStackedWidget, "m_pPageAddMap");
    auto* addLayout = new QGridLayout(m_pPageAddMap);
    addLayout->setSpacing(6);
    addLayout->setContentsMargins(0, 0, 0, 0);
    m_pFrameAddMap = NamedFrame(m_pPageAddMap, "m_pFrameAddMap");
    m_pFrameAddMap->setMinimumWidth(350);
    addLayout->addWidget(m_pFrameAddMap, 0, 0);
    m_pBtnAddMap = BarButton(m_pFrameAddMap, "m_pBtnAddMap", ":/images/eMap/modify_map.png", false);
    m_pBtnAddMap->setGeometry(30, 15, 131, 41);
    m_pBtnAddMap->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pBtnAddMap->setStyleSheet(QStringLiteral("border: transparent; \ncolor: rgb(0, 0, 0);"));
    m_pLabelWarnInfo = Named<QLabel>(m_pFrameAddMap, "m_pLabelWarnInfo");
    m_pLabelWarnInfo->setGeometry(30, 60, 191, 41);
    m_pLabelWarnInfo->setTextFormat(Qt::PlainText);
    m_pFrameAlarm = NamedFrame(m_pFrameAddMap, "m_pFrameAlarm");
    m_pFrameAlarm->setGeometry(70, 400, 101, 51);
    auto* alarmLayout = new QHBoxLayout(m_pFrameAlarm);
    alarmLayout->setSpacing(10);
    alarmLayout->setContentsMargins(0, 9, 0, 9);
    m_pBtnClearAlarm =
        BarButton(m_pFrameAlarm, "m_pBtnClearAlarm", ":/images/ControlPanel/AlarmEvent.png", false);
    m_BtnParentViewMap =
        BarButton(m_pFrameAlarm, "m_BtnParentViewMap", ":/images/eMap/map_back to.png", false);
    alarmLayout->addWidget(m_pBtnClearAlarm);
    alarmLayout->addWidget(m_BtnParentViewMap);
    m_pStackedWidget->addWidget(m_pPageAddMap);
    gridLayout->addWidget(m_pStackedWidget, 0, 2);

    m_pFrameGap = NamedFrame(page, "m_pFrameGap");
    m_pFrameGap->setMaximumHeight(4);
    gridLayout->addWidget(m_pFrameGap, 1, 0, 1, 4);

    frameBottom = NamedFrame(page, "frameBottom");
    frameBottom->setFixedHeight(56);
    auto* bottomLayout = new QHBoxLayout(frameBottom);
    bottomLayout->setSpacing(6);
    bottomLayout->setContentsMargins(0, 0, 0, 9);
    m_pBtnViewMap = ModeButton(frameBottom, "m_pBtnViewMap");
    m_pBtnEditEMap = ModeButton(frameBottom, "m_pBtnEditEMap");
    bottomLayout->addWidget(m_pBtnViewMap);
    bottomLayout->addWidget(m_pBtnEditEMap);
    bottomLayout->addStretch();
    m_pFrameMapBottom = NamedFrame(frameBottom, "m_pFrameMapBottom");
    m_pFrameMapBottom->setMinimumWidth(500);
    bottomLayout->addWidget(m_pFrameMapBottom);
    bottomLayout->addStretch();
    m_pSearchLineEdit = Named<CSearchLineEdit>(frameBottom, "m_pSearchLineEdit");
    m_pSearchLineEdit->setMinimumSize(150, 23);
    bottomLayout->addWidget(m_pSearchLineEdit);
    bottomLayout->addStretch();
    gridLayout->addWidget(frameBottom, 2, 0, 1, 4);

    m_pFrameMapEditBtns = NamedFrame(m_pFrameMapBottom, "m_pFrameMapEditBtns");
    m_pFrameMapEditBtns->setGeometry(0, 0, 451, 69);
    auto* editLayout = new QHBoxLayout(m_pFrameMapEditBtns);
    editLayout->setSpacing(6);
    m_pBtnModifyMap = BarButton(m_pFrameMapEditBtns, "m_pBtnModifyMap", ":/images/eMap/modify_map.png", true);
    m_pBtnRemoveMap = BarButton(m_pFrameMapEditBtns, "m_pBtnRemoveMap", ":/images/eMap/Remove_Map.png", true);
    m_pBtnAddCamera = BarButton(m_pFrameMapEditBtns, "m_pBtnAddCamera", ":/images/eMap/add_camera.png", true);
    m_pBtnModifyCamera = BarButton(m_pFrameMapEditBtns, "m_pBtnModifyCamera", ":/images/eMap/edit.png", true);
    m_pRemoveHotspot = BarButton(m_pFrameMapEditBtns, "m_pRemoveHotspot", ":/images/eMap/delete.png", true);
    m_pBtnAddHotRegion =
        BarButton(m_pFrameMapEditBtns, "m_pBtnAddHotRegion", ":/images/eMap/map_add.png", true);
    m_pBtnModifyRegion =
        BarButton(m_pFrameMapEditBtns, "m_pBtnModifyRegion", ":/images/eMap/map_edit.png", true);
    m_pBtnRemoveRegion =
        BarButton(m_pFrameMapEditBtns, "m_pBtnRemoveRegion", ":/images/eMap/map_delete.png", true);
    editLayout->addWidget(m_pBtnModifyMap);
    editLayout->addWidget(m_pBtnRemoveMap);
    editLayout->addWidget(Separator(m_pFrameMapEditBtns, "frameGapPlay"));
    editLayout->addWidget(m_pBtnAddCamera);
    editLayout->addWidget(m_pBtnModifyCamera);
    editLayout->addWidget(m_pRemoveHotspot);
    editLayout->addWidget(Separator(m_pFrameMapEditBtns, "frameGapPlay_2"));
    editLayout->addWidget(m_pBtnAddHotRegion);
    editLayout->addWidget(m_pBtnModifyRegion);
    editLayout->addWidget(m_pBtnRemoveRegion);
    m_BtnParentMap = BarButton(m_pFrameMapBottom, "m_BtnParentMap", ":/images/eMap/map_back to.png", true);
    m_BtnParentMap->setGeometry(450, 10, 46, 35);

    retranslateUi(page);
    m_pStackedWidget->setCurrentIndex(1);
    QMetaObject::connectSlotsByName(page);
}

void Ui_CElectronicMapClass::retranslateUi(QFrame* page)
{
    page->setWindowTitle(tr("CElectronicMap"));
    m_pBtnViewMap->setText(tr("Map View"));
    m_pBtnEditEMap->setText(tr("Edit Map"));
    m_pBtnAddMap->setText(tr("Add a map"));
    m_pLabelWarnInfo->setText(tr("There is not the map file."));
    const std::pair<QToolButton*, const char*> tips[] = {
        {m_pBtnModifyMap, QT_TR_NOOP("Modify Emap")},
        {m_pBtnRemoveMap, QT_TR_NOOP("Remove Emap")},
        {m_pBtnAddCamera, QT_TR_NOOP("Add Camera")},
        {m_pBtnModifyCamera, QT_TR_NOOP("Modify Camera")},
        {m_pRemoveHotspot, QT_TR_NOOP("Remove Camera")},
        {m_pBtnAddHotRegion, QT_TR_NOOP("Add HotRegion")},
        {m_pBtnModifyRegion, QT_TR_NOOP("Modify HotRegion")},
        {m_pBtnRemoveRegion, QT_TR_NOOP("Remove HotRegion")},
        {m_BtnParentMap, QT_TR_NOOP("Return to Parent Map")},
        {m_pBtnClearAlarm, QT_TR_NOOP("Clear Alarm")},
        {m_BtnParentViewMap, QT_TR_NOOP("Return to Parent Map")},
    };
    for (const auto& [button, tip] : tips)
    {
        button->setText(QString());
        button->setToolTip(tr(tip));
    }
    m_pFrameAddMap->setToolTip(QString());
}
} // namespace DizidUiForMac
