// The editing commands, navigation between maps, the tree's clicks and the page's events.
#include "module/Log/logmodule/LogModule.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/BusinessRelated/UserLogWriters.h"
#include "ui/ElectronicMap/CameraNode.h"
#include "ui/ElectronicMap/EMapAddHotspot.h"
#include "ui/ElectronicMap/EMapAddMap.h"
#include "ui/ElectronicMap/EMapAddRegion.h"
#include "ui/ElectronicMap/EMapPreviewMgr.h"
#include "ui/ElectronicMap/EMapStreamAlarm.h"
#include "ui/ElectronicMap/ElectronicMap.h"
#include "ui/ElectronicMap/HotRegionNode.h"
#include "ui/ElectronicMap/MapNode.h"
#include "ui/models/ItemRoles.h"
#include "ui/models/lists/EMapGroupView.h"
#include "ui/models/lists/EmapModel.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/edit/SearchLineEdit.h"
#include "ui_ElectronicMapForm.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QWheelEvent>

namespace
{
using LogTypes = Dizid::tagOperationLog::LogTypes;
// A new hot spot or hot region stands this far left of and above the picture point under the
// centre of the view (picture units).
constexpr int kNewMarkerLeft = 45;
constexpr int kNewMarkerUp = 50;

std::string CoreText(const QString& text)
{
    return qDizid::ConvertFromUnicodeQString(text, false);
}

// Gives the core hot spot or hot zone the name, colour and icon chosen; false when it refuses or
// is gone.
template <typename Marker>
bool StoreLook(Dizid::CHandle<Marker> marker, const QString& name, const QColor& color, int icon)
{
    try
    {
        if (marker.Empty() || !marker->SetName(CoreText(name)))
            return false;
        marker->SetColor(color.rgb());
        marker->SetPicIndex(icon);
        return true;
    }
    catch (...)
    {
        return false;
    }
}
} // namespace

int CElectronicMap::RunDialog(QDialog& dialog)
{
    return dialog.exec();
}

bool CElectronicMap::Confirm(const QString& question)
{
    return CWarningDlg::AskDestructive(tr("Warning"), question, this) == 1;
}

// ---- map commands ----

void CElectronicMap::on_m_pBtnAddMap_clicked()
{
    if (!MayEdit() || !HasCurrentGroup())
        return;
    CEMapAddMap dialog(this);
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    m_pEmapModel->addMap(m_miGroup, dialog.GetMapFilePath(), dialog.GetMapName());
    m_bEditMode = true;
    m_bReloadPicture = true;
    ShowCurrentGroupMap();
    m_pUi->m_pGroupsTree->setExpanded(m_miGroup, true);
}

void CElectronicMap::on_m_pBtnModifyMap_clicked()
{
    if (!MayEdit() || !HasCurrentGroup())
        return;
    tagEmapInfo record;
    if (!m_pEmapModel->GetMapByGroup(m_miGroup, &record))
        return;
    CEMapAddMap dialog(this);
    dialog.SetMapName(qDizid::ConvertToUnicode(record.name, false));
    dialog.SetMapFilePath(qDizid::ConvertToUnicode(record.path, false));
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    m_pEmapModel->ModifyMap(m_miGroup, dialog.GetMapFilePath(), dialog.GetMapName());
    m_bReloadPicture = true;
    ShowCurrentGroupMap();
}

void CElectronicMap::on_m_pBtnRemoveMap_clicked()
{
    if (!MayEdit() || !HasCurrentGroup())
        return;
    if (!Confirm(tr("It will delete the hotspots and hotregions on this map.Are you sure you want to delete "
                    "this map?")))
        return;
    m_pEmapModel->delMap(m_miGroup);
    m_mapSelectedHotspot.clear();
    m_mapSelectedHotRegion.clear();
    m_bReloadPicture = true;
    ShowCurrentGroupMap();
}

// ---- hot spot commands ----

QPoint CElectronicMap::NewMarkerPos() const
{
    // The picture point under the centre of the view; the new item's top-left corner goes a fixed
    // distance left of and above it.
    const QSize view = m_pUi->m_pViewMap->size();
    const QPointF map = m_pMapNode->pos();
    const double scale = m_dScale > 0 ? m_dScale : 1.0;
    return QPoint(int((view.width() / 2 - map.x()) / scale - kNewMarkerLeft),
                  int((view.height() / 2 - map.y()) / scale - kNewMarkerUp));
}

void CElectronicMap::SelectHotspotOfCamera(const QModelIndex& camera)
{
    for (int i = 0; camera.isValid() && i < m_iHotspotCount; ++i)
    {
        if (m_lstHotspotNode[i]->GetCameraRow() == camera.row())
        {
            HotspotClicked(i, false);
            return;
        }
    }
}

void CElectronicMap::SelectHotRegionOfMap(unsigned int mapLSH)
{
    for (int i = 0; i < m_iHotRegionCount; ++i)
    {
        if (m_lstHotRegionNode[i]->GetAssociatedEMapLSH() == mapLSH)
        {
            HotRegionClicked(i, false);
            return;
        }
    }
}

void CElectronicMap::on_m_pBtnAddCamera_clicked()
{
    if (!MayEdit() || !HasCurrentGroup())
        return;
    if (!m_pEmapModel->HasChannel(m_miGroup))
    {
        qDizid::NoticeToast(QObject::tr("There is no camera."), this);
        return;
    }
    CEMapAddHotspot dialog(this);
    dialog.SetTitle(tr("Add Hotspot"));
    QModelIndex group = m_miGroup;
    if (!dialog.AddCamerasToTable(m_pEmapModel, group, group))
    {
        qDizid::NoticeToast(QObject::tr("There is no camera, or all cameras connected with the hotspots."),
                            this);
        return;
    }
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    // All on one point: the operator spreads them by dragging.
    const QPoint at = NewMarkerPos();
    const QPersistentModelIndex lastCamera =
        dialog.m_mapAddHotspot.empty() ? QModelIndex() : dialog.m_mapAddHotspot.rbegin()->second.miIndex;
    for (const auto& [key, record] : dialog.m_mapAddHotspot)
    {
        if (!m_pEmapModel->CreateHotspot(record.miIndex, record.strName, at.x(), at.y(), record.color,
                                         record.iIconIndex))
            DIZID_LOG_DBG("[qc][CElectronicMap::on_m_pBtnAddCamera_clicked]Create fail!");
    }
    m_bReloadPicture = false;
    ShowCurrentGroupMap();
    SelectHotspotOfCamera(lastCamera);
}

void CElectronicMap::on_m_pBtnModifyCamera_clicked()
{
    if (!MayEdit() || !HasCurrentGroup())
        return;
    if (m_mapSelectedHotspot.size() != 1)
        return;
    const int listNO = m_mapSelectedHotspot.begin()->first;
    if (listNO < 0 || listNO >= m_iHotspotCount)
        return;
    CCameraNode* node = m_lstHotspotNode[listNO];
    m_iSelectedHotspot = listNO;
    QModelIndex oldCamera = m_pEmapModel->index(node->GetCameraRow(), 0, m_miGroup);
    CEMapAddHotspot dialog(this);
    dialog.SetTitle(tr("Modify Hotspot"));
    QModelIndex group = m_miGroup;
    if (!dialog.AddCamerasToTable(m_pEmapModel, group, oldCamera))
    {
        qDizid::NoticeToast(QObject::tr("There is no camera, or all cameras connected with the hotspots."),
                            this);
        return;
    }
    const QColor oldColor = node->GetBkColor();
    const int oldIcon = node->GetHotspotIcon();
    const QString oldName = node->GetCameraText();
    dialog.SetColorAndIcon(oldColor, oldIcon);
    dialog.ModifyHotspotName(m_pEmapModel, oldCamera, oldName);
    dialog.move(GetShowPos(dialog.width(), dialog.height(), true));
    if (RunDialog(dialog) != QDialog::Accepted || dialog.m_mapAddHotspot.size() != 1)
    {
        // Undo the live preview.
        node->SetBkColor(oldColor);
        node->SetHotspotIcon(oldIcon);
        node->SetCameraText(oldName);
        node->update();
        return;
    }
    const QModelIndex newCamera = dialog.m_mapAddHotspot.begin()->second.miIndex;
    const QString newName = dialog.GetHotspotName();
    const QColor newColor = dialog.GetHotspotColor();
    Dizid::CHandle<Dizid::CStream> oldStream = node->GetHStream();
    const QPoint at(int(node->pos().x()), int(node->pos().y()));
    if (newCamera.isValid() && newCamera != oldCamera)
    {
        // The new hot spot first: when it cannot be made, the old one stays.
        if (!m_pEmapModel->CreateHotspot(newCamera, newName, at.x(), at.y(), newColor,
                                         dialog.GetHotspotIcon()))
        {
            qDizid::NoticeWithEvent(tr("Modify hotspot failed."), this);
            return;
        }
        m_pEmapModel->DeleteHotspot(oldCamera);
        if (m_pPreviewMgr->IsHotspotPreview(node))
        {
            Dizid::CHandle<Dizid::CStream> shown;
            m_pEmapModel->GetStreamByIndex(newCamera, shown);
            m_pPreviewMgr->UpdatePreivewStream(oldStream, shown, newName);
        }
    }
    else
    {
        if (!StoreLook(node->GetHHotspot(), newName, newColor, dialog.GetHotspotIcon()))
        {
            qDizid::NoticeWithEvent(tr("Modify hotspot failed."), this);
            return;
        }
        if (m_pPreviewMgr->IsHotspotPreview(node))
            m_pPreviewMgr->UpdatePreviewTitle(oldStream, newName);
    }
    g_WriteUserLog_Emap(Dizid::OpLog::ModifyHotspot, oldStream);
    m_mapSelectedHotspot.clear();
    m_bReloadPicture = false;
    ShowCurrentGroupMap();
    // The hot spot stays selected while it keeps its camera (a moved one leaves nothing selected).
    SelectHotspotOfCamera(oldCamera);
}

void CElectronicMap::on_m_pRemoveHotspot_clicked()
{
    if (!MayEdit() || !HasCurrentGroup() || m_mapSelectedHotspot.empty())
        return;
    // The question names what goes: hot spots of like cameras read alike on the map.
    QStringList names;
    for (const auto& entry : m_mapSelectedHotspot)
    {
        if (entry.first < m_iHotspotCount)
            names << m_lstHotspotNode[entry.first]->GetCameraText();
    }
    if (!Confirm(tr("Are you sure you want to delete this hotspot?") + QLatin1Char('\n') +
                 names.join(QLatin1Char('\n'))))
        return;
    QList<QPersistentModelIndex> cameras;
    for (const auto& entry : m_mapSelectedHotspot)
    {
        if (entry.first < m_iHotspotCount)
            cameras << QPersistentModelIndex(
                m_pEmapModel->index(m_lstHotspotNode[entry.first]->GetCameraRow(), 0, m_miGroup));
    }
    for (const auto& entry : m_mapSelectedHotspot)
        if (entry.first < m_iHotspotCount)
            m_pPreviewMgr->CloseRemovedCamera(m_lstHotspotNode[entry.first]->GetHStream());
    for (const QPersistentModelIndex& camera : cameras)
        m_pEmapModel->DeleteHotspot(camera);
    m_mapSelectedHotspot.clear();
    m_bReloadPicture = false;
    ShowCurrentGroupMap();
}

// ---- hot region commands ----

CHotRegionNode* CElectronicMap::SelectedHotRegion() const
{
    if (m_mapSelectedHotRegion.size() != 1)
        return nullptr;
    const int listNO = m_mapSelectedHotRegion.begin()->first;
    return listNO >= 0 && listNO < m_iHotRegionCount ? m_lstHotRegionNode[listNO] : nullptr;
}

void CElectronicMap::OnClickAddHotRegion()
{
    if (!MayEdit() || !HasCurrentGroup())
        return;
    if (!m_pEmapModel->HasMap(m_miGroup))
    {
        // What is missing is another group's map for the region to link to.
        qDizid::NoticeToast(QObject::tr("There is no other map to link a hot region to."), this);
        return;
    }
    CEMapAddRegion dialog(this);
    dialog.SetTitle(tr("Add HotRegion"));
    QModelIndex group = m_miGroup;
    if (!dialog.AddMapsToTable(m_pEmapModel, group, QString()))
    {
        qDizid::NoticeToast(QObject::tr("There is no map, or all maps connected with the hotregions."), this);
        return;
    }
    unsigned int lastMap = 0;
    if (RunDialog(dialog) == QDialog::Accepted)
    {
        const QPoint at = NewMarkerPos();
        for (const auto& [mapLSH, record] : dialog.m_mapAddHotregion)
        {
            if (m_pEmapModel->CreateHotRegion(m_miGroup, record.miIndex, record.strName, at.x(), at.y(),
                                              record.color, record.iIconIndex))
            {
                lastMap = mapLSH;
                continue;
            }
            DIZID_LOG_DBG("[qh][CElectronicMap::OnClickAddHotRegion]Create fail!");
            qDizid::NoticeWithEvent(tr("Add hotregion failed."), this);
        }
    }
    m_bReloadPicture = false;
    ShowCurrentGroupMap();
    if (lastMap != 0)
        SelectHotRegionOfMap(lastMap);
}

void CElectronicMap::OnClickModHotRegion()
{
    if (!MayEdit() || !HasCurrentGroup())
        return;
    CHotRegionNode* node = SelectedHotRegion();
    if (node == nullptr)
        return;
    m_iSelectedHotRegion = m_mapSelectedHotRegion.begin()->first;
    const unsigned int oldTarget = node->GetAssociatedEMapLSH();
    const QString linkedMap = m_pEmapModel->GetMapModelIndex(oldTarget).data().toString();
    CEMapAddRegion dialog(this);
    dialog.SetTitle(tr("Modify HotRegion"));
    QModelIndex group = m_miGroup;
    if (!dialog.AddMapsToTable(m_pEmapModel, group, linkedMap))
    {
        qDizid::NoticeToast(QObject::tr("There is no map, or all maps connected with the hotregions."), this);
        return;
    }
    const QColor oldColor = node->GetBkColor();
    const int oldIcon = node->GetHotRegionIcon();
    const QString oldName = node->GetHotRegionText();
    dialog.SetColorAndIcon(oldColor, oldIcon);
    dialog.SetModifyHotRegion(linkedMap, oldName);
    dialog.move(GetShowPos(dialog.width(), dialog.height(), false));
    if (RunDialog(dialog) != QDialog::Accepted || dialog.m_mapAddHotregion.size() != 1)
    {
        // Undo the live preview.
        node->SetBkColor(oldColor);
        node->SetHotRegionIcon(oldIcon);
        node->SetHotRegionText(oldName);
        node->update();
        return;
    }
    const QModelIndex newMap = dialog.m_mapAddHotregion.begin()->second.miIndex;
    const unsigned int newTarget = dialog.m_mapAddHotregion.begin()->first;
    const QString newName = dialog.GetHotRegionName();
    const QColor newColor = dialog.GetHotRegionColor();
    Dizid::CHandle<Dizid::CHotZone> zone = node->GetHHotRegion();
    Dizid::CHandle<Dizid::CGroup> oldGroup = m_pEmapModel->GetGroupByMapLSH(oldTarget);
    if (newTarget != oldTarget)
    {
        // The new region first: when it cannot be made, the old one stays.
        if (!m_pEmapModel->CreateHotRegion(m_miGroup, newMap, newName, int(node->pos().x()),
                                           int(node->pos().y()), newColor, dialog.GetHotRegionIcon()))
        {
            qDizid::NoticeWithEvent(tr("Modify hotregion failed."), this);
            return;
        }
        m_pEmapModel->DeleteHotRegion(m_miGroup, zone);
    }
    else
    {
        if (!StoreLook(zone, newName, newColor, dialog.GetHotRegionIcon()))
        {
            qDizid::NoticeWithEvent(tr("Modify hotregion failed."), this);
            return;
        }
    }
    g_WriteUserLog_Emap(Dizid::OpLog::ModifyHotZone, oldGroup);
    m_mapSelectedHotRegion.clear();
    m_bReloadPicture = false;
    ShowCurrentGroupMap();
    // The region stays selected while it keeps its link (a relinked one leaves nothing selected).
    SelectHotRegionOfMap(oldTarget);
}

void CElectronicMap::OnClickDeleteHotRegion()
{
    if (!MayEdit() || !HasCurrentGroup() || m_mapSelectedHotRegion.empty())
        return;
    if (!Confirm(tr("Are you sure you want to delete the hotregions?")))
        return;
    QList<Dizid::CHandle<Dizid::CHotZone>> zones;
    for (const auto& entry : m_mapSelectedHotRegion)
    {
        if (entry.first < m_iHotRegionCount)
            zones << m_lstHotRegionNode[entry.first]->GetHHotRegion();
    }
    // The current group by its index, never by its (possibly shared) name.
    for (const auto& zone : zones)
        m_pEmapModel->DeleteHotRegion(m_miGroup, zone);
    m_mapSelectedHotRegion.clear();
    m_bReloadPicture = false;
    ShowCurrentGroupMap();
}

// ---- alarms shown on the items ----

void CElectronicMap::ClearHotspotAlarm()
{
    if (m_iSelectedHotspot >= 0 && m_iSelectedHotspot < m_iHotspotCount)
        m_lstHotspotNode[m_iSelectedHotspot]->ClearAlarm();
}

void CElectronicMap::ClearHotRegionAlarm(unsigned int mapLSH)
{
    m_pStreamAlarm->ClearAlarm(m_pEmapModel->GetGroupByMapLSH(mapLSH));
    for (int i = 0; i < m_iHotRegionCount; ++i)
    {
        if (m_lstHotRegionNode[i]->GetAssociatedEMapLSH() == mapLSH)
            m_lstHotRegionNode[i]->SetAlarmedHotSpots({});
    }
}

// The hot regions stand for alarms of other maps, which this map's button does not clear.
void CElectronicMap::OnClearAllHotspotAlarm()
{
    for (int i = 0; i < m_iHotspotCount; ++i)
        m_lstHotspotNode[i]->ClearAlarm();
}

// ---- navigation ----

void CElectronicMap::GotoMap(unsigned int mapLSH)
{
    const QModelIndex mapRow = m_pEmapModel->GetMapModelIndex(mapLSH);
    if (!mapRow.isValid())
        return;
    SelectGroup(mapRow.parent());
    if (m_bEditMode)
        EnterEditMode();
    else
        EnterViewMode();
}

void CElectronicMap::OnGotoLinkMap()
{
    auto* node = qobject_cast<CHotRegionNode*>(sender());
    if (node == nullptr)
        node = SelectedHotRegion();
    if (node == nullptr)
        return;
    const unsigned int here = m_pEmapModel->GetMapLSHByIndex(m_pEmapModel->index(0, 0, m_miGroup));
    const unsigned int target = node->GetAssociatedEMapLSH();
    GotoMap(target);
    if (here != 0)
        m_uiParentMapLSH = here;
}

void CElectronicMap::OnGotoParentMap()
{
    if (m_uiParentMapLSH != 0)
        GotoMap(m_uiParentMapLSH);
}

void CElectronicMap::ClickedGroup(const QModelIndex& miCurrent)
{
    if (!miCurrent.isValid())
        return;
    const QModelIndex group = miCurrent.parent().isValid() ? miCurrent.parent() : miCurrent;
    if (group != QModelIndex(m_miGroup))
    {
        SelectGroup(group);
        m_pUi->m_pGroupsTree->setCurrentIndex(miCurrent);
        if (m_bEditMode && g_VerifyPrivilege_NoInfo(Dizid::Right::EmapConfiguration))
            EnterEditMode();
        else if (HasCurrentGroup())
            EnterViewMode();
    }
    LinkGroupToCameraItem(miCurrent);
    UpdateBottom(0);
}

// The item pressed in the tree decides what the hot spot keys act on: a camera's hot spot is
// selected as a click on it would; anything else leaves no hot spot selected.
void CElectronicMap::LinkGroupToCameraItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (index.data(qDizid::RoleItemType).toInt() == qDizid::ItemCamera)
    {
        for (int i = 0; i < m_iHotspotCount; ++i)
        {
            if (m_lstHotspotNode[i]->GetCameraRow() == index.row())
            {
                HotspotClicked(i, false);
                return;
            }
        }
    }
    for (int i = 0; i < m_iHotspotCount; ++i)
        m_lstHotspotNode[i]->SetSelected(false);
    m_mapSelectedHotspot.clear();
}

void CElectronicMap::GroupDoubleClicked(const QModelIndex& miIndex)
{
    const int kind = miIndex.data(qDizid::RoleItemType).toInt();
    if (!miIndex.parent().isValid() || !m_bEditMode)
        return;
    if (miIndex.parent() != QModelIndex(m_miGroup))
        ClickedGroup(miIndex);
    tagEmapInfo record;
    if (!m_pEmapModel->GetMapByGroup(m_miGroup, &record) || record.lockScale)
        return;
    if (kind == qDizid::ItemEmap)
    {
        on_m_pBtnModifyMap_clicked();
        return;
    }
    if (kind != qDizid::ItemCamera)
        return;
    if (!m_pEmapModel->HasHotspotByStreamIndex(miIndex))
    {
        on_m_pBtnAddCamera_clicked();
        return;
    }
    for (int i = 0; i < m_iHotspotCount; ++i)
    {
        if (m_lstHotspotNode[i]->GetCameraRow() == miIndex.row())
        {
            HotspotClicked(i, false);
            on_m_pBtnModifyCamera_clicked();
            return;
        }
    }
}

void CElectronicMap::rowsRemoved(const QModelIndex& parent, int, int)
{
    // The persistent index of the current group is cleared when its row went away.
    if (!m_miGroup.isValid())
    {
        m_mapSelectedHotspot.clear();
        m_mapSelectedHotRegion.clear();
    }
    m_bReloadPicture = !m_miGroup.isValid();
    // The shown group went away: the first group takes its place (the add-map page only when
    // there is no group left).
    const QModelIndex first = m_pEmapModel->index(0, 0);
    if (!parent.isValid() && !m_miGroup.isValid() && first.isValid())
    {
        m_pUi->m_pGroupsTree->setCurrentIndex(first);
        ClickedGroup(first);
        return;
    }
    ShowCurrentGroupMap();
}

void CElectronicMap::on_m_pBtnShrink_clicked()
{
    m_bGroupTreeHidden = !m_bGroupTreeHidden;
    m_pUi->m_pFrameGroupTree->setVisible(!m_bGroupTreeHidden);
    // The handle's arrow points the way the next click moves the panel edge.
    m_pUi->m_pBtnShrink->setStyleSheet(
        m_bGroupTreeHidden
            ? QStringLiteral("border-image: url(:/images/public/separate/SepShow.png); border:none;")
            : QStringLiteral("border-image: url(:/images/public/separate/SepHide.png); border:none;"));
}

// ---- group tree menu ----

void CElectronicMap::GetGroupExpandState(bool& allExpanded, bool& noneExpanded) const
{
    allExpanded = true;
    noneExpanded = true;
    for (int row = 0; row < m_pEmapModel->rowCount(); ++row)
    {
        if (m_pUi->m_pGroupsTree->isExpanded(m_pEmapModel->index(row, 0)))
            noneExpanded = false;
        else
            allExpanded = false;
    }
}

void CElectronicMap::SetAllExpand(bool expand)
{
    for (int row = 0; row < m_pEmapModel->rowCount(); ++row)
        m_pUi->m_pGroupsTree->setExpanded(m_pEmapModel->index(row, 0), expand);
}

bool CElectronicMap::PrepareGroupMenu(const QModelIndex& miItem)
{
    if (!miItem.isValid() || miItem.parent().isValid())
        return false;
    if (m_pGroupMenu == nullptr)
    {
        m_pGroupMenu = new QMenu(this);
        m_pActAllExpand = m_pGroupMenu->addAction(tr("All Expand"), this, &CElectronicMap::OnMenuTriggered);
        m_pActAllShrink = m_pGroupMenu->addAction(tr("All Shrink"), this, &CElectronicMap::OnMenuTriggered);
    }
    bool all = false, none = false;
    GetGroupExpandState(all, none);
    const QIcon ticked(QStringLiteral(":/images/public/CheckBox/checkbox.png"));
    const QIcon empty(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    m_pActAllExpand->setIcon(all ? ticked : empty);
    m_pActAllShrink->setIcon(!all && none ? ticked : empty);
    return true;
}

void CElectronicMap::ItemRightClicked(const QModelIndex& miItem)
{
    if (PrepareGroupMenu(miItem))
        m_pGroupMenu->exec(QCursor::pos());
}

void CElectronicMap::OnMenuTriggered()
{
    if (sender() == m_pActAllExpand)
        SetAllExpand(true);
    else if (sender() == m_pActAllShrink)
        SetAllExpand(false);
}

// ---- search ----

bool CElectronicMap::CheckSearchString(const QString& strSearchName, const QString& strHotspotName)
{
    const QStringList parts = strSearchName.split(QLatin1Char(' '));
    for (const QString& part : parts)
    {
        if (strHotspotName.indexOf(part) < 0)
            return false;
    }
    return true;
}

void CElectronicMap::OnClickSearch()
{
    const QString text = m_pUi->m_pSearchLineEdit->GetCurrentFilterText();
    if (text.isEmpty())
    {
        m_pUi->m_pSearchLineEdit->SetFocusToLineEdit();
        return;
    }
    QTreeView* tree = m_pUi->m_pGroupsTree;
    const QModelIndex first = m_pEmapModel->index(0, 0);
    QModelIndex start = tree->currentIndex().isValid() ? tree->currentIndex() : first;
    // One full pass over the rows the tree shows, even when the start row is hidden in a
    // collapsed group and the walk never meets it again.
    int shown = 0;
    for (QModelIndex row = first; row.isValid(); row = tree->indexBelow(row))
        ++shown;
    QModelIndex row = start;
    for (int step = 0; step <= shown; ++step)
    {
        row = tree->indexBelow(row);
        if (!row.isValid())
            row = first;
        if (row.data(qDizid::RoleItemType).toInt() == qDizid::ItemCamera &&
            m_pEmapModel->HasHotspotByStreamIndex(row))
        {
            const QString name = m_pEmapModel->GetHotspotNameByIndex(row);
            if (CheckSearchString(text, name))
            {
                tree->setCurrentIndex(row);
                ClickedGroup(row);
                for (int i = 0; i < m_iHotspotCount; ++i)
                {
                    if (m_lstHotspotNode[i]->GetCameraText() == name)
                        HotspotClicked(i, false);
                }
                return;
            }
        }
        if (row == start)
            break;
    }
    if (HasCurrentGroup())
        ClickedGroup(m_miGroup);
    m_pUi->m_pSearchLineEdit->SetFocusToLineEdit();
}

void CElectronicMap::keyPressEvent(QKeyEvent* event)
{
    if (m_pUi->m_pSearchLineEdit->LineEditHasFocus() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
    {
        OnClickSearch();
        return;
    }
    CBaseFrame::keyPressEvent(event);
}

// ---- events ----

bool CElectronicMap::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pUi->m_pFrameMap && event->type() == QEvent::Resize)
    {
        PlaceOverlays();
        ResizeMap();
    }
    else if (watched == m_pUi->m_pViewMap->viewport() && event->type() == QEvent::Wheel)
    {
        ZoomEMap(static_cast<QWheelEvent*>(event)->angleDelta().y() >= 120);
        return true;
    }
    else if (watched == m_pScene && event->type() == QEvent::GraphicsSceneMouseDoubleClick && m_bEditMode)
    {
        return MapPictureDoubleClicked(*static_cast<QGraphicsSceneMouseEvent*>(event));
    }
    return CBaseFrame::eventFilter(watched, event);
}

// In edit mode a double click on the picture itself opens the map dialog; one on a hot spot or
// hot region goes on to that item.
bool CElectronicMap::MapPictureDoubleClicked(const QGraphicsSceneMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || event.modifiers() == Qt::ControlModifier)
        return true;
    if (m_pScene->itemAt(event.scenePos(), QTransform()) != m_pMapNode)
        return false;
    m_pUi->m_pGroupsTree->setCurrentIndex(m_miGroup);
    ClickedGroup(m_miGroup);
    on_m_pBtnModifyMap_clicked();
    return true;
}

bool CElectronicMap::IsClose()
{
    m_pPreviewMgr->CloseAllWnd();
    return true;
}

void CElectronicMap::OnClose()
{
    m_pPreviewMgr->CloseAllWnd();
}

void CElectronicMap::OnUpdateBeforeSwitchUser()
{
    m_pPreviewMgr->CloseAllWnd();
}

void CElectronicMap::ShowSnapshotWndInfo(QString path)
{
    CBusinessInterfaceMgr::Instance()->ShowSnapshotAtScreenRightBottom(path, this);
}

void CElectronicMap::hideEvent(QHideEvent* event)
{
    m_pPreviewMgr->HideAllWnd();
    CBaseFrame::hideEvent(event);
}

void CElectronicMap::showEvent(QShowEvent* event)
{
    CBaseFrame::showEvent(event);
    m_pPreviewMgr->ShowAllPlayingWnd();
    if (!m_bFirstShow)
        return;
    m_bFirstShow = false;
    if (m_pEmapModel != nullptr && m_pEmapModel->rowCount() > 0 && !HasCurrentGroup())
    {
        SelectGroup(m_pEmapModel->index(0, 0));
        if (m_pUi->m_pStackedWidget->currentWidget() == m_pUi->m_pPageMap)
            EnterViewMode();
    }
}

// ---- live preview of the modify dialogs ----

CCameraNode* CElectronicMap::PreviewedHotspot() const
{
    return m_iSelectedHotspot >= 0 && m_iSelectedHotspot < m_iHotspotCount
               ? m_lstHotspotNode[m_iSelectedHotspot]
               : nullptr;
}

CHotRegionNode* CElectronicMap::PreviewedHotRegion() const
{
    return m_iSelectedHotRegion >= 0 && m_iSelectedHotRegion < m_iHotRegionCount
               ? m_lstHotRegionNode[m_iSelectedHotRegion]
               : nullptr;
}

QPoint CElectronicMap::GetShowPos(int width, int height, bool bHotspot) const
{
    QPointF corner;
    int itemWidth = 0;
    int itemHeight = 0;
    if (bHotspot && PreviewedHotspot() != nullptr)
        PreviewedHotspot()->GetHotspotRect(corner, itemWidth, itemHeight);
    else if (!bHotspot && PreviewedHotRegion() != nullptr)
        PreviewedHotRegion()->GetHotRegionRect(corner, itemWidth, itemHeight);
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect area = shown != nullptr ? shown->geometry() : QRect();
    double x = corner.x();
    double y = corner.y();
    if (area.width() - width < corner.x())
        x = corner.x() - itemWidth - width;
    if (area.height() - height < corner.y())
        y = corner.y() + itemHeight - height;
    return QPoint(int(x), int(y));
}

namespace
{
// Changes the item being modified, if any, and repaints it.
template <typename Node, typename Change>
void Preview(Node* node, Change change)
{
    if (node == nullptr)
        return;
    change(*node);
    node->update();
}
} // namespace

void CElectronicMap::OnHotspotNameChange(const QString& strHotspotName)
{
    Preview(PreviewedHotspot(), [&](CCameraNode& node) { node.SetCameraText(strHotspotName); });
}

void CElectronicMap::OnHotspotColorChange(QColor HotspotColor)
{
    Preview(PreviewedHotspot(), [&](CCameraNode& node) { node.SetBkColor(HotspotColor); });
}

void CElectronicMap::OnHotspotIconChange(int iIconIndex)
{
    Preview(PreviewedHotspot(), [&](CCameraNode& node) { node.SetHotspotIcon(iIconIndex); });
}

void CElectronicMap::OnHotRegionNameChange(const QString& strHotRegiontName)
{
    Preview(PreviewedHotRegion(), [&](CHotRegionNode& node) { node.SetHotRegionText(strHotRegiontName); });
}

void CElectronicMap::OnHotRegionColorChange(QColor HotRegionColor)
{
    Preview(PreviewedHotRegion(), [&](CHotRegionNode& node) { node.SetBkColor(HotRegionColor); });
}

void CElectronicMap::OnHotRegionIconChange(int iIconIndex)
{
    Preview(PreviewedHotRegion(), [&](CHotRegionNode& node) { node.SetHotRegionIcon(iIconIndex); });
}
