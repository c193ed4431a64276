#include "ui/MainView/MainViewMulit.h"

#include "module/PreviewEx/PreviewStreamCycle.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/CheckRemoteFileExistThread/CheckRemoteFileExistThread.h"
#include "ui/MainView/CyclePreviewParams.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainviewStartButton.h"
#include "ui/MainView/SelectCutNum.h"
#include "ui/MainView/browser/DisplayPlayBackVideo.h"
#include "ui/PreviewPlayWnd/InstantPlayback.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/models/ItemRoles.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/views/MainviewGroupView.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/timewidgets/CalendarLabel.h"
#include "ui/timewidgets/chart/TagTimeSlider.h"
#include "ui/videowindows/InterfaceSplitManager.h"
#include "ui/videowindows/StreamStateWnd.h"
#include "ui/widgets/base/ClientRestoreMgr.h"
#include "ui/widgets/base/UiSingleton.h"
#include "ui/widgets/controls/VolumeButton.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/edit/LocationViewWidget.h"

#include <QDebug>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using Dizid::CHandle;
using Dizid::CStream;

namespace
{
const int s_viewTypes[4] = {qDizid::struFrameTypeData::MainView, qDizid::struFrameTypeData::MainView2,
                            qDizid::struFrameTypeData::MainView3, qDizid::struFrameTypeData::MainView4};
const char* const s_shrinkHide = "border-image: url(:/images/public/separate/SepHide.png);\nborder:none;";
const char* const s_shrinkShow = "border-image: url(:/images/public/separate/SepShow.png); border:none;";

QFrame* NamedFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}
} // namespace

CMainViewMulit::CMainViewMulit(QWidget* parent)
    : CBaseFrame(parent), m_pSplitManager(std::make_unique<CInterfaceSplitManager>()),
      m_pGroupCycle(std::make_unique<Dizid::CPreviewStreamCycle>())
{
    BuildForm();
    m_pFrameBottom->installEventFilter(this);
    m_pFramePlayArea->installEventFilter(this);
    m_pSelectCutNum = new CSelectCutNum(m_pBtnCutMore);
    m_pCycleParams = new CCyclePreviewParams(m_pBtnCyclePreviewCtrl);
    m_pGroupTree->SetParentView(this);
    m_pLocationViewWidget->SetView(m_pGroupTree);

    connect(m_pGroupTree, &QAbstractItemView::doubleClicked, this, &CMainViewMulit::OnGroupDoubleClicked);
    connect(m_pGroupTree, &CMainviewGroupView::DropSig, this, &CMainViewMulit::OnGetDropSigFromGroup);
    connect(m_pGroupTree, &CMainviewGroupView::SignalMenuVoiceTalk, this,
            &CMainViewMulit::OnGroupMenuVoiceTalk);
    connect(m_pGroupTree, &CMainviewGroupView::SignalMenuShowState, this,
            &CMainViewMulit::OnGroupMenuShowState);
    connect(m_pGroupTree, &CMainviewGroupView::SignalMenuShowConfig, this,
            &CMainViewMulit::OnGroupMenuShowConfig);
    connect(m_pGroupTree, &CMainviewGroupView::SignalMenuCheckTime, this,
            &CMainViewMulit::OnGroupMenuCheckTime);
    connect(m_pBtnStartPreview, &QToolButton::clicked, this, &CMainViewMulit::OnStartPreviewBtnClicked);
    connect(m_pBtnSnapshot, &QToolButton::clicked, this, &CMainViewMulit::OnSnapshotBtnClicked);
    connect(m_pBtnLocalRecord, &QToolButton::clicked, this, &CMainViewMulit::OnLocalRecordBtnClicked);
    connect(m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this, &CMainViewMulit::OnVolumeChanged);
    connect(m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this, &CMainViewMulit::OnOpenVoice);
    connect(m_pBtnCycle, &QToolButton::clicked, this, &CMainViewMulit::OnCycleBtnClicked);
    connect(m_pBtnCyclePre, &QToolButton::clicked, this, &CMainViewMulit::OnCyclePreBtnClicked);
    connect(m_pBtnCycleNext, &QToolButton::clicked, this, &CMainViewMulit::OnCycleNextBtnClicked);
    connect(m_pBtnCyclePreviewCtrl, &QToolButton::clicked, this,
            &CMainViewMulit::OnCyclePreviewCtrlBtnClicked);
    connect(m_pBtnCutMore, &QToolButton::clicked, this, &CMainViewMulit::OnCutMoreBtnClicked);
    connect(m_pSelectCutNum, &CSelectCutNum::SignalClickedBtn, this, &CMainViewMulit::OnCutBtnNumClicked);
    connect(m_pBtnShrink, &QToolButton::clicked, this, &CMainViewMulit::OnShrinkBtnClicked);
    ConnectPlaybackBar();
    StartRecordDayFinder();
}

CMainViewMulit::~CMainViewMulit()
{
    StopRecordDayFinder();
    // The windows go after the cycle: its stop is left on their workers.
    CPreviewPlayWnd::StopCycleInBackground(m_pGroupCycle, m_playWnds, false);
    for (CPreviewPlayWnd* window : m_playWnds)
        window->SetMainviewWnd(nullptr);
}

// ---- the form ----------------------------------------------------------------------------------

void CMainViewMulit::BuildForm()
{
    setObjectName(QStringLiteral("DizidUiForMac__CMainViewMulitWndClass"));
    setStyleSheet(QStringLiteral(
        "QWidget#DizidUiForMac__CMainViewMulitWndClass{background-color: rgb(204, 204, 204);}"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    m_pFrameGroup = NamedFrame(this, "m_pFrameGroup");
    m_pFrameGroup->setFixedWidth(210);
    m_pFrameGroup->setMinimumHeight(210);
    auto* treeColumn = new QVBoxLayout(m_pFrameGroup);
    treeColumn->setContentsMargins(0, 0, 0, 0);
    treeColumn->setSpacing(0);
    m_pLocationViewWidget = new CLocationViewWidget(m_pFrameGroup);
    m_pLocationViewWidget->setObjectName(QStringLiteral("m_pLocationViewWidget"));
    m_pLocationViewWidget->setMinimumHeight(23);
    m_pGroupTree = new CMainviewGroupView(m_pFrameGroup);
    m_pGroupTree->setObjectName(QStringLiteral("m_pGroupTree"));
    treeColumn->addWidget(m_pLocationViewWidget);
    treeColumn->addWidget(m_pGroupTree);
    grid->addWidget(m_pFrameGroup, 0, 0);

    auto* gap = NamedFrame(this, "widgetGap");
    gap->setFixedWidth(10);
    gap->setStyleSheet(
        QStringLiteral("QFrame#widgetGap{background-image: url(:/images/MainView/frame_gap.png);}"));
    auto* gapColumn = new QVBoxLayout(gap);
    gapColumn->setContentsMargins(0, 0, 0, 0);
    m_pBtnShrink = new QToolButton(gap);
    m_pBtnShrink->setObjectName(QStringLiteral("m_pBtnShrink"));
    m_pBtnShrink->setFixedSize(10, 39);
    m_pBtnShrink->setStyleSheet(QString::fromLatin1(s_shrinkHide));
    gapColumn->addWidget(m_pBtnShrink, 0, Qt::AlignVCenter);
    grid->addWidget(gap, 0, 1);

    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->setObjectName(QStringLiteral("m_pStackedWidget"));
    m_pPagePlayArea = new QWidget(m_pStackedWidget);
    m_pPagePlayArea->setObjectName(QStringLiteral("m_pPagePlayArea"));
    auto* playColumn = new QVBoxLayout(m_pPagePlayArea);
    playColumn->setContentsMargins(0, 0, 0, 0);
    m_pFramePlayArea = NamedFrame(m_pPagePlayArea, "m_pFramePlayArea");
    m_pFramePlayArea->setStyleSheet(QStringLiteral(
        "QFrame#m_pFramePlayArea{border-image: url(:/images/MainView/PlayArea_Background.png);}"));
    playColumn->addWidget(m_pFramePlayArea);
    m_pStackedWidget->addWidget(m_pPagePlayArea);
    grid->addWidget(m_pStackedWidget, 0, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(0, 1);

    m_pFramePlayState = NamedFrame(this, "m_pFramePlayState");
    m_pFramePlayState->setFixedHeight(4);
    m_pFramePlayState->setStyleSheet(QStringLiteral(
        "QFrame#m_pFramePlayState{background-image: url(:/images/MainView/MainView_State_Background.png);}"));
    grid->addWidget(m_pFramePlayState, 1, 0, 1, 3);
    grid->addWidget(BuildBottomBar(), 2, 0, 1, 3);
}

QToolButton* CMainViewMulit::AddToolButton(QGridLayout* bar, int column, const char* name, const QString& tip,
                                           const QString& icon)
{
    auto* button = new QToolButton(m_pFramePreViewCtrl);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(46, 46);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setToolTip(tip);
    if (!icon.isEmpty())
        button->setIcon(QIcon(QStringLiteral(":/images/MainView/ButtonIcon/") + icon));
    bar->addWidget(button, 0, column);
    return button;
}

QWidget* CMainViewMulit::BuildBottomBar()
{
    m_pFrameBottom = NamedFrame(this, "m_pFrameBottom");
    m_pFrameBottom->setFixedHeight(56);
    m_pFrameBottom->setStyleSheet(QStringLiteral(
        "QFrame#m_pFrameBottom{background-image: url(:/images/MainView/MainView_Bottom_Background.png);}"
        "QToolButton{color: white;} QToolButton:disabled{color: gray;}"
        "QToolButton:checked{background: rgb(120, 24, 24); border: 1px solid rgb(230, 60, 60); "
        "border-radius: 4px;}"));
    auto* bottom = new QGridLayout(m_pFrameBottom);
    bottom->setContentsMargins(4, 0, 4, 0);
    m_pFramePreViewCtrl = NamedFrame(m_pFrameBottom, "m_pFramePreViewCtrl");
    auto* bar = new QGridLayout(m_pFramePreViewCtrl);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    bar->setColumnStretch(0, 1);
    m_pBtnFullScreen =
        AddToolButton(bar, 1, "m_pBtnFullScreen", tr("Full Screen"), QStringLiteral("FullScreen.png"));
    m_pBtnCutMore = AddToolButton(bar, 2, "m_pBtnCutMore", tr("Screen"), QString());
    m_pBtnCutMore->setIcon(QIcon(QStringLiteral(":/images/MainView/CutWnd/more-screen.png")));
    m_pBtnStartPreview = new CMainviewStartButton(m_pFramePreViewCtrl);
    m_pBtnStartPreview->setObjectName(QStringLiteral("m_pBtnStartPreview"));
    m_pBtnStartPreview->setFixedSize(46, 46);
    m_pBtnStartPreview->setIconSize(QSize(32, 32));
    m_pBtnStartPreview->setAutoRaise(true);
    // The form's tool tip until the button's first change of state.
    m_pBtnStartPreview->setToolTip(tr("Start Viewing"));
    bar->addWidget(m_pBtnStartPreview, 0, 3);
    m_pBtnSnapshot = AddToolButton(bar, 4, "m_pBtnSnapshot", tr("Snapshot"), QStringLiteral("snapshot.png"));
    m_pBtnLocalRecord =
        AddToolButton(bar, 5, "m_pBtnLocalRecord", tr("Start Recording"), QStringLiteral("LocalRecord.png"));
    // Held down while the selected window records: the key is the operator's one sign of it.
    m_pBtnLocalRecord->setCheckable(true);
    bar->setColumnMinimumWidth(6, 12);
    m_pBtnCyclePre = AddToolButton(bar, 7, "m_pBtnCyclePre", tr("Previous"), QStringLiteral("cycle_pre.png"));
    m_pBtnCycleNext = AddToolButton(bar, 8, "m_pBtnCycleNext", tr("Next"), QStringLiteral("cycle_next.png"));
    m_pBtnCycle = AddToolButton(bar, 9, "m_pBtnCycle", tr("Start Cycling"), QStringLiteral("cycle.png"));
    m_pBtnCycle->setFixedSize(40, 40);
    m_pBtnCyclePreviewCtrl = AddToolButton(bar, 10, "m_pBtnCyclePreviewCtrl", QString(), QString());
    m_pBtnCyclePreviewCtrl->setFixedSize(16, 35);
    m_pBtnCyclePreviewCtrl->setStyleSheet(
        // Scoped to the button: its pop-up is its child and must not take the image.
        QStringLiteral("QToolButton#m_pBtnCyclePreviewCtrl{border-image: "
                       "url(:/images/MainView/ButtonIcon/cycle_ctrl.png);}"));
    bar->setColumnMinimumWidth(11, 12);
    m_pVolumeBtn = new CVolumeButton(m_pFramePreViewCtrl);
    m_pVolumeBtn->setObjectName(QStringLiteral("m_pVolumeBtn"));
    m_pVolumeBtn->setFixedSize(46, 46);
    m_pVolumeBtn->setToolTip(tr("Volume"));
    m_pVolumeBtn->setIconSize(QSize(32, 32));
    m_pVolumeBtn->setStyleSheet(QStringLiteral("border:none; background:transparent;"));
    m_pVolumeBtn->setIcon(QIcon(QStringLiteral(":/images/public/Volume/BigCloseSound.png")));
    m_pVolumeBtn->setEnabled(false);
    bar->addWidget(m_pVolumeBtn, 0, 12);
    bar->setColumnStretch(13, 1);
    BuildPlaybackBar(bottom);
    bottom->addWidget(m_pFramePreViewCtrl, 0, 4);
    bottom->setColumnStretch(4, 1);
    m_pBtnFullScreen->hide();
    return m_pFrameBottom;
}

void CMainViewMulit::MakeFileView()
{
    if (m_pPagePicture != nullptr)
        return;
    // The browsers' page first, then their tool bar: the keyboard's focus order as in the form.
    m_pStackedWidget->addWidget(BuildPicturePage());
    BuildFileToolBar(static_cast<QGridLayout*>(m_pFrameBottom->layout()));
}

QWidget* CMainViewMulit::BuildPicturePage()
{
    m_pPagePicture = new QWidget(m_pStackedWidget);
    m_pPagePicture->setObjectName(QStringLiteral("m_pPagePicture"));
    m_pPagePicture->setStyleSheet(
        QStringLiteral("QWidget#m_pPagePicture{background-color: rgb(180, 180, 180);}"));
    m_pPagePicture->setAttribute(Qt::WA_StyledBackground);
    m_pDisplayPic = new CDisplayPicture(m_pPagePicture);
    m_pDisplayPic->setObjectName(QStringLiteral("m_pDisplayPic"));
    m_pDisplayVideo = new CDisplayPlayBackVideo(m_pPagePicture);
    m_pDisplayVideo->setObjectName(QStringLiteral("m_pDisplayVideo"));
    m_pDisplayPic->hide();
    m_pDisplayVideo->hide();
    return m_pPagePicture;
}

void CMainViewMulit::BuildFileToolBar(QGridLayout* bottom)
{
    m_pFrameSnapshot = NamedFrame(m_pFrameBottom, "m_pFrameSnapshot");
    auto* bar = new QGridLayout(m_pFrameSnapshot);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    QFrame* previewBar = m_pFramePreViewCtrl;
    m_pFramePreViewCtrl = m_pFrameSnapshot; // AddToolButton places into this frame
    m_pBtnSave = AddToolButton(bar, 0, "m_pBtnSave", tr("Save as"), QStringLiteral("snapshot_save.png"));
    m_pBtnRemove = AddToolButton(bar, 1, "m_pBtnRemove", tr("Remove"), QStringLiteral("snapshot_remove.png"));
    m_pBtnSendEmail =
        AddToolButton(bar, 2, "m_pBtnSendEmail", tr("Email(less 5M)"), QStringLiteral("snapshot_email.png"));
    m_pFramePreViewCtrl = previewBar;
    bottom->addWidget(m_pFrameSnapshot, 0, 3);
    m_pFrameSnapshot->hide();
    connect(m_pBtnSave, &QToolButton::clicked, this, &CMainViewMulit::OnSaveBtnClicked);
    connect(m_pBtnRemove, &QToolButton::clicked, this, &CMainViewMulit::OnRemoveBtnClicked);
    connect(m_pBtnSendEmail, &QToolButton::clicked, this, &CMainViewMulit::OnSendEmailBtnClicked);
}

CDisplayPicture* CMainViewMulit::SnapshotBrowser() const
{
    const_cast<CMainViewMulit*>(this)->MakeFileView();
    return m_pDisplayPic;
}

CDisplayPlayBackVideo* CMainViewMulit::ClipBrowser() const
{
    const_cast<CMainViewMulit*>(this)->MakeFileView();
    return m_pDisplayVideo;
}

CDisplayPicture* CMainViewMulit::ShownBrowser() const
{
    const_cast<CMainViewMulit*>(this)->MakeFileView();
    if (m_pDisplayPic->isVisible())
        return m_pDisplayPic;
    return m_pDisplayVideo;
}

QToolButton* CMainViewMulit::ToolButton(const char* objectName) const
{
    return findChild<QToolButton*>(QString::fromLatin1(objectName));
}

// ---- binding -------------------------------------------------------------------------------------

void CMainViewMulit::SetIndex(int index)
{
    m_iType = index >= 0 && index < 4 ? s_viewTypes[index] : qDizid::struFrameTypeData::MainView;
}

void CMainViewMulit::SetGroupModel(CMainviewGroupModel* model)
{
    if (m_pModel)
        disconnect(m_pModel, nullptr, this, nullptr);
    m_pModel = model;
    m_pGroupTree->setModel(model);
    if (model == nullptr)
        return;
    connect(m_pGroupTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CMainViewMulit::OnGroupSelectionChanged);
    connect(model, &CGroupModel::StreamsAboutToBeRemoved, this, &CMainViewMulit::OnGroupRowsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CMainViewMulit::OnGroupRowsAdd);
    connect(model, &CGroupModel::SignalUpdateStreamIcon, this,
            [this](QStandardItem* item)
            {
                if (m_pContainer && item && m_pModel)
                    m_pContainer->UpdateStreamIcon(
                        m_pModel->GetStream(item->parent() ? item->parent()->row() : -1, item->row()));
            });
}

void CMainViewMulit::SetPTZWnd(CPTZControlWnd* panel)
{
    if (m_pPTZWnd)
        disconnect(m_pPTZWnd, &CPTZControlWnd::SignalOpen3DPos, this, &CMainViewMulit::OnOpen3DPos);
    m_pPTZWnd = panel;
    if (panel)
        connect(panel, &CPTZControlWnd::SignalOpen3DPos, this, &CMainViewMulit::OnOpen3DPos);
}

CMainViewMulit* CMainViewMulit::OpenView()
{
    m_bOpened = true;
    StartRecordDayFinder();
    return this;
}

void CMainViewMulit::CloseView()
{
    m_bOpened = false;
    if (m_pSelected && IsContainWindow(m_pSelected))
        m_pSelected->SetBorderColor(0);
    m_pSelected = nullptr;
}

void CMainViewMulit::ConnectWindow(CPreviewPlayWnd* window, bool on)
{
    ConnectWindowSearch(window, on);
    if (!on)
    {
        disconnect(window, nullptr, this, nullptr);
        return;
    }
    connect(window, &CPreviewPlayWnd::PreviewStopSig, this, &CMainViewMulit::OnPlayBeStopped);
    connect(window, &CPreviewPlayWnd::PreviewStartSig, this, &CMainViewMulit::OnPlayBeStarted);
    connect(window, &CPreviewPlayWnd::LocalRecordSignal, this, &CMainViewMulit::OnReceiveLocalRecord);
    connect(window, &CPreviewPlayWnd::DoubleClickedSignal, this, &CMainViewMulit::OnDoubleClickedPlayWnd);
    connect(window, &CPreviewPlayWnd::SwitchToPlayBack, this, &CMainViewMulit::OnSearchPlayBackFile);
    connect(window, &CPreviewPlayWnd::SignalDragGroupPreview, this, &CMainViewMulit::OnDragGroupPreview);
    connect(window, &CPreviewPlayWnd::SignalOpenEZoom, this, &CMainViewMulit::OnOpenEZoom);
}

void CMainViewMulit::SetAvaliablePlayWnd(const QVector<CPreviewPlayWnd*>& windows)
{
    for (CPreviewPlayWnd* window : m_playWnds)
        window->SetBorderColor(0);
    m_pSelected = nullptr;
    for (CPreviewPlayWnd* window : m_playWnds)
    {
        if (!windows.contains(window))
        {
            ConnectWindow(window, false);
            if (window->GetMainviewWnd() == this)
                window->SetMainviewWnd(nullptr);
        }
    }
    for (CPreviewPlayWnd* window : windows)
    {
        if (!m_playWnds.contains(window))
            ConnectWindow(window, true);
        TakeWindow(window);
    }
    m_playWnds = windows;
    m_pendingStarts.clear();
    m_pSelectCutNum->SetMaxWndNum(GetPlayWndCount());
    int type = 0;
    if (!m_playWnds.isEmpty())
    {
        type = m_typeSplite == 0 ? int(CInterfaceSplitManager::Split2x2_4) : m_typeSplite;
        if (GetPlayWndCount() < m_iShowPlayWndCount)
            type = CInterfaceSplitManager::Split2x2_4;
    }
    std::vector<QWidget*> widgets(m_playWnds.begin(), m_playWnds.end());
    m_pSplitManager->Init(QStringLiteral(":/template/Default.xml"), m_pFramePlayArea, widgets, type);
    m_typeSplite = type;
    m_iShowPlayWndCount = CInterfaceSplitManager::GetWndCountByType(type);
    if (!m_playWnds.isEmpty())
        SetSelectedPlayWnd(m_playWnds.first(), true);
    qDebug() << "==qb== CMainViewMulit::SetAvaliablePlayWnd" << m_typeSplite << GetPlayWndCount()
             << m_iShowPlayWndCount;
}

void CMainViewMulit::TakeWindow(CPreviewPlayWnd* window)
{
    window->SetMainviewWnd(this);
    if (m_pPTZWnd)
        window->SetPTZWnd(m_pPTZWnd);
    window->setParent(m_pFramePlayArea);
}

void CMainViewMulit::AddPlayWnd(CPreviewPlayWnd* window)
{
    if (window == nullptr || m_playWnds.contains(window))
        return;
    ConnectWindow(window, true);
    TakeWindow(window); // hidden until the layout places it
    m_playWnds.append(window);
    m_pSplitManager->AddWidget(window);
    m_pSelectCutNum->SetMaxWndNum(GetPlayWndCount());
    if (m_typeSplite == 0)
    {
        m_typeSplite = CInterfaceSplitManager::Split2x2_4;
        m_iShowPlayWndCount = CInterfaceSplitManager::GetWndCountByType(m_typeSplite);
        m_pSplitManager->ReDisplay(m_typeSplite);
    }
    else if (GetPlayWndCount() <= m_iShowPlayWndCount)
    {
        // The layout stopped at the first window missing: laid out again with this one.
        m_pSplitManager->ReDisplay(CInterfaceSplitManager::GetTypeNameBySplitType(m_typeSplite));
    }
    if (m_pSelected == nullptr)
        SetSelectedPlayWnd(window, true);
}

void CMainViewMulit::EnsureAllWindows()
{
    if (m_pContainer != nullptr)
        m_pContainer->FinishBuild();
}

// ---- layout and selection ---------------------------------------------------------------------------

void CMainViewMulit::LayoutPlayWnd(int type)
{
    if (type == 0)
        return;
    if (CInterfaceSplitManager::GetWndCountByType(type) > GetPlayWndCount())
        EnsureAllWindows();
    m_iShowPlayWndCount = CInterfaceSplitManager::GetWndCountByType(type);
    for (int i = 0; i < m_playWnds.size(); ++i)
        m_playWnds[i]->setVisible(i < m_iShowPlayWndCount);
    m_pSplitManager->ReDisplay(type);
    m_typeSplite = type;
    const int selected = GetPlayWndIndexByPtr(m_pSelected);
    CPreviewPlayWnd* target = selected >= 0 && selected < m_iShowPlayWndCount
                                  ? m_pSelected
                                  : (m_playWnds.isEmpty() ? nullptr : m_playWnds.first());
    if (target)
        target->SingleClick();
}

void CMainViewMulit::GetPlayWnd(int first, int count, QVector<CPreviewPlayWnd*>& out) const
{
    out.clear();
    if (count > 0 && first >= 0 && first + count <= GetPlayWndCount())
        out = m_playWnds.mid(first, count);
}

bool CMainViewMulit::IsContainWindow(const CPreviewPlayWnd* window) const
{
    return window != nullptr && m_playWnds.contains(const_cast<CPreviewPlayWnd*>(window));
}

int CMainViewMulit::GetPlayWndDisplayIndex(int number) const
{
    if (number < 0 || number > 63)
        return -1;
    for (int i = 0; i < m_playWnds.size(); ++i)
    {
        if (m_playWnds[i]->GetWndNOInMaiview() == number)
            return i;
    }
    return -1;
}

int CMainViewMulit::GetPlayWndIndexByPtr(const CPreviewPlayWnd* window) const
{
    return window == nullptr ? -1
                             : static_cast<int>(m_playWnds.indexOf(const_cast<CPreviewPlayWnd*>(window)));
}

CPreviewPlayWnd* CMainViewMulit::GetNextPlayWnd(CPreviewPlayWnd* window, int direction) const
{
    if (window != nullptr && window->isVisible())
        return static_cast<CPreviewPlayWnd*>(
            m_pSplitManager->GetWidget(window, CInterfaceSplitManager::Direction(direction)));
    return m_playWnds.isEmpty() ? nullptr : m_playWnds.first();
}

void CMainViewMulit::SetSelectedPlayWnd(CPreviewPlayWnd* window, bool force)
{
    if (window && m_pContainer)
        m_pContainer->SetPlayWndSelected(0, window->GetWndNOInMaiview());
    if (window == m_pSelected && !force)
        return;
    if (m_pSelected && m_pSelected != window && IsContainWindow(m_pSelected))
        m_pSelected->SetBorderColor(0);
    m_pSelected = window;
    if (window == nullptr)
        return;
    window->SetBorderColor(1);
    if (m_pModel)
    {
        const QModelIndex index = m_pModel->GetStreamIndex(window->GetPreviewStream());
        if (index.isValid())
            m_pGroupTree->setCurrentIndex(index);
    }
    UpdateBottomState();
    CheckRemoteFile();
}

bool CMainViewMulit::IsWindowWorking(const CPreviewPlayWnd* window) const
{
    return window != nullptr && (window->IsPreviewing() || window->IsSingalCyclePreview());
}

bool CMainViewMulit::IsAnyWindowWorking() const
{
    if (m_pGroupCycle->IsCycling() || !m_pendingStarts.empty())
        return true;
    for (CPreviewPlayWnd* window : m_playWnds)
    {
        if (IsWindowWorking(window))
            return true;
    }
    return false;
}

bool CMainViewMulit::IsCyclePreview() const
{
    if (m_pGroupCycle->IsCycling())
        return true;
    for (CPreviewPlayWnd* window : m_playWnds)
    {
        if (window->IsSingalCyclePreview())
            return true;
    }
    return false;
}

bool CMainViewMulit::IsMultiCyclePreview() const
{
    return m_pGroupCycle->IsCycling();
}

// ---- tool bars ---------------------------------------------------------------------------------------

void CMainViewMulit::UpdateBottomState()
{
    if (m_pSelected && m_pContainer)
        m_pBtnCycle->setToolTip(m_pContainer->IsPlayWndInCyclePreview(m_pSelected->GetWndNOInMaiview())
                                    ? tr("Stop Cycling")
                                    : tr("Start Cycling"));
    m_pBtnStartPreview->SetState(IsAnyWindowWorking() ? CMainviewStartButton::StateStopAll
                                                      : CMainviewStartButton::StateStart);
    m_pBtnCutMore->setEnabled(!m_pGroupCycle->IsCycling());
    const bool working = IsWindowWorking(m_pSelected);
    m_pBtnSnapshot->setEnabled(working && m_pSelected->IsEnableSnapshot());
    m_pBtnLocalRecord->setEnabled(working && m_pSelected->IsEnableRecord());
    int state = StateNone;
    if (m_pSelected && m_pSelected->IsPreviewing())
        state = m_pSelected->GetWndState() == 1 ? StateInstantPlayback : StateLive;
    SetBottomToolbarState(state);
    m_pBtnLocalRecord->setChecked(state != StateNone && m_pSelected->IsRecord());
    UpdateVolumeButton();
}

void CMainViewMulit::SetBottomToolbarState(int state)
{
    const bool entered = m_eBottomState != StateInstantPlayback;
    m_eBottomState = state;
    if (IsFileViewRow())
    {
        m_eBottomState = StateFileView;
        MakeFileView();
        m_pFramePreViewCtrl->hide();
        m_pTimeSlider->hide();
        m_pDate->hide();
        m_pFrameSnapshot->show();
        return;
    }
    if (m_pFrameSnapshot != nullptr)
        m_pFrameSnapshot->hide();
    m_pFramePreViewCtrl->show();
    m_pDate->show();
    m_pTimeSlider->setVisible(state == StateInstantPlayback && m_pSelected != nullptr);
    if (m_pSelected == nullptr)
        return;
    if (state == StateInstantPlayback)
    {
        ShowPlaybackBar(entered);
        m_pBtnLocalRecord->setToolTip(m_pSelected->IsRecord() ? tr("Stop Recording") : tr("Start Recording"));
    }
    else if (state == StateLive)
    {
        if (m_pBtnSnapshot->isEnabled() && StreamIsZeroChannel(m_pSelected->GetPreviewStream()))
            m_pBtnSnapshot->setEnabled(false);
        m_pBtnLocalRecord->setToolTip(m_pSelected->IsLocalRecord() ? tr("Stop Recording")
                                                                   : tr("Start Recording"));
    }
    m_pFramePreViewCtrl->show();
}

void CMainViewMulit::UpdateVolumeButton()
{
    if (m_pSelected == nullptr)
        return;
    const CHandle<CStream> camera = m_pSelected->GetPreviewStream();
    // Live video needs the preview, the instant-playback page a playback that plays.
    bool playing = m_pSelected->IsPreviewing();
    if (playing && m_pSelected->GetWndState() == 1)
        playing = m_pSelected->InstantPlayback()->IsPlaybacking();
    m_pVolumeBtn->setEnabled(playing && !camera.Empty() && !StreamIsZeroChannel(camera));
    const bool open = m_pSelected->IsOpenVoice();
    m_pVolumeBtn->SetVoiceOpened(open);
    // Read once: each window's start comes here, and decoding the image each time holds the UI
    // thread while a large wall starts.
    QIcon& icon = open ? m_volumeOpenedIcon : m_volumeClosedIcon;
    if (icon.isNull())
        icon = QIcon(open ? QStringLiteral(":/images/public/Volume/BigOpenSound.png")
                          : QStringLiteral(":/images/public/Volume/BigCloseSound.png"));
    if (m_pVolumeBtn->icon().cacheKey() != icon.cacheKey())
        m_pVolumeBtn->setIcon(icon);
}

void CMainViewMulit::OnReceiveLocalRecord()
{
    auto* window = qobject_cast<CPreviewPlayWnd*>(sender());
    if (window && !window->GetPreviewStream().Empty())
        UpdateBottomState();
}

void CMainViewMulit::OnSnapshotBtnClicked()
{
    if (m_pSelected)
        m_pSelected->Snapshot();
}

void CMainViewMulit::OnLocalRecordBtnClicked()
{
    if (m_pSelected)
        m_pSelected->Record();
    UpdateBottomState();
}

void CMainViewMulit::OnVolumeChanged(int value)
{
    if (m_pSelected && m_pSelected->GetVolume() != value)
        m_pSelected->SetVolume(static_cast<unsigned short>(value));
}

void CMainViewMulit::OnOpenVoice(bool open)
{
    if (m_pSelected == nullptr)
        return;
    if (open)
        m_pSelected->OpenVoice();
    else
        m_pSelected->CloseVoice();
    UpdateVolumeButton();
}

bool CMainViewMulit::IsFileViewRow() const
{
    const QModelIndex current = m_pGroupTree->currentIndex();
    if (!current.isValid())
        return false;
    bool known = false;
    const int kind = current.data(qDizid::RoleItemType).toInt(&known);
    return known && (kind == qDizid::ItemLocalClips || kind == qDizid::ItemSnapShots);
}

void CMainViewMulit::OnGroupSelectionChanged(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid())
        return;
    bool known = false;
    const int kind = current.data(qDizid::RoleItemType).toInt(&known);
    if (!known)
        return;
    if (kind == qDizid::ItemLocalClips || kind == qDizid::ItemSnapShots)
    {
        MakeFileView();
        ShowBrowser(kind == qDizid::ItemSnapShots ? m_pDisplayPic : m_pDisplayVideo, current.parent());
        return;
    }
    m_pStackedWidget->setCurrentWidget(m_pPagePlayArea);
    if (m_pFrameSnapshot != nullptr)
        m_pFrameSnapshot->hide();
    m_pFramePreViewCtrl->show();
    UpdateBottomState();
}

void CMainViewMulit::ShowBrowser(CDisplayPicture* browser, const QModelIndex& groupIndex)
{
    CDisplayPicture* other =
        browser == m_pDisplayPic ? static_cast<CDisplayPicture*>(m_pDisplayVideo) : m_pDisplayPic;
    browser->SetStreamComboBoxModel(groupIndex);
    m_pStackedWidget->setCurrentWidget(m_pPagePicture);
    other->hide();
    browser->show();
    m_pFramePreViewCtrl->hide();
    m_pTimeSlider->hide();
    m_pDate->hide();
    m_pFrameSnapshot->show();
    m_eBottomState = StateFileView;
    browser->resize(m_pStackedWidget->size());
    CHandle<Dizid::CGroup> group = GetGroup(groupIndex.row());
    browser->SetPictureGroup(group);
    browser->setFocus();
}

// ---- pop-ups, maximising, full screen ------------------------------------------------------------------

void CMainViewMulit::TogglePopup(QWidget* popup, QToolButton* opener, bool centred)
{
    if (m_pPopAnchor == opener)
    {
        m_pPopAnchor = nullptr;
        popup->hide();
        return;
    }
    popup->setFocusPolicy(Qt::StrongFocus);
    const QPoint corner = opener->mapToGlobal(QPoint(0, 0));
    const int x = centred ? corner.x() - popup->width() / 2 : corner.x();
    popup->move(x, corner.y() - popup->height());
    popup->show();
    popup->activateWindow();
    m_pPopAnchor = opener;
}

void CMainViewMulit::OnCutMoreBtnClicked()
{
    // The picker offers the divisions the page's windows fill.
    EnsureAllWindows();
    if (!m_pSelectCutNum->isVisible())
        m_pSelectCutNum->FitToWindows(); // placed by its size
    TogglePopup(m_pSelectCutNum, m_pBtnCutMore, false);
}

void CMainViewMulit::OnCutBtnNumClicked(int type)
{
    // A choice closes the picker, as a menu would.
    if (m_pPopAnchor == m_pBtnCutMore)
        m_pPopAnchor = nullptr;
    m_pSelectCutNum->hide();
    LayoutPlayWnd(type);
}

void CMainViewMulit::OnDoubleClickedPlayWnd()
{
    auto* window = qobject_cast<CPreviewPlayWnd*>(sender());
    if (window == nullptr || !IsContainWindow(window))
        return;
    if (IsFullPlayArea(window) && CInterfaceSplitManager::GetXPlayWndCountByType(m_typeSplite) != 1)
    {
        m_pSplitManager->ShowNormal();
        return;
    }
    if (!window->IsPreviewing() && window->GetWndState() != 1)
        return;
    m_pSplitManager->ShowMaximized(window);
}

bool CMainViewMulit::IsFullPlayArea(const CPreviewPlayWnd* window) const
{
    return window != nullptr && window->width() == m_pFramePlayArea->width();
}

void CMainViewMulit::FullScreenCtrl()
{
    if (m_bFullScreen)
        ExitFullScreen();
    else
        EnterFullScreen();
}

void CMainViewMulit::EnterFullScreen()
{
    const bool ptzShown = m_pPTZWnd && m_pPTZWnd->isVisible();
    QWidget* parent =
        CUiSingleton<ClientRestoreMgr>::Instance()->GetParentWndByValue(ClientRestoreMgr::FrameType(m_iType));
    if (parent == nullptr)
        parent = window() != m_pFramePlayArea ? window() : nullptr;
    m_pFullScreenParent = parent;
    if (parent == nullptr)
        return;
    QScreen* shown = screen();
    m_pFramePlayArea->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (shown)
        m_pFramePlayArea->move(shown->geometry().topLeft());
    m_pFramePlayArea->showMaximized();
    if (shown)
        m_pFramePlayArea->setGeometry(shown->geometry());
    parent->hide();
    m_pSplitManager->ReDisplay(CInterfaceSplitManager::GetTypeNameBySplitType(m_typeSplite));
    m_bFullScreen = true;
    if (ptzShown)
        m_pPTZWnd->show();
}

void CMainViewMulit::ExitFullScreen()
{
    if (m_pFullScreenParent == nullptr)
        return;
    m_pFramePlayArea->setWindowFlags(Qt::Widget);
    m_pPagePlayArea->layout()->addWidget(m_pFramePlayArea);
    m_pFramePlayArea->showNormal();
    m_pSplitManager->ShowNormal();
    m_pFullScreenParent->show();
    m_bFullScreen = false;
}

bool CMainViewMulit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pFramePlayArea)
    {
        if (event->type() == QEvent::Hide)
        {
            m_pSelectCutNum->hide();
            m_pCycleParams->hide();
            m_pPopAnchor = nullptr;
        }
        if (m_bFullScreen && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        {
            ExitFullScreen();
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CMainViewMulit::OnShrinkBtnClicked()
{
    m_bTreeHidden = !m_bTreeHidden;
    m_pBtnShrink->setStyleSheet(QString::fromLatin1(m_bTreeHidden ? s_shrinkShow : s_shrinkHide));
    m_pFrameGroup->setVisible(!m_bTreeHidden);
}

QPoint CMainViewMulit::GetPTZPos() const
{
    const QPoint corner = m_pFramePlayState->mapToGlobal(QPoint(0, 0));
    return {corner.x() + 2, corner.y() - (m_pPTZWnd ? m_pPTZWnd->height() : 0)};
}

// ---- page base -----------------------------------------------------------------------------------------

bool CMainViewMulit::IsClose()
{
    if (!IsAnyWindowWorking())
        return true;
    if (CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("This operation will stop preview, do you want continue?"), this) != 1)
        return false;
    StopWorking();
    return true;
}

void CMainViewMulit::OnClose()
{
    StopAllPreview();
    StopRecordDayFinder();
    for (CPreviewPlayWnd* window : m_playWnds)
    {
        window->SetPTZWnd(static_cast<CPTZControlWnd*>(nullptr));
        ConnectWindow(window, false);
    }
    SetPTZWnd(nullptr);
    if (m_pSelected)
        m_pSelected->SetBorderColor(0);
    m_pSelected = nullptr;
}

void CMainViewMulit::OnDisplayScaleChanged()
{
    if (m_pContainer != nullptr)
        m_pContainer->RestorePlayWndScaleType();
}
