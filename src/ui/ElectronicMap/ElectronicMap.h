// The e-map page (view type EmapView): the e-map tree on the left, the current group's map with its hot
// spots (cameras) and hot regions (links to other maps) in the centre, zoom, pan and a navigation
// thumbnail, edit and view modes (editing needs right EmapConfiguration), the map commands and the bottom
// bar.
//
// Threads: UI thread.  Edits reach the core only through the e-map model, which logs them.
#pragma once

#include "ui/shell/window/pages/BaseFrame.h"

#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QSize>

#include <map>
#include <memory>

namespace DizidUiForMac
{
class Ui_CElectronicMapClass;
}

class CCameraNode;
class CEMapNode;
class CEMapRect;
class CHotRegionNode;
class EmapModel;
class QGraphicsScene;
class QGraphicsSceneMouseEvent;
class QMenu;
class QAction;
class QDialog;
class CEMapAlarm;
class CEMapStreamAlarm;
class CEMapPreviewMgr;
class QToolButton;
struct tagEmapInfo;
struct tagHotSpotInfo;
struct tagHotRegionInfo;

class CElectronicMap : public CBaseFrame
{
    Q_OBJECT

public:
    // Bottom bar states (which editing buttons are enabled).
    enum State
    {
        StateNone = 0,
        StateGroupOrMap = 1,
        StateMissingFile = 2,
        StateCamera = 3,
        StateCameraOnMap = 4,
        StateManyHotspots = 5,
        StateOneHotRegion = 6,
        StateManyHotRegions = 7,
    };

    // model: the e-map tree model; null takes the registry's model 3.
    explicit CElectronicMap(QWidget* parent = nullptr, EmapModel* model = nullptr);
    ~CElectronicMap() override;

    int GetType() override { return qDizid::struFrameTypeData::EmapView; }
    // Closes the live pop-ups first.
    bool IsClose() override;
    void OnClose() override;
    void OnUpdateBeforeSwitchUser() override;
    void OnUpdate() override;

    // Shows the map of the current group (or the add-map page), with its hot spots and regions.
    void ShowCurrentGroupMap();
    // Makes the group at that top-level row current and shows its map.
    void SelectGroup(const QModelIndex& group);
    int LoadMapPicture(tagEmapInfo* record);
    bool LoadMapHotSpots(QList<tagHotSpotInfo>& records);
    bool LoadMapHotRegions(QList<tagHotRegionInfo>& records);
    void SetMapEditable(bool editable);
    void UpdateBottom(int type);
    void SetBottomState(State state);
    void SetBottomAllBtnsDisabled(bool disabled);
    void SetGotoParentBtn();
    bool CheckUserPrivilege();
    QModelIndex GetGroupIndex() const;
    void ResizeMap();
    void SetMapItemPos(bool notify, double x, double y);
    void ZoomEMap(bool zoomIn);
    void SetAllExpand(bool expand);
    // Whether every group row is expanded, and whether none is.
    void GetGroupExpandState(bool& allExpanded, bool& noneExpanded) const;
    QMenu* GroupMenu() const { return m_pGroupMenu; }
    // Prepares the menu's marks for the row; false (no menu) for a row that is not a group.
    bool PrepareGroupMenu(const QModelIndex& miItem);

    // For the tests and the screenshot tour (they include the form's generated header).
    DizidUiForMac::Ui_CElectronicMapClass& Ui() { return *m_pUi; }
    CEMapNode* MapNode() const { return m_pMapNode; }
    CEMapNode* NavMapNode() const { return m_pNavMapNode; }
    CEMapRect* NavRect() const { return m_pNavRect; }
    QGraphicsScene* Scene() const { return m_pScene; }
    const QList<CCameraNode*>& HotspotNodes() const { return m_lstHotspotNode; }
    const QList<CHotRegionNode*>& HotRegionNodes() const { return m_lstHotRegionNode; }
    int HotspotCount() const { return m_iHotspotCount; }
    int HotRegionCount() const { return m_iHotRegionCount; }
    double Scale() const { return m_dScale; }
    bool IsEditMode() const { return m_bEditMode; }
    QModelIndex CurrentGroup() const { return m_miGroup; }
    const std::map<int, QModelIndex>& SelectedHotspots() const { return m_mapSelectedHotspot; }
    const std::map<int, unsigned int>& SelectedHotRegions() const { return m_mapSelectedHotRegion; }
    unsigned int ParentMapLSH() const { return m_uiParentMapLSH; }
    int MapWidth() const { return m_iMapWidth; }
    int MapHeight() const { return m_iMapHeight; }
    bool IsPictureBroken() const { return m_bPictureBroken; }
    CEMapAlarm* Alarm() const { return m_pEMapAlarm; }
    CEMapStreamAlarm* StreamAlarm() const { return m_pStreamAlarm; }
    CEMapPreviewMgr* PreviewMgr() const { return m_pPreviewMgr; }

public slots:
    // A live pop-up's snapshot: the notice with the file's path.
    void ShowSnapshotWndInfo(QString path);
    void MapPosChanged(double dX, double dY);
    void WriteMapPosToDB(double dX, double dY);
    void WriteHotspotPosToDB(int iNO, double dX, double dY);
    void WriteHotRegionPosToDB(int iNO, double dX, double dY);
    int ShowOrHideOperate();
    void DropHotspot(int iGroup, int iStream, int iPosX, int iPosY);
    void HotspotClicked(int iNO, bool bCtrl);
    void HotRegionClicked(int iNO, bool bCtrl);
    void ClearHotspotAlarm();
    void ClearHotRegionAlarm(unsigned int mapLSH);
    void OnClearAllHotspotAlarm();
    int ClickMiddleBtn();
    int ControlMap();
    int ClickResizeMapBtn();
    void MapSizeChanged(int iValue);
    void SetMapItemPosByProportion(bool notify, double px, double py);
    void on_m_pBtnViewMap_clicked();
    void on_m_pBtnEditEMap_clicked();
    void on_m_pBtnAddMap_clicked();
    void on_m_pBtnRemoveMap_clicked();
    void on_m_pBtnModifyMap_clicked();
    void on_m_pBtnAddCamera_clicked();
    void on_m_pRemoveHotspot_clicked();
    void on_m_pBtnModifyCamera_clicked();
    void OnClickAddHotRegion();
    void OnClickModHotRegion();
    void OnClickDeleteHotRegion();
    // Where a modify dialog of that size opens: beside the selected hot spot or hot region, moved
    // to its left or raised when the screen would cut it.
    QPoint GetShowPos(int width, int height, bool bHotspot) const;
    // Live preview on the selected item while its modify dialog is open; nothing reaches the core.
    void OnHotspotNameChange(const QString& strHotspotName);
    void OnHotspotColorChange(QColor HotspotColor);
    void OnHotspotIconChange(int iIconIndex);
    void OnHotRegionNameChange(const QString& strHotRegiontName);
    void OnHotRegionColorChange(QColor HotRegionColor);
    void OnHotRegionIconChange(int iIconIndex);
    void OnGotoLinkMap();
    void OnGotoParentMap();
    void ClickedGroup(const QModelIndex& miCurrent);
    void GroupDoubleClicked(const QModelIndex& miIndex);
    void rowsRemoved(const QModelIndex& parent, int first, int last);
    void on_m_pBtnShrink_clicked();
    void OnClickSearch();
    // Every blank-separated part of the search text occurs in the name (case-sensitive).
    static bool CheckSearchString(const QString& strSearchName, const QString& strHotspotName);
    void OnCameraSearch(const QModelIndex& miIndex) { ClickedGroup(miIndex); }
    // The group tree's menu ("All Expand", "All Shrink"), for group rows only.
    void ItemRightClicked(const QModelIndex& miItem);
    void OnMenuTriggered();

protected:
    // Runs an editing dialog modally; the tests answer it instead.
    virtual int RunDialog(QDialog& dialog);
    // Asks the operator to confirm a removal; true for Confirm.
    virtual bool Confirm(const QString& question);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Init();
    void ConnectWidgets();
    void EnterViewMode();
    void EnterEditMode();
    bool HasCurrentGroup() const;
    // Right EmapConfiguration with its notice; the edit commands run only with it.
    bool MayEdit();
    void PlaceOverlays();
    void ShowOverview();
    void ApplyLookOfMode();
    CCameraNode* HotspotNode(int index);
    CHotRegionNode* HotRegionNode(int index);
    void GotoMap(unsigned int mapLSH);
    QPixmap ReadMapPicture(const QString& path);
    // Where new hot spots and hot regions are placed (picture coordinates), from the view's centre.
    QPoint NewMarkerPos() const;
    // Selects the hot spot of that camera, or the first hot region linking to that map, as a
    // plain click would; nothing when there is none.
    void SelectHotspotOfCamera(const QModelIndex& camera);
    void SelectHotRegionOfMap(unsigned int mapLSH);
    void LinkGroupToCameraItem(const QModelIndex& index);
    bool MapPictureDoubleClicked(const QGraphicsSceneMouseEvent& event);
    // The hot spot or hot region being modified, the one the dialogs' previews change.
    CCameraNode* PreviewedHotspot() const;
    CHotRegionNode* PreviewedHotRegion() const;
    CHotRegionNode* SelectedHotRegion() const;

    std::unique_ptr<DizidUiForMac::Ui_CElectronicMapClass> m_pUi;
    QGraphicsScene* m_pScene = nullptr;
    CEMapNode* m_pMapNode = nullptr;
    int m_iMapWidth = 0;
    int m_iMapHeight = 0;
    double m_dScale = 1.0;
    int m_iSliderRange = 90;
    double m_dXProportion = 0;
    double m_dYProportion = 0;
    bool m_bEditMode = true;
    bool m_bGroupTreeHidden = false;
    QList<CCameraNode*> m_lstHotspotNode;
    int m_iHotspotCount = 0;
    int m_iSelectedHotspot = -1;
    QList<CHotRegionNode*> m_lstHotRegionNode;
    int m_iHotRegionCount = 0;
    int m_iSelectedHotRegion = 0;
    unsigned int m_uiParentMapLSH = 0;
    QGraphicsScene* m_pNavScene = nullptr;
    CEMapNode* m_pNavMapNode = nullptr;
    CEMapRect* m_pNavRect = nullptr;
    QSize m_sizeNavView{206, 170};
    QString m_strMapPath;
    bool m_bShowNavigation = true;
    // The map is larger than its view at the current zoom: it pans, and the overview helps.
    bool m_bMapPans = false;
    EmapModel* m_pEmapModel = nullptr;
    QPersistentModelIndex m_miGroup;
    bool m_bReloadPicture = true;
    bool m_bFirstShow = true;
    bool m_bPictureBroken = false;
    CEMapAlarm* m_pEMapAlarm = nullptr;
    CEMapStreamAlarm* m_pStreamAlarm = nullptr;
    CEMapPreviewMgr* m_pPreviewMgr = nullptr;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pActAllExpand = nullptr;
    QAction* m_pActAllShrink = nullptr;
    std::map<int, QModelIndex> m_mapSelectedHotspot;
    std::map<int, unsigned int> m_mapSelectedHotRegion;
};
