#include "ui/playback/page/PlayBackWidget.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/SynPlaybackRemote.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/LockRecord.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/CheckRemoteFileExistThread/CheckRemoteFileExistThread.h"
#include "ui/models/ModelManager.h"
#include "ui/models/PlaybackGroupModel.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/tags/PlaybackTagToolBar.h"
#include "ui/playback/tree/RecordFileTypeModel.h"
#include "ui/playback/window/PlaybackWnd.h"
#include "ui/videowindows/InterfaceSplitManager.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/controls/VolumeButton.h"
#include "ui/widgets/dialogs/busy/BusyCall.h"
#include "ui/widgets/dialogs/buttons/ToolButton.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui_PlayBackWidget.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QRegularExpressionValidator>

#include <future>

namespace
{
constexpr int kModelPlaybackTree = 11;
constexpr int kTicked = 2;

QIcon TickIcon(bool ticked)
{
    return QIcon(ticked ? QStringLiteral(":/images/public/CheckBox/checkbox.png")
                        : QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
}
} // namespace

CPlayBackWidget::CPlayBackWidget(QWidget* parent)
    : CBaseFrame(parent), m_pPrivate(std::make_unique<CPlayBackWidgetPrivate>(this)),
      ui(std::make_unique<DizidUiForMac::Ui_CPlaybackWidgetClass>())
{
    ui->setupUi(this);
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    ui->m_pSyncBtn->hide();
    state.m_pTimeSlider = ui->m_pMultiTimeSlider;
    state.m_pVolumeButton = ui->m_pVolumeBtn;
    state.m_pFullScreenButton = ui->m_pFullScreenBtn;
    state.m_pSyncCheckBox = ui->m_pSynchronousChkBox;
    CreateSideTools();
    ui->m_pMultiTimeSlider->SetTimeSliderCount(CPlayBackWidgetPrivate::kWindowCount);
    state.m_pSynPlayback = new Dizid::SynPlaybackRemote;
    ui->m_pCardLEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,32}")), this));
    ui->m_pCalendarWidget->SetSelectionMode(CCalendarWidget::MultiSelection);
    m_pGroupModel =
        Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<CPlaybackGroupModel>(kModelPlaybackTree);
    ui->m_pPlayBackTreeView->setModel(m_pGroupModel);
    ui->m_pPlayBackTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->m_pPlayBackTreeView->setDragEnabled(true);
    ui->m_pPlayBackTreeView->SetDragRootItemEnable(false);
    ui->m_pPlayBackTreeView->SetMimeType(QStringLiteral("Playback/Stream"));
    ui->m_pFilterWidget->SetView(ui->m_pPlayBackTreeView);
    ui->m_pRecordTypeComboBox->setModel(new CRecordFileTypeModel(this));
    state.m_pSplitManager = new CInterfaceSplitManager;
    CreateWindows();
    state.SetSelectWnd(0);
    state.m_pSplitManager->Init(
        QStringLiteral(":/template/Default.xml"), ui->m_pPlayAreaWidget,
        std::vector<QWidget*>(state.m_vecPlaybackWnd.begin(), state.m_vecPlaybackWnd.end()),
        CInterfaceSplitManager::Split2x2_4);
    m_pCheckFileThread = std::make_unique<CCheckRemoteFileExistThread>();
    m_pCheckFileThread->InitThread();
    m_pExpandAllAction = new QAction(tr("All Expand"), this);
    m_pCollapseAllAction = new QAction(tr("All Shrink"), this);
    OnExpandStateChanged();
    ConnectPage();
    ui->m_pFullScreenBtn->hide();
    OfferSearch();
}

CPlayBackWidget::~CPlayBackWidget()
{
    OnClose();
    // The windows go before the state they were lent, not later with the page's children.
    qDeleteAll(m_pPrivate->m_vecPlaybackWnd);
    m_pPrivate->m_vecPlaybackWnd.clear();
    delete m_pPrivate->m_pSplitManager;
    m_pPrivate->m_pSplitManager = nullptr;
}

void CPlayBackWidget::CreateWindows()
{
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    const int scale = DisplayScaleSetting();
    const CPlaybackWnd::tagPageControls controls{ui->m_pVolumeBtn,           state.m_pDrawAreaBtn,
                                                 state.m_pPrevEventBtn,      state.m_pNextEventBtn,
                                                 state.m_pSensitivitySlider, state.m_pSplitManager};
    QStringList names;
    for (int id = 0; id < CPlayBackWidgetPrivate::kWindowCount; ++id)
    {
        auto* window = new CPlaybackWnd(&state, ui->m_pPlayAreaWidget);
        window->setObjectName(QStringLiteral("pPlaybackWnd%1").arg(id));
        window->SetId(static_cast<unsigned int>(id));
        state.m_vecPlaybackWnd.append(window);
        window->SetScaleType(scale);
        window->SetPageControls(controls);
        ConnectWindow(id);
        names << tr("Window") + QStringLiteral("%1").arg(id + 1, 2, 10, QLatin1Char('0'));
    }
    ui->m_pMultiTimeSlider->SetChartNames(names);
}

void CPlayBackWidget::ConnectWindow(int id)
{
    CPlaybackWnd* window = m_pPrivate->Window(id);
    connect(window, &CPlaybackWnd::SignalSelected, this, &CPlayBackWidget::OnSelectedPlaybackWnd);
    connect(window, &CPlaybackWnd::SignalPlay, this, &CPlayBackWidget::OnShowToolBar);
    connect(window, &CPlaybackWnd::SignalShowTagToolBar, this, &CPlayBackWidget::OnShowTagToolBar);
    connect(window, &CPlaybackWnd::SignalShowDynamicFrame, this, &CPlayBackWidget::OnShowDynamicFrame);
    connect(m_pPrivate->m_pCloseAnalysisBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnCloseDynamic);
    connect(window, &CPlaybackWnd::SignalEnableAddTag, m_pPrivate->m_pTagToolBar,
            &CPlaybackTagToolBar::OnEnableAddTag);
    connect(window, &CPlaybackWnd::SignalSetPlaybackTime, this, &CPlayBackWidget::OnStartPlayback);
    connect(window, &CPlaybackWnd::SignalSearchSelected, this, &CPlayBackWidget::OnSearchSelected);
}

void CPlayBackWidget::ConnectPage()
{
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    connect(state.m_pTagToolBar, &CPlaybackTagToolBar::SignalHideTag, this,
            &CPlayBackWidget::OnHideTagToolBar);
    connect(state.m_pCloseAnalysisBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnHideDynamicFrame);
    CPlaybackGroupView* tree = ui->m_pPlayBackTreeView;
    if (tree->selectionModel() != nullptr)
        connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CPlayBackWidget::OnSelectionChanged);
    if (m_pGroupModel != nullptr)
    {
        connect(m_pGroupModel, &QAbstractItemModel::dataChanged, this, &CPlayBackWidget::OnCheckBoxChanged);
        connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CPlayBackWidget::OnRowsRemoved);
        connect(m_pGroupModel, &QAbstractItemModel::rowsRemoved, this, &CPlayBackWidget::OfferSearch);
        connect(m_pGroupModel, &QAbstractItemModel::modelReset, this, &CPlayBackWidget::OfferSearch);
    }
    connect(m_pExpandAllAction, &QAction::triggered, tree, &QTreeView::expandAll);
    connect(m_pCollapseAllAction, &QAction::triggered, tree, &QTreeView::collapseAll);
    connect(tree, &CGroupTreeView::ItemRightClicked, this, &CPlayBackWidget::OnItemRightClicked);
    connect(tree, &QTreeView::expanded, this, &CPlayBackWidget::OnExpandStateChanged);
    connect(tree, &QTreeView::collapsed, this, &CPlayBackWidget::OnExpandStateChanged);
    connect(ui->m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this,
            &CPlayBackWidget::OnVolumeChanged);
    connect(ui->m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this, &CPlayBackWidget::OnOpenVoice);
    auto* types = static_cast<CRecordFileTypeModel*>(ui->m_pRecordTypeComboBox->model());
    connect(ui->m_pCardCkBox, &QCheckBox::toggled, types, &CRecordFileTypeModel::OnEnableCard);
    connect(ui->m_pSynchronousChkBox, &QCheckBox::toggled, this, &CPlayBackWidget::OnSynchronous);
    connect(ui->m_pCalendarWidget, &CCalendarWidget::SignalSelectDate, this,
            &CPlayBackWidget::OnCheckRemoteFile);
    connect(ui->m_pCalendarWidget, &CCalendarWidget::clicked, this, &CPlayBackWidget::OnClickedCalendar);
    connect(ui->m_pCalendarWidget, &CCalendarWidget::CurrentPageChanged, this,
            &CPlayBackWidget::OnCheckRemoteFile);
    connect(ui->m_pMultiTimeSlider, &CMultiTimeSlider::MouseClick, this, &CPlayBackWidget::OnStartPlayback);
    connect(ui->m_pSearchBtn, &QPushButton::clicked, this, &CPlayBackWidget::OnSearchPlayback);
    connect(ui->m_pFullScreenBtn, &QToolButton::clicked, ui->m_pPlayAreaWidget,
            &CFullScreenWidget::OnChangeScreen);
    connect(ui->m_pStopAllBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnStopAllPlayback);
    connect(ui->m_pOneCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnOneCut);
    connect(ui->m_pFourCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnFourCut);
    connect(ui->m_pNineBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnNineCut);
    connect(ui->m_pMoreCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnMoreCut);
    connect(m_pCheckFileThread.get(), &CCheckRemoteFileExistThread::SignalCheckFinish, this,
            &CPlayBackWidget::OnRemoteCheckFinish);
    connect(state.m_pSensitivitySlider, &CSlider::SignalLevelChanged, this, &CPlayBackWidget::OnSensitivity);
    RewireDynamicButtons();
}

// ---- window divisions and selection --------------------------------------------------------

void CPlayBackWidget::ApplyCut(int type, bool syncEnabled, int firstHidden)
{
    ui->m_pSynchronousChkBox->setEnabled(syncEnabled);
    m_pPrivate->m_pSplitManager->ReDisplay(type);
    if (m_pPrivate->m_iSelectWnd >= firstHidden)
        m_pPrivate->SetSelectWnd(0);
}

void CPlayBackWidget::OnOneCut()
{
    ApplyCut(CInterfaceSplitManager::Split1x1_1, false, 1);
}

void CPlayBackWidget::OnFourCut()
{
    ApplyCut(CInterfaceSplitManager::Split2x2_4, true, 4);
}

void CPlayBackWidget::OnNineCut()
{
    ApplyCut(CInterfaceSplitManager::Split3x3_9, false, 9);
}

void CPlayBackWidget::OnMoreCut()
{
    ApplyCut(CInterfaceSplitManager::Split4x4_16, false, 16);
}

void CPlayBackWidget::SetPlaybackCut(int type)
{
    switch (type)
    {
    case CInterfaceSplitManager::Split1x1_1:
        OnOneCut();
        break;
    case CInterfaceSplitManager::Split2x2_4:
        OnFourCut();
        break;
    case CInterfaceSplitManager::Split3x3_9:
        OnNineCut();
        break;
    case CInterfaceSplitManager::Split4x4_16:
        OnMoreCut();
        break;
    default:
        ApplyCut(type, false, 0);
        break;
    }
}

void CPlayBackWidget::OnSelectedPlaybackWnd(int id)
{
    OnShowToolBar(id);
    Dizid::CPlaybackRemote* remote = m_pPrivate->Remote(id);
    const Dizid::CHandle<Dizid::CStream> camera =
        remote != nullptr ? remote->GetStream() : Dizid::CHandle<Dizid::CStream>();
    if (camera.Empty())
    {
        m_pPrivate->m_pDynamicFrame->hide();
        InitSearchCondition();
        return;
    }
    if (m_pGroupModel != nullptr)
        ui->m_pPlayBackTreeView->setCurrentIndex(m_pGroupModel->GetStreamIndex(camera));
    long begin = 0;
    long end = 0;
    int type = CRecordFileTypeModel::kAll;
    Dizid::LockedType::Type locked = Dizid::LockedType::All;
    std::string cardNo;
    remote->GetFindRecordCondition(begin, end, type, locked, cardNo);
    if (begin == 0)
        return;
    if (!cardNo.empty())
    {
        ui->m_pCardCkBox->setChecked(true);
        ui->m_pCardLEdit->setText(qDizid::ConvertToUnicode(cardNo.c_str(), true));
        const bool ticked = ui->m_pPlayBackTreeView->currentIndex().data(Qt::CheckStateRole).toBool();
        ui->m_pCardCkBox->setEnabled(ticked);
        ui->m_pCardLEdit->setEnabled(ticked);
    }
    else
    {
        ui->m_pCardCkBox->setChecked(false);
        ui->m_pCardLEdit->clear();
    }
    ui->m_pRecordTypeComboBox->setCurrentIndex(type == CRecordFileTypeModel::kAll ? 0 : type + 1);
    const QDate first = QDateTime::fromSecsSinceEpoch(begin).date();
    ui->m_pCalendarWidget->SetSelectedDate(first, QDateTime::fromSecsSinceEpoch(end).date());
    QDate cursorDay = first;
    if (m_pPrivate->IsPlaying(id))
        cursorDay = QDateTime::fromSecsSinceEpoch(remote->m_player.GetOSDTime()).date();
    ui->m_pMultiTimeSlider->OnPlayTime(QDateTime(cursorDay, QTime(12, 0)));
}

void CPlayBackWidget::InitSearchCondition()
{
    CPlaybackGroupView* tree = ui->m_pPlayBackTreeView;
    if (!tree->currentIndex().isValid() && m_pGroupModel != nullptr)
        tree->setCurrentIndex(m_pGroupModel->index(0, 0));
    ui->m_pCardCkBox->setChecked(false);
    ui->m_pCardLEdit->clear();
    ui->m_pRecordTypeComboBox->setCurrentIndex(0);
    ui->m_pCalendarWidget->SetSelectedDate(QDate::currentDate(), QDate::currentDate());
}

void CPlayBackWidget::OnStopAllPlayback()
{
    StopUnderBusyBox(TakePlaying());
}

void CPlayBackWidget::StopAllPlaybackNow()
{
    StopUnderBusyBox(TakePlaying());
}

void CPlayBackWidget::StopUnderBusyBox(const std::vector<Dizid::CPlaybackRemote*>& remotes)
{
    if (remotes.empty())
        return;
    // Each stop ends its link and its player's threads: the window keeps painting meanwhile.
    CBusyCall::Run(
        this, tr("Please wait..."), [&remotes](const CBusyToken&) { StopSideBySide(remotes); }, false,
        CBusyCall::PageLock::ModalOnly);
}

std::vector<Dizid::CPlaybackRemote*> CPlayBackWidget::TakePlaying()
{
    const QMap<unsigned int, Dizid::CPlaybackRemote*> remotes = m_pPrivate->m_mapPlaybackRemote;
    for (auto it = remotes.begin(); it != remotes.end(); ++it)
        m_pPrivate->DropQueuedStart(static_cast<int>(it.key()));
    return PlayingIn(0, CPlayBackWidgetPrivate::kWindowCount);
}

std::vector<Dizid::CPlaybackRemote*> CPlayBackWidget::PlayingIn(int first, int count) const
{
    std::vector<Dizid::CPlaybackRemote*> playing;
    const QMap<unsigned int, Dizid::CPlaybackRemote*>& remotes = m_pPrivate->m_mapPlaybackRemote;
    for (auto it = remotes.begin(); it != remotes.end(); ++it)
    {
        const int id = static_cast<int>(it.key());
        if (id >= first && id < first + count && m_pPrivate->IsPlaying(id))
            playing.push_back(it.value());
    }
    return playing;
}

void CPlayBackWidget::StopSideBySide(const std::vector<Dizid::CPlaybackRemote*>& remotes)
{
    // As long as the slowest stop, not their sum: each remote has a player of its own.
    std::vector<std::future<void>> stops;
    for (Dizid::CPlaybackRemote* remote : remotes)
        stops.push_back(std::async(std::launch::async,
                                   [remote]
                                   {
                                       const DodLockRecord::CWorkFor work(remote);
                                       remote->StopPlayback();
                                   }));
    for (size_t i = 0; i < stops.size(); ++i)
    {
        const DodLockRecord::CJoin join(0, remotes[i], &DodLockRecord::DoesWorkFor);
        stops[i].wait();
    }
}

void CPlayBackWidget::Reset()
{
    StopAllPlaybackNow();
    m_pPrivate->Clear();
    ui->m_pMultiTimeSlider->Reset();
    ui->m_pMultiTimeSlider->ClearAllTimeLevel();
    for (const QModelIndex& camera : TickedCameraRows())
        m_pGroupModel->setData(camera, Qt::Unchecked, Qt::CheckStateRole);
    InitSearchCondition();
    ui->m_pSynchronousChkBox->setChecked(false);
    ui->m_pSynchronousChkBox->setEnabled(true);
    m_pPrivate->m_pSplitManager->ReDisplay(CInterfaceSplitManager::Split2x2_4);
    if (m_pPrivate->m_iSelectWnd > 3)
        m_pPrivate->SetSelectWnd(0);
}

// ---- camera tree ---------------------------------------------------------------------------

QList<QModelIndex> CPlayBackWidget::TickedCameraRows() const
{
    QList<QModelIndex> ticked;
    if (m_pGroupModel == nullptr)
        return ticked;
    for (int group = 0; group < m_pGroupModel->rowCount(); ++group)
    {
        const QModelIndex parent = m_pGroupModel->index(group, 0);
        for (int row = 0; row < m_pGroupModel->rowCount(parent); ++row)
        {
            const QModelIndex camera = m_pGroupModel->index(row, 0, parent);
            if (camera.data(Qt::CheckStateRole).toInt() == kTicked)
                ticked << camera;
        }
    }
    return ticked;
}

void CPlayBackWidget::OnSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    if (selected.isEmpty())
        ui->m_pCalendarWidget->RemoveAllDayTick(CCalendarWidget::RecordDay);
    else
        OnCheckRemoteFile();
}

void CPlayBackWidget::OnItemRightClicked(QModelIndex& index)
{
    if (index.isValid() && index.parent().isValid())
        return;
    QMenu menu(this);
    menu.addAction(m_pExpandAllAction);
    menu.addAction(m_pCollapseAllAction);
    connect(&menu, &QMenu::triggered, this, &CPlayBackWidget::OnExpandStateChanged);
    menu.exec(QCursor::pos());
}

void CPlayBackWidget::OnExpandStateChanged()
{
    const int state = ui->m_pPlayBackTreeView->GetExpandState();
    m_pExpandAllAction->setIcon(TickIcon(state == 2));
    m_pCollapseAllAction->setIcon(TickIcon(state == 0));
}

void CPlayBackWidget::OnRowsRemoved(const QModelIndex&, int, int)
{
    CPlaybackGroupView* tree = ui->m_pPlayBackTreeView;
    if (tree->selectionModel() == nullptr || !tree->selectionModel()->hasSelection())
    {
        tree->clearSelection();
        ui->m_pCalendarWidget->RemoveAllDayTick(CCalendarWidget::RecordDay);
    }
    for (auto it = m_pPrivate->m_mapPlaybackRemote.begin(); it != m_pPrivate->m_mapPlaybackRemote.end(); ++it)
    {
        const Dizid::CHandle<Dizid::CStream> camera = it.value()->GetStream();
        if (!camera.Empty() && m_pGroupModel != nullptr && m_pGroupModel->GetStreamIndex(camera).isValid())
            continue;
        const int id = static_cast<int>(it.key());
        m_pPrivate->Window(id)->Reset();
        m_pPrivate->ClearOne(id);
    }
}

void CPlayBackWidget::OnDisplayScaleChanged()
{
    const int scale = DisplayScaleSetting();
    for (CPlaybackWnd* window : m_pPrivate->m_vecPlaybackWnd)
        window->SetScaleType(scale);
}

// ---- the shell's questions -----------------------------------------------------------------

bool CPlayBackWidget::AnyPlaying() const
{
    for (auto it = m_pPrivate->m_mapPlaybackRemote.begin(); it != m_pPrivate->m_mapPlaybackRemote.end(); ++it)
        if (m_pPrivate->IsPlaying(static_cast<int>(it.key())))
            return true;
    return false;
}

bool CPlayBackWidget::IsClose()
{
    if (AnyPlaying() &&
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to stop playback?"), this) != 1)
        return false;
    Reset();
    return true;
}

bool CPlayBackWidget::IsEnableSwitch()
{
    return !AnyPlaying();
}

void CPlayBackWidget::StopWorking()
{
    StopAllDownLoad();
    StopAllPlaybackNow();
}

void CPlayBackWidget::OnUpdate()
{
    StopAllDownLoad();
    OfferByRights();
}

void CPlayBackWidget::showEvent(QShowEvent* event)
{
    OfferByRights();
    CBaseFrame::showEvent(event);
}

void CPlayBackWidget::OnClose()
{
    if (m_pCheckFileThread != nullptr)
        m_pCheckFileThread->UninitThread();
    StopAllPlaybackNow();
    m_pPrivate->Clear();
    delete m_pPrivate->m_pSynPlayback;
    m_pPrivate->m_pSynPlayback = nullptr;
}
