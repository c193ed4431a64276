#include "ui/ElectronicMap/ElectronicMap.h"

#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/BusinessRelated/PrivilegeChecks.h"
#include "ui/ElectronicMap/CameraNode.h"
#include "ui/ElectronicMap/EMapAddMap.h"
#include "ui/ElectronicMap/EMapAlarm.h"
#include "ui/ElectronicMap/EMapPreviewMgr.h"
#include "ui/ElectronicMap/EMapStreamAlarm.h"
#include "ui/ElectronicMap/HotRegionNode.h"
#include "ui/ElectronicMap/MapNode.h"
#include "ui/ElectronicMap/MapRect.h"
#include "ui/models/ItemRoles.h"
#include "ui/models/ModelManager.h"
#include "ui/models/lists/EMapGroupView.h"
#include "ui/models/lists/EmapModel.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/edit/LocationViewWidget.h"
#include "ui/widgets/views/edit/SearchLineEdit.h"
#include "ui_ElectronicMapForm.h"

#include <QDebug>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QWheelEvent>

namespace
{
constexpr double kMinScale = 0.2;
constexpr double kMaxScale = 2.0;
constexpr int kPanStep = 10;
const QColor kHotspotGreen(146, 189, 86, 255);

const char* const kNormalLook = "QToolButton{border-image: url(:/images/eMap/Button.png); color:white;} "
                                "QToolButton:disabled{border-image: url(:/images/eMap/ButtonDisabled.png); "
                                "color:gray;}";
const char* const kSelectedLook =
    "QToolButton{border-image: url(:/images/eMap/ButtonSelected.png); color:white;} "
    "QToolButton:disabled{border-image: url(:/images/eMap/ButtonDisabled.png); "
    "color:gray;}";

// The slider value 10..100 to its zoom ratio in steps of 0.2.
double RatioOfSlider(int value)
{
    return (value / 10) * 0.2;
}

QColor OpaqueColor(unsigned int rgb)
{
    return QColor::fromRgb(QRgb(rgb | 0xFF000000u));
}

// What stands in for a map picture that cannot be read: a grey sheet that says so.
QPixmap BrokenPicturePlaceholder(const QString& path)
{
    QPixmap sheet(800, 600);
    sheet.fill(QColor(120, 120, 120));
    QPainter painter(&sheet);
    painter.setPen(QPen(QColor(230, 230, 230), 3, Qt::DashLine));
    painter.drawRect(sheet.rect().adjusted(20, 20, -20, -20));
    QFont font;
    font.setPointSize(16);
    painter.setFont(font);
    painter.drawText(sheet.rect().adjusted(40, 40, -40, -40), Qt::AlignCenter | Qt::TextWordWrap,
                     QObject::tr("The map picture cannot be read:") + QStringLiteral("\n") + path);
    return sheet;
}
} // namespace

CElectronicMap::CElectronicMap(QWidget* parent, EmapModel* model)
    : CBaseFrame(parent), m_pUi(std::make_unique<DizidUiForMac::Ui_CElectronicMapClass>())
{
    m_pUi->setupUi(this);
    m_pUi->m_pFrameAlarm->setParent(m_pUi->m_pFrameMapBottom);
    m_pUi->m_pFrameAlarm->move(m_pUi->m_pFrameMapBottom->width() / 2 - m_pUi->m_pFrameAlarm->width() / 2, 0);
    m_pEmapModel =
        model != nullptr
            ? model
            : Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<EmapModel>(CModelManager::EmapModelId);
    m_pUi->m_pGroupsTree->setModel(m_pEmapModel);
    m_pScene = new QGraphicsScene(m_pUi->m_pViewMap);
    m_pUi->m_pViewMap->setScene(m_pScene);
    m_pNavScene = new QGraphicsScene(m_pUi->m_pViewNavigationMap);
    m_pUi->m_pViewNavigationMap->setScene(m_pNavScene);
    m_pEMapAlarm = new CEMapAlarm;
    m_pStreamAlarm = new CEMapStreamAlarm;
    connect(m_pEMapAlarm, &CEMapAlarm::SendAlarmSignal, m_pStreamAlarm, &CEMapStreamAlarm::ProcessAlarm);
    connect(m_pEMapAlarm, &CEMapAlarm::SendCleanAlarmSignal, m_pStreamAlarm,
            &CEMapStreamAlarm::OnCleanHotspotAlarm);
    m_pEMapAlarm->Register();
    m_pPreviewMgr = new CEMapPreviewMgr(this);
    m_pPreviewMgr->SetEMapWnd(this);
    Init();
    for (QObject* watched :
         {static_cast<QObject*>(m_pUi->m_pFrameMap), static_cast<QObject*>(m_pUi->m_pViewMap),
          static_cast<QObject*>(m_pUi->m_pViewMap->viewport()), static_cast<QObject*>(m_pScene)})
        watched->installEventFilter(this);
    m_pUi->m_pSliderMapSize->setRange(10, 100);
    m_iSliderRange = m_pUi->m_pSliderMapSize->maximum() - m_pUi->m_pSliderMapSize->minimum();
    m_sizeNavView = m_pUi->m_pViewNavigationMap->minimumSize();
    m_pUi->m_pLabelWarnInfo->move(m_pUi->m_pBtnAddMap->pos());
    m_pUi->m_pSearchLineEdit->SetMaxLineEditLength(64, this);
    m_pUi->m_pSearchLineEdit->SetTooltipToLineEdit(tr("Use multiple keywords separated by spaces."));
    m_pUi->m_pSearchLineEdit->SetPlaceholderText(tr("Search hotspot..."));
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pGroupsTree);
    ConnectWidgets();
}

CElectronicMap::~CElectronicMap()
{
    delete m_pStreamAlarm;
    m_pStreamAlarm = nullptr;
    delete m_pEMapAlarm;
    m_pEMapAlarm = nullptr;
}

void CElectronicMap::Init()
{
    m_pMapNode = new CEMapNode(QPixmap());
    m_pScene->addItem(m_pMapNode);
    m_pNavMapNode = new CEMapNode(QPixmap());
    m_pNavMapNode->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_pNavMapNode->setAcceptDrops(false);
    m_pNavScene->addItem(m_pNavMapNode);
    const QSize nav = m_pUi->m_pViewNavigationMap->size();
    m_pNavScene->setSceneRect(2, 2, nav.width() - 4, nav.height() - 4);
    m_pNavRect = new CEMapRect(m_pNavMapNode);
    m_pNavRect->SetSlotObject(this);
    for (QGraphicsView* view : {m_pUi->m_pViewMap, m_pUi->m_pViewNavigationMap})
    {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    m_pUi->m_pViewMap->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pUi->m_pViewNavigationMap->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScene->setSceneRect(0, 0, 1, 1);
    setStyleSheet(
        QStringLiteral("QFrame#DizidUiForMac__CElectronicMapClass{background-color: rgb(204, 204, 204);}"));
    m_pUi->m_pGroupsTree->setStyleSheet(QStringLiteral("QFrame{border:none;}"));
}

void CElectronicMap::ConnectWidgets()
{
    for (CPushButton* pad :
         {m_pUi->m_pBtnMapLeft, m_pUi->m_pBtnMapRight, m_pUi->m_pBtnMapUp, m_pUi->m_pBtnMapDown})
        connect(pad, &QPushButton::clicked, this, &CElectronicMap::ControlMap);
    connect(m_pUi->m_pBtnClearAlarm, &QToolButton::clicked, this, &CElectronicMap::OnClearAllHotspotAlarm);
    connect(m_pUi->m_pBtnMapEnlarge, &QPushButton::clicked, this, &CElectronicMap::ClickResizeMapBtn);
    connect(m_pUi->m_pBtnMapReduce, &QPushButton::clicked, this, &CElectronicMap::ClickResizeMapBtn);
    connect(m_pUi->m_pSliderMapSize, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);
    connect(m_pUi->m_pBtnHideShow, &QToolButton::clicked, this, &CElectronicMap::ShowOrHideOperate);
    connect(m_pMapNode, &CEMapNode::PosChanged, this, &CElectronicMap::MapPosChanged);
    connect(m_pMapNode, &CEMapNode::WriteMapPosToDB, this, &CElectronicMap::WriteMapPosToDB);
    connect(m_pMapNode, &CEMapNode::DropSig, this, &CElectronicMap::DropHotspot);
    connect(m_pUi->m_pBtnAddHotRegion, &QToolButton::clicked, this, &CElectronicMap::OnClickAddHotRegion);
    connect(m_pUi->m_pBtnModifyRegion, &QToolButton::clicked, this, &CElectronicMap::OnClickModHotRegion);
    connect(m_pUi->m_pBtnRemoveRegion, &QToolButton::clicked, this, &CElectronicMap::OnClickDeleteHotRegion);
    connect(m_pUi->m_BtnParentMap, &QToolButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    connect(m_pUi->m_BtnParentViewMap, &QToolButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    connect(m_pUi->m_pGroupsTree, &CEMapGroupView::PressedSig, this, &CElectronicMap::ClickedGroup);
    connect(m_pUi->m_pGroupsTree, &CEMapGroupView::ItemRightClicked, this, &CElectronicMap::ItemRightClicked);
    connect(m_pUi->m_pGroupsTree, &QTreeView::doubleClicked, this, &CElectronicMap::GroupDoubleClicked);
    connect(m_pUi->m_pSearchLineEdit, &CSearchLineEdit::SignalSearch, this, &CElectronicMap::OnClickSearch);
    connect(m_pUi->m_pSearchLineEdit, &CSearchLineEdit::SignalFilterChanged, this,
            &CElectronicMap::OnClickSearch);
    connect(m_pUi->m_pLocationViewWidget, &CLocationViewWidget::SignalSearchFinished, this,
            &CElectronicMap::OnCameraSearch);
    if (m_pEmapModel != nullptr)
        connect(m_pEmapModel, &QAbstractItemModel::rowsRemoved, this, &CElectronicMap::rowsRemoved);
}

// ---- user and mode ----

void CElectronicMap::OnUpdate()
{
    if (g_VerifyPrivilege_NoInfo(Dizid::Right::EmapConfiguration) || !HasCurrentGroup())
        return;
    EnterViewMode();
}

bool CElectronicMap::CheckUserPrivilege()
{
    return g_VerifyPrivilege(Dizid::Right::EmapConfiguration, this);
}

bool CElectronicMap::MayEdit()
{
    return CheckUserPrivilege();
}

bool CElectronicMap::HasCurrentGroup() const
{
    return m_miGroup.isValid() && m_miGroup.model() == m_pEmapModel;
}

void CElectronicMap::on_m_pBtnViewMap_clicked()
{
    if (HasCurrentGroup())
        EnterViewMode();
}

void CElectronicMap::EnterViewMode()
{
    m_bEditMode = false;
    SetMapEditable(false);
    m_pEmapModel->SetIsLockScale(m_miGroup, true);
    UpdateBottom(0);
    m_pUi->m_BtnParentMap->hide();
}

void CElectronicMap::on_m_pBtnEditEMap_clicked()
{
    if (!MayEdit() || !HasCurrentGroup())
        return;
    EnterEditMode();
}

void CElectronicMap::EnterEditMode()
{
    m_bEditMode = true;
    SetMapEditable(true);
    m_pEmapModel->SetIsLockScale(m_miGroup, false);
    UpdateBottom(0);
    if (!m_mapSelectedHotRegion.empty())
        UpdateBottom(1);
    SetGotoParentBtn();
}

void CElectronicMap::SetMapEditable(bool editable)
{
    for (CCameraNode* node : m_lstHotspotNode)
        node->SetEditable(editable);
    for (CHotRegionNode* node : m_lstHotRegionNode)
        node->SetEditable(editable);
    // Panning stays possible in view mode; only the items are fixed there.
    m_pMapNode->setAcceptDrops(editable);
}

// ---- bottom bar ----

void CElectronicMap::SetBottomAllBtnsDisabled(bool disabled)
{
    for (QObject* child : m_pUi->m_pFrameMapEditBtns->children())
    {
        if (child->metaObject() == &QToolButton::staticMetaObject)
            static_cast<QToolButton*>(child)->setDisabled(disabled);
    }
}

void CElectronicMap::ApplyLookOfMode()
{
    m_pUi->m_pBtnViewMap->setEnabled(true);
    m_pUi->m_pBtnEditEMap->setEnabled(true);
    m_pUi->m_pBtnAddCamera->setEnabled(true);
    m_pUi->m_pBtnViewMap->setStyleSheet(QString::fromLatin1(m_bEditMode ? kNormalLook : kSelectedLook));
    m_pUi->m_pBtnEditEMap->setStyleSheet(QString::fromLatin1(m_bEditMode ? kSelectedLook : kNormalLook));
    m_pUi->m_pFrameMapEditBtns->setEnabled(m_bEditMode);
    m_pUi->m_pFrameMapEditBtns->setVisible(m_bEditMode);
    m_pUi->m_pFrameAlarm->setVisible(!m_bEditMode);
}

void CElectronicMap::SetBottomState(State state)
{
    const auto disable = [](std::initializer_list<QToolButton*> buttons, bool off)
    {
        for (QToolButton* button : buttons)
            button->setDisabled(off);
    };
    switch (state)
    {
    case StateNone:
    case StateMissingFile:
        SetBottomAllBtnsDisabled(true);
        if (state == StateMissingFile)
        {
            m_pUi->m_pFrameMapEditBtns->setEnabled(true);
            disable({m_pUi->m_pBtnModifyMap, m_pUi->m_pBtnRemoveMap}, false);
        }
        m_pUi->m_pBtnViewMap->setEnabled(false);
        m_pUi->m_pBtnEditEMap->setEnabled(false);
        m_pUi->m_pFrameMapEditBtns->show();
        m_pUi->m_pFrameAlarm->hide();
        return;
    case StateGroupOrMap:
    case StateCamera:
        SetBottomAllBtnsDisabled(false);
        disable({m_pUi->m_pRemoveHotspot, m_pUi->m_pBtnModifyCamera, m_pUi->m_pBtnModifyRegion,
                 m_pUi->m_pBtnRemoveRegion},
                true);
        break;
    case StateCameraOnMap:
        SetBottomAllBtnsDisabled(false);
        disable({m_pUi->m_pBtnRemoveRegion, m_pUi->m_pBtnModifyRegion}, true);
        break;
    case StateManyHotspots:
        SetBottomAllBtnsDisabled(false);
        disable({m_pUi->m_pBtnModifyCamera, m_pUi->m_pBtnRemoveRegion, m_pUi->m_pBtnModifyRegion}, true);
        break;
    case StateOneHotRegion:
        disable({m_pUi->m_pBtnModifyCamera, m_pUi->m_pRemoveHotspot}, true);
        disable({m_pUi->m_pBtnAddHotRegion, m_pUi->m_pBtnRemoveRegion, m_pUi->m_pBtnModifyRegion}, false);
        break;
    case StateManyHotRegions:
        disable({m_pUi->m_pBtnModifyRegion, m_pUi->m_pBtnModifyCamera, m_pUi->m_pRemoveHotspot}, true);
        disable({m_pUi->m_pBtnAddHotRegion, m_pUi->m_pBtnRemoveRegion}, false);
        break;
    }
    ApplyLookOfMode();
}

void CElectronicMap::UpdateBottom(int type)
{
    if (m_pUi->m_pStackedWidget->currentWidget() == m_pUi->m_pPageAddMap)
    {
        if (!m_pUi->m_pLabelWarnInfo->isHidden())
            SetBottomState(StateMissingFile);
        else
            SetBottomState(StateNone);
        return;
    }
    const QModelIndex current = m_pUi->m_pGroupsTree->currentIndex();
    if (!current.isValid())
    {
        qDebug("qc---There may be a Error: No Selected QModelIndex.%s,%d", __FILE__, __LINE__);
        return;
    }
    const int kind = current.data(qDizid::RoleItemType).toInt();
    if (kind == qDizid::ItemGroup || kind == qDizid::ItemEmap)
    {
        SetBottomState(StateGroupOrMap);
    }
    else if (kind == qDizid::ItemCamera)
    {
        SetBottomState(StateCamera);
        for (int i = 0; i < m_iHotspotCount; ++i)
        {
            if (m_lstHotspotNode[i]->GetCameraRow() == current.row())
            {
                SetBottomState(StateCameraOnMap);
                break;
            }
        }
        if (m_mapSelectedHotspot.size() > 1)
            SetBottomState(StateManyHotspots);
    }
    if (type == 2)
        SetBottomState(StateManyHotRegions);
    else if (type == 1)
        SetBottomState(StateOneHotRegion);
}

void CElectronicMap::SetGotoParentBtn()
{
    const QModelIndex first = HasCurrentGroup() ? m_pEmapModel->index(0, 0, m_miGroup) : QModelIndex();
    bool found = false;
    if (first.isValid() && first.data(qDizid::RoleItemType).toInt() == qDizid::ItemEmap)
    {
        unsigned int parentMap = 0;
        found = m_pEmapModel->HasHotRegion(m_miGroup, first, parentMap);
        if (found)
            m_uiParentMapLSH = parentMap;
    }
    m_pUi->m_BtnParentMap->setEnabled(found);
    m_pUi->m_BtnParentViewMap->setEnabled(found);
}

QModelIndex CElectronicMap::GetGroupIndex() const
{
    const QModelIndex current = m_pUi->m_pGroupsTree->currentIndex();
    if (!current.isValid())
        return {};
    return current.parent().isValid() ? current.parent() : current;
}

// ---- map loading ----

void CElectronicMap::SelectGroup(const QModelIndex& group)
{
    if (!group.isValid() || group.parent().isValid())
        return;
    const bool changed = group != m_miGroup;
    m_miGroup = group;
    m_pUi->m_pGroupsTree->setCurrentIndex(group);
    if (changed)
    {
        m_mapSelectedHotspot.clear();
        m_mapSelectedHotRegion.clear();
        m_bReloadPicture = true;
    }
    ShowCurrentGroupMap();
}

void CElectronicMap::ShowCurrentGroupMap()
{
    if (!HasCurrentGroup())
    {
        m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPageAddMap);
        m_pUi->m_pBtnAddMap->hide();
        m_pUi->m_pLabelWarnInfo->hide();
        UpdateBottom(0);
        SetGotoParentBtn();
        return;
    }
    tagEmapInfo record;
    QList<tagHotSpotInfo> hotSpots;
    QList<tagHotRegionInfo> hotRegions;
    const bool hasMap = m_pEmapModel->GetMapByGroup(m_miGroup, &record, hotSpots);
    const bool hasRegions = m_pEmapModel->GetHotRegionByGroup(m_miGroup, hotRegions);
    if (!hasMap || !hasRegions)
    {
        m_pUi->m_pLabelWarnInfo->hide();
        m_pUi->m_pBtnAddMap->show();
        m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPageAddMap);
        UpdateBottom(0);
        SetGotoParentBtn();
        return;
    }
    const QString path = qDizid::ConvertToUnicode(record.path, false);
    if (!QFileInfo::exists(path))
    {
        m_pUi->m_pLabelWarnInfo->show();
        m_pUi->m_pBtnAddMap->hide();
        m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPageAddMap);
        UpdateBottom(0);
        return;
    }
    m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPageMap);
    for (CCameraNode* node : m_lstHotspotNode)
        node->m_bAllowSavePos = false;
    for (CHotRegionNode* node : m_lstHotRegionNode)
        node->m_bAllowSavePos = false;
    if (m_bReloadPicture)
    {
        m_pMapNode->m_bAllowSavePos = false;
        LoadMapPicture(&record);
        m_pMapNode->m_bAllowSavePos = true;
    }
    LoadMapHotSpots(hotSpots);
    for (CCameraNode* node : m_lstHotspotNode)
        node->m_bAllowSavePos = true;
    LoadMapHotRegions(hotRegions);
    for (CHotRegionNode* node : m_lstHotRegionNode)
        node->m_bAllowSavePos = true;
    SetMapEditable(m_bEditMode);
    UpdateBottom(0);
    SetGotoParentBtn();
}

QPixmap CElectronicMap::ReadMapPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    m_bPictureBroken = image.isNull();
    if (!m_bPictureBroken)
        return QPixmap::fromImage(image);
    qDizid::NoticeWithEvent(tr("The map picture \"%1\" cannot be read: %2").arg(path, reader.errorString()),
                            this);
    return BrokenPicturePlaceholder(path);
}

int CElectronicMap::LoadMapPicture(tagEmapInfo* record)
{
    if (record == nullptr)
        return -1;
    m_strMapPath = qDizid::ConvertToUnicode(record->path, false);
    QPixmapCache::clear();
    const QPixmap picture = ReadMapPicture(m_strMapPath);
    m_iMapWidth = picture.width();
    m_iMapHeight = picture.height();
    m_pMapNode->SetMapOriginalSize(m_iMapWidth, m_iMapHeight);
    m_pMapNode->setPixmap(picture);

    const QRectF navRect = m_pNavScene->sceneRect();
    m_pNavMapNode->setPixmap(picture.scaled(int(navRect.width()), int(navRect.height()),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_pNavMapNode->SetMapOriginalSize(m_pUi->m_pViewNavigationMap->width(),
                                      m_pUi->m_pViewNavigationMap->height());

    // The stored ratio is shown as stored (at least 0.2); loading never rewrites it.
    m_dScale = qMax(kMinScale, record->scale);
    QSlider* slider = m_pUi->m_pSliderMapSize;
    disconnect(slider, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);
    slider->setValue(
        int(slider->minimum() + m_iSliderRange * ((qMin(m_dScale, kMaxScale) - kMinScale) / 1.8)));
    ResizeMap();
    connect(slider, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);

    SetMapItemPos(false, record->viewX, record->viewY);
    MapPosChanged(m_pMapNode->pos().x(), m_pMapNode->pos().y());
    return 0;
}

bool CElectronicMap::LoadMapHotSpots(QList<tagHotSpotInfo>& records)
{
    for (CCameraNode* node : m_lstHotspotNode)
        node->Clear();
    if (!m_lstHotspotNode.isEmpty())
        m_iSelectedHotspot = -1;
    m_iHotspotCount = 0;
    m_pStreamAlarm->ClearNotifyList();
    for (int i = 0; i < records.size(); ++i)
    {
        CCameraNode* node = HotspotNode(i);
        const tagHotSpotInfo& record = records[i];
        node->SetCameraText(qDizid::ConvertToUnicode(record.name, false));
        node->setPos(record.x, record.y);
        node->SetHotspotListNO(i);
        node->SetCameraRow(record.row);
        node->SetHStream(record.stream);
        node->SetHHotspot(record.hotSpot);
        node->SetBkColor(OpaqueColor(record.color));
        node->SetHotspotIcon(record.picIndex);
        node->SetSelected(m_mapSelectedHotspot.count(i) != 0);
        node->setVisible(true);
        m_pStreamAlarm->InsertToNotifyList(node);
        node->SetAlarmCenterPtr(m_pStreamAlarm);
        ++m_iHotspotCount;
    }
    return true;
}

CCameraNode* CElectronicMap::HotspotNode(int index)
{
    while (m_lstHotspotNode.size() <= index)
    {
        auto* node = new CCameraNode(m_pUi->m_pViewMap, m_pMapNode);
        node->SetSlotObject(this);
        connect(node, &CCameraNode::SingleClicked, this, &CElectronicMap::HotspotClicked);
        connect(node, &CCameraNode::SignalDBClicked, this, &CElectronicMap::on_m_pBtnModifyCamera_clicked);
        connect(node, &CCameraNode::WriteCameraPosToDB, this, &CElectronicMap::WriteHotspotPosToDB);
        connect(node, &CCameraNode::ShowVideoSignal, m_pPreviewMgr, &CEMapPreviewMgr::StartToPreview);
        connect(m_pMapNode, &CEMapNode::SizeChanged, node, &CMarkerNode::ParentItemSizeChanged);
        m_lstHotspotNode.append(node);
    }
    return m_lstHotspotNode[index];
}

bool CElectronicMap::LoadMapHotRegions(QList<tagHotRegionInfo>& records)
{
    for (CHotRegionNode* node : m_lstHotRegionNode)
        node->Clear();
    if (!m_lstHotRegionNode.isEmpty())
        m_iSelectedHotRegion = -1;
    m_iHotRegionCount = 0;
    m_pStreamAlarm->ClearHotRegionList();
    for (int i = 0; i < records.size(); ++i)
    {
        CHotRegionNode* node = HotRegionNode(i);
        const tagHotRegionInfo& record = records[i];
        node->SetHotRegionText(qDizid::ConvertToUnicode(record.name, false));
        node->setPos(record.x, record.y);
        node->SetHotRegionListNO(i);
        node->SetHHotRegion(record.hotZone);
        node->SetBkColor(OpaqueColor(record.color));
        node->SetHotRegionIcon(record.picIndex);
        node->setVisible(true);
        m_pStreamAlarm->InsertHotRegionToList(node);
        node->SetAlarmCenterHotRegion(m_pStreamAlarm);
        ++m_iHotRegionCount;
    }
    return true;
}

CHotRegionNode* CElectronicMap::HotRegionNode(int index)
{
    while (m_lstHotRegionNode.size() <= index)
    {
        auto* node = new CHotRegionNode(m_pUi->m_pViewMap, m_pMapNode);
        node->SetSlotObject(this);
        connect(node, &CHotRegionNode::SingleClickHotRegion, this, &CElectronicMap::HotRegionClicked);
        connect(node, &CHotRegionNode::SignalDBClicked, this, &CElectronicMap::OnClickModHotRegion);
        connect(node, &CHotRegionNode::WriteHotRegionPosToDB, this, &CElectronicMap::WriteHotRegionPosToDB);
        connect(node, &CHotRegionNode::SingleGotoLinkMap, this, &CElectronicMap::OnGotoLinkMap);
        connect(m_pMapNode, &CEMapNode::SizeChanged, node, &CMarkerNode::ParentItemSizeChanged);
        m_lstHotRegionNode.append(node);
    }
    return m_lstHotRegionNode[index];
}

// ---- geometry ----

void CElectronicMap::MapSizeChanged(int iValue)
{
    m_dScale = RatioOfSlider(iValue);
    ResizeMap();
    if (HasCurrentGroup())
        m_pEmapModel->SetZoomRatio(m_miGroup, m_dScale);
}

void CElectronicMap::ResizeMap()
{
    m_pMapNode->SetZoomRatio(m_dScale);
    const QSize view = m_pUi->m_pViewMap->size();
    const double sw = m_iMapWidth * m_dScale, sh = m_iMapHeight * m_dScale;
    int minX, maxX, minY, maxY;
    double rectW, rectH;
    if (sw > view.width())
    {
        minX = int(view.width() - sw);
        maxX = 0;
        rectW = (view.width() * m_sizeNavView.width()) / sw;
    }
    else
    {
        minX = maxX = int((view.width() - sw) * 0.5);
        rectW = m_sizeNavView.width();
    }
    if (sh > view.height())
    {
        minY = int(view.height() - sh);
        maxY = 0;
        rectH = (view.height() * m_sizeNavView.height()) / sh;
    }
    else
    {
        minY = maxY = int((view.height() - sh) * 0.5);
        rectH = m_sizeNavView.height();
    }
    m_pMapNode->SetMoveRange(minX, minY, maxX, maxY);
    m_bMapPans = sw > view.width() || sh > view.height();
    ShowOverview();
    m_pNavRect->SetNewRect(0, 0, rectW, rectH);
    m_pScene->setSceneRect(0, 0, view.width(), view.height());
    SetMapItemPosByProportion(true, m_dXProportion, m_dYProportion);
    m_pUi->m_pViewMap->viewport()->repaint();
}

void CElectronicMap::SetMapItemPosByProportion(bool notify, double px, double py)
{
    m_dXProportion = px;
    m_dYProportion = py;
    const QSize view = m_pUi->m_pViewMap->size();
    const double sw = m_iMapWidth * m_dScale, sh = m_iMapHeight * m_dScale;
    const double x = view.width() >= sw ? (view.width() - sw) * 0.5 : -(sw * px);
    const double y = view.height() >= sh ? (view.height() - sh) * 0.5 : -(sh * py);
    m_pMapNode->SetNewPos(notify, x, y);
    m_pUi->m_pViewNavigationMap->update();
}

void CElectronicMap::SetMapItemPos(bool notify, double x, double y)
{
    const QSize view = m_pUi->m_pViewMap->size();
    const double sw = m_iMapWidth * m_dScale, sh = m_iMapHeight * m_dScale;
    m_pMapNode->SetNewPos(notify, view.width() >= sw ? (view.width() - sw) * 0.5 : x,
                          view.height() >= sh ? (view.height() - sh) * 0.5 : y);
    m_pMapNode->update();
}

void CElectronicMap::MapPosChanged(double dX, double dY)
{
    const QSize view = m_pUi->m_pViewMap->size();
    const int sw = int(m_iMapWidth * m_dScale), sh = int(m_iMapHeight * m_dScale);
    const QSize nav = m_pUi->m_pViewNavigationMap->size();
    double rectX = 0, rectY = 0;
    m_dXProportion = 0;
    m_dYProportion = 0;
    if (sw > view.width())
    {
        m_dXProportion = qAbs(dX) / sw;
        rectX = nav.width() * qAbs(dX) / sw;
    }
    if (sh > view.height())
    {
        m_dYProportion = qAbs(dY) / sh;
        rectY = nav.height() * qAbs(dY) / sh;
    }
    m_pNavRect->SetNewPos(false, rectX, rectY);
}

int CElectronicMap::ControlMap()
{
    const QObject* button = sender();
    QPointF at = m_pMapNode->pos();
    if (button == m_pUi->m_pBtnMapRight)
        at.rx() -= kPanStep;
    else if (button == m_pUi->m_pBtnMapLeft)
        at.rx() += kPanStep;
    else if (button == m_pUi->m_pBtnMapUp)
        at.ry() += kPanStep;
    else if (button == m_pUi->m_pBtnMapDown)
        at.ry() -= kPanStep;
    else
        return 0;
    m_pMapNode->setPos(at);
    return 0;
}

void CElectronicMap::ZoomEMap(bool zoomIn)
{
    QSlider* slider = m_pUi->m_pSliderMapSize;
    const int v = slider->value();
    int target = zoomIn ? qMin(v + 10, slider->maximum()) : (v % 10 == 0 ? v - 10 : v);
    target = qBound(slider->minimum(), target, slider->maximum());
    slider->setValue((target / 10) * 10);
}

int CElectronicMap::ClickResizeMapBtn()
{
    if (sender() == m_pUi->m_pBtnMapEnlarge)
        ZoomEMap(true);
    else if (sender() == m_pUi->m_pBtnMapReduce)
        ZoomEMap(false);
    return 0;
}

int CElectronicMap::ClickMiddleBtn()
{
    if (m_iMapWidth <= 0 || m_iMapHeight <= 0)
        return 0;
    const QSize view = m_pUi->m_pViewMap->size();
    const float fit = qMin(float(view.width()) / m_iMapWidth, float(view.height()) / m_iMapHeight);
    QSlider* slider = m_pUi->m_pSliderMapSize;
    const double shown = qBound(kMinScale, double(fit), kMaxScale);
    slider->setValue(int(slider->minimum() + (shown - kMinScale) / 1.8 * m_iSliderRange));
    m_dScale = fit;
    ResizeMap();
    m_dScale = shown;
    m_pUi->m_pViewMap->update();
    return 0;
}

int CElectronicMap::ShowOrHideOperate()
{
    QFrame* panel = m_pUi->m_pFrameOperate;
    QToolButton* handle = m_pUi->m_pBtnHideShow;
    const int y = panel->y() + (panel->height() - handle->height()) / 2;
    if (m_bShowNavigation)
    {
        handle->move(m_pUi->m_pFrameMap->width() - handle->width(), y);
        m_bShowNavigation = false;
        handle->setStyleSheet(
            QStringLiteral("border-image: url(:Emap/images/eMap/ShowNavigation.png); border:none;"));
    }
    else
    {
        handle->move(panel->x() - handle->width(), y);
        m_bShowNavigation = true;
        handle->setStyleSheet(
            QStringLiteral("border-image: url(:Emap/images/eMap/HideNavigation.png); border:none;"));
    }
    ShowOverview();
    return 0;
}

void CElectronicMap::ShowOverview()
{
    // While the whole map shows there is nothing to find on the overview, which would only cover
    // the map's corner: it and its handle come with a map larger than its view.
    m_pUi->m_pFrameOperate->setVisible(m_bMapPans && m_bShowNavigation);
    m_pUi->m_pBtnHideShow->setVisible(m_bMapPans);
}

void CElectronicMap::PlaceOverlays()
{
    QFrame* frame = m_pUi->m_pFrameMap;
    m_pUi->m_pViewMap->setGeometry(0, 0, frame->width(), frame->height());
    QFrame* panel = m_pUi->m_pFrameOperate;
    panel->move(frame->width() - panel->width(), frame->height() - panel->height());
    QToolButton* handle = m_pUi->m_pBtnHideShow;
    const int y = panel->y() + (panel->height() - handle->height()) / 2;
    handle->move(m_bShowNavigation ? panel->x() - handle->width() : frame->width() - handle->width(), y);
    for (QWidget* overlay :
         std::initializer_list<QWidget*>{m_pUi->m_pBtnMapUp, m_pUi->m_pBtnMapLeft, m_pUi->m_pBtnMiddle,
                                         m_pUi->m_pBtnMapRight, m_pUi->m_pBtnMapDown, m_pUi->m_pBtnMapEnlarge,
                                         m_pUi->m_pBtnMapReduce, m_pUi->m_pSliderMapSize, panel, handle})
        overlay->raise();
}

// ---- positions ----

void CElectronicMap::WriteMapPosToDB(double dX, double dY)
{
    const QModelIndex group = GetGroupIndex();
    if (!group.isValid())
    {
        qDebug("qc---Error: GetGroupIndex(). %s,%d", __FILE__, __LINE__);
        return;
    }
    m_pEmapModel->SetEMapPos(group, int(dX), int(dY));
}

void CElectronicMap::WriteHotspotPosToDB(int iNO, double dX, double dY)
{
    if (iNO < 0 || iNO >= m_lstHotspotNode.size())
    {
        qDebug("qc---Error: WriteHotspotToDB: %d. %s,%d", iNO, __FILE__, __LINE__);
        return;
    }
    const QModelIndex group = GetGroupIndex();
    if (group.isValid())
        m_pEmapModel->SetHotspotPos(m_pEmapModel->index(m_lstHotspotNode[iNO]->GetCameraRow(), 0, group),
                                    int(dX), int(dY));
}

void CElectronicMap::WriteHotRegionPosToDB(int iNO, double dX, double dY)
{
    if (iNO < 0 || iNO >= m_lstHotRegionNode.size())
    {
        qDebug("qc---Error: WriteHotspotToDB: %d. %s,%d", iNO, __FILE__, __LINE__);
        return;
    }
    m_pEmapModel->SetHotRegionPos(m_miGroup, m_lstHotRegionNode[iNO]->GetHotRegionLSH(), int(dX), int(dY));
}

// ---- hot spots on the scene ----

void CElectronicMap::DropHotspot(int iGroup, int iStream, int iPosX, int iPosY)
{
    // A drop edits the map: only in edit mode and with the e-map configuration right.
    if (!m_bEditMode || !MayEdit())
        return;
    const QModelIndex group = m_pEmapModel->index(iGroup, 0);
    if (!group.isValid() || group != m_miGroup)
        return;
    const QModelIndex camera = m_pEmapModel->index(iStream, 0, group);
    if (!camera.isValid() || camera.data(qDizid::RoleItemType).toInt() != qDizid::ItemCamera)
        return;
    const QString name = camera.data().toString();
    if (!m_pEmapModel->CreateHotspot(camera, name, iPosX, iPosY, kHotspotGreen, 0))
        qDebug("qc---CreateHotspot.%s,%d", __FILE__, __LINE__);
    m_bReloadPicture = false;
    ShowCurrentGroupMap();
    SelectHotspotOfCamera(camera);
}

void CElectronicMap::HotspotClicked(int iNO, bool bCtrl)
{
    if (iNO < 0 || iNO >= m_lstHotspotNode.size())
        return;
    m_mapSelectedHotRegion.clear();
    if (!bCtrl)
        m_mapSelectedHotspot.clear();
    const bool inUse = iNO < m_iHotspotCount;
    const QModelIndex camera =
        inUse ? m_pEmapModel->index(m_lstHotspotNode[iNO]->GetCameraRow(), 0, m_miGroup) : QModelIndex();
    if (!bCtrl)
    {
        if (inUse)
        {
            m_iSelectedHotspot = iNO;
            m_lstHotspotNode[iNO]->SetSelected(true);
            m_pUi->m_pGroupsTree->setCurrentIndex(camera);
            m_mapSelectedHotspot[iNO] = camera;
            m_lstHotspotNode[iNO]->SetMutil(false);
        }
        for (int i = 0; i < m_iHotspotCount; ++i)
        {
            if (i != iNO)
                m_lstHotspotNode[i]->SetSelected(false);
        }
    }
    else if (inUse)
    {
        if (m_mapSelectedHotspot.count(iNO) == 0)
        {
            m_iSelectedHotspot = iNO;
            m_lstHotspotNode[iNO]->SetSelected(true);
            m_mapSelectedHotspot[iNO] = camera;
            m_pUi->m_pGroupsTree->setCurrentIndex(camera);
        }
        else
        {
            m_mapSelectedHotspot.erase(iNO);
            m_lstHotspotNode[iNO]->SetSelected(false);
            if (m_mapSelectedHotspot.empty())
            {
                m_pUi->m_pGroupsTree->clearSelection();
                m_pUi->m_pGroupsTree->setCurrentIndex(m_miGroup);
            }
            else if (m_mapSelectedHotspot.rbegin()->second.isValid())
            {
                m_pUi->m_pGroupsTree->setCurrentIndex(m_mapSelectedHotspot.rbegin()->second);
                m_iSelectedHotspot = m_mapSelectedHotspot.rbegin()->first;
            }
        }
        const bool many = m_mapSelectedHotspot.size() > 1;
        for (const auto& entry : m_mapSelectedHotspot)
        {
            if (entry.first < m_iHotspotCount)
                m_lstHotspotNode[entry.first]->SetMutil(many);
        }
    }
    if (inUse)
        UpdateBottom(0);
    for (int i = 0; i < m_iHotRegionCount; ++i)
        m_lstHotRegionNode[i]->SetSelected(false);
}

void CElectronicMap::HotRegionClicked(int iNO, bool bCtrl)
{
    if (iNO < 0 || iNO >= m_iHotRegionCount)
        return;
    m_mapSelectedHotspot.clear();
    for (int i = 0; i < m_iHotspotCount; ++i)
        m_lstHotspotNode[i]->SetSelected(false);
    if (!bCtrl)
        m_mapSelectedHotRegion.clear();
    CHotRegionNode* node = m_lstHotRegionNode[iNO];
    if (bCtrl && m_mapSelectedHotRegion.count(iNO) != 0)
        m_mapSelectedHotRegion.erase(iNO);
    else
        m_mapSelectedHotRegion[iNO] = node->GetAssociatedEMapLSH();
    for (int i = 0; i < m_iHotRegionCount; ++i)
    {
        const bool selected = m_mapSelectedHotRegion.count(i) != 0;
        m_lstHotRegionNode[i]->SetSelected(selected);
        m_lstHotRegionNode[i]->SetMutil(selected && m_mapSelectedHotRegion.size() > 1);
    }
    m_iSelectedHotRegion = iNO;
    if (m_bEditMode)
        UpdateBottom(m_mapSelectedHotRegion.size() > 1 ? 2 : (m_mapSelectedHotRegion.empty() ? 0 : 1));
}
