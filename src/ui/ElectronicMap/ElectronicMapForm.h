// The widget tree of the e-map page: the group tree with its search field, the map (view, direction
// pad, zoom column, navigation thumbnail) or the add-map page, and the bottom bar with the mode
// buttons, the editing buttons, the alarm box and the hot spot search field.  No logic.
#pragma once

#include <QCoreApplication>

class CEMapGroupView;
class CLocationViewWidget;
class CPushButton;
class CSearchLineEdit;
class QFrame;
class QGraphicsView;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace DizidUiForMac
{
class Ui_CElectronicMapClass
{
    Q_DECLARE_TR_FUNCTIONS(DizidUiForMac::CElectronicMapClass)

public:
    void setupUi(QFrame* page);
    void retranslateUi(QFrame* page);

    QGridLayout* gridLayout = nullptr;
    QFrame* m_pFrameGroupTree = nullptr;
    CLocationViewWidget* m_pLocationViewWidget = nullptr;
    CEMapGroupView* m_pGroupsTree = nullptr;
    QWidget* widgetGap = nullptr;
    QPushButton* m_pBtnShrink = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;
    QWidget* m_pPageMap = nullptr;
    QFrame* m_pFrameMap = nullptr;
    QGraphicsView* m_pViewMap = nullptr;
    CPushButton* m_pBtnMapUp = nullptr;
    CPushButton* m_pBtnMapLeft = nullptr;
    CPushButton* m_pBtnMiddle = nullptr;
    CPushButton* m_pBtnMapRight = nullptr;
    CPushButton* m_pBtnMapDown = nullptr;
    CPushButton* m_pBtnMapEnlarge = nullptr;
    CPushButton* m_pBtnMapReduce = nullptr;
    QSlider* m_pSliderMapSize = nullptr;
    QFrame* m_pFrameOperate = nullptr;
    QGraphicsView* m_pViewNavigationMap = nullptr;
    QToolButton* m_pBtnHideShow = nullptr;
    QWidget* m_pPageAddMap = nullptr;
    QFrame* m_pFrameAddMap = nullptr;
    QToolButton* m_pBtnAddMap = nullptr;
    QLabel* m_pLabelWarnInfo = nullptr;
    QFrame* m_pFrameAlarm = nullptr;
    QToolButton* m_pBtnClearAlarm = nullptr;
    QToolButton* m_BtnParentViewMap = nullptr;
    QFrame* m_pFrameGap = nullptr;
    QFrame* frameBottom = nullptr;
    QToolButton* m_pBtnViewMap = nullptr;
    QToolButton* m_pBtnEditEMap = nullptr;
    QFrame* m_pFrameMapBottom = nullptr;
    QFrame* m_pFrameMapEditBtns = nullptr;
    QToolButton* m_pBtnModifyMap = nullptr;
    QToolButton* m_pBtnRemoveMap = nullptr;
    QToolButton* m_pBtnAddCamera = nullptr;
    QToolButton* m_pBtnModifyCamera = nullptr;
    QToolButton* m_pRemoveHotspot = nullptr;
    QToolButton* m_pBtnAddHotRegion = nullptr;
    QToolButton* m_pBtnModifyRegion = nullptr;
    QToolButton* m_pBtnRemoveRegion = nullptr;
    QToolButton* m_BtnParentMap = nullptr;
    CSearchLineEdit* m_pSearchLineEdit = nullptr;
};
} // namespace DizidUiForMac
