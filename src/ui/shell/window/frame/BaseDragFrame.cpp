#include "ui/shell/window/frame/BaseDragFrame.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QStackedWidget>

#include "module/Public/Singleton.h"
#include "ui/shell/title/StatusWidget.h"
#include "ui/shell/title/WindowTitle.h"
#include "ui/shell/window/pages/BaseFrame.h"
#include "ui/shell/window/pages/LayoutStore.h"
#include "ui/shell/window/pages/MainViewAccess.h"
#include "ui/shell/window/pages/MainViewRequest.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/shell/window/tabs/TabScene.h"
#include "ui/shell/window/tabs/TabView.h"
#include "ui/widgets/dialogs/events/CustomEvent.h"

using qDizid::struFrameTypeData;

namespace
{

CViewStoregeManager& Registry()
{
    return *Dizid::CSingleton<CViewStoregeManager>::Instance();
}

CMainViewAccess* MainViews()
{
    return Registry().GetMainViewAccess();
}

} // namespace

CBaseDragFrame::CBaseDragFrame(QWidget* parent) : QFrame(parent), m_iWndId(Registry().TakeWindowId())
{
    resize(1024, 768);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    if (m_iWndId == 0)
    {
        qDizid::LayoutStore().RecordWnd(m_iWndId, this, parentWidget());
    }
    else
    {
        setStyleSheet(QStringLiteral("CBaseDragFrame{border:1px solid black;}"));
        qDizid::LayoutStore().RecordWnd(m_iWndId, this, this);
    }
    BuildTitleBar(m_iWndId == 0 ? parentWidget() : this);
    if (m_pTitle != nullptr)
        grid->addWidget(m_pTitle, 0, 0);

    auto* topFrame = new QFrame(this);
    topFrame->setObjectName(QStringLiteral("pTopFrame"));
    topFrame->setFixedHeight(42);
    topFrame->setStyleSheet(QStringLiteral(
        "QGraphicsView,QFrame#pTopFrame{background-image:url(:/images/Tab/tab_bg.png); border:none;}"));
    grid->addWidget(topFrame, 1, 0);
    m_pPageStack = new QStackedWidget(this);
    grid->addWidget(m_pPageStack, 2, 0);

    m_pTabScene = new CTabScene(this);
    m_pTabView = new CTabView(m_pTabScene, topFrame);
    auto* topGrid = new QGridLayout(topFrame);
    topGrid->setContentsMargins(0, 0, 0, 0);
    topGrid->addWidget(m_pTabView, 0, 0);
    if (m_iWndId == 0)
        BuildStatusArea(parentWidget(), topFrame);

    connect(m_pTabScene, &CTabScene::SignalTabAboutToClose, this, &CBaseDragFrame::OnTabClosed);
    connect(m_pTabScene, &CTabScene::SignalCurrentChanged, this, &CBaseDragFrame::OnTabChanged);
    connect(m_pTabScene, &CTabScene::SignalTabMoved, this, &CBaseDragFrame::OnTabMoved);
}

CBaseDragFrame::~CBaseDragFrame()
{
    // The pages of the tabs leave their tabs; the registry keeps them.
    for (int i = 0; i < m_pTabScene->Count(); ++i)
    {
        if (CBaseFrame* page = Registry().GetViewByType(m_pTabScene->TabData(i).toInt()))
            page->SetVisibled(false);
    }
    qDizid::DetachPages(this);
    qDizid::LayoutStore().RemoveWnd(m_iWndId);
}

void CBaseDragFrame::BuildTitleBar(QWidget* owner)
{
    auto* title = new CWindowTitle(owner, m_iWndId == 0);
    m_pTitle = title;
    if (m_iWndId == 0)
    {
        connect(title, &CWindowTitle::ShowPage, this, &CBaseDragFrame::OnShowPage);
        connect(this, &CBaseDragFrame::SignalCloseWindow, title, &CWindowTitle::OnCloseWindow);
        connect(this, &CBaseDragFrame::SignalOpenSystem, title, &CWindowTitle::OnOpenSystemOption);
    }
    connect(this, &CBaseDragFrame::SignalShowSize, title, &CWindowTitle::OnShowSize);
}

void CBaseDragFrame::BuildStatusArea(QWidget* mainWindow, QWidget* topFrame)
{
    auto* status = new StatusWidget(topFrame);
    status->setFixedSize(186, 36);
    static_cast<QGridLayout*>(topFrame->layout())->addWidget(status, 0, 1);
    status->SetMainWindow(mainWindow);
    connect(status, &StatusWidget::SignalCurrentDateChange, this, &CBaseDragFrame::OnCurrentDateChange);
    connect(status, &StatusWidget::SignalMemNotEnough, this, &CBaseDragFrame::OnMemNotEnough);
    connect(status, &StatusWidget::SignalRestartPreviews, this, &CBaseDragFrame::OnRestartPreviews);
    status->hide();
    m_pStatus = status;
}

void CBaseDragFrame::ShowPageByType(int type)
{
    if (qDizid::IsMainViewType(type) && MainViews() != nullptr)
        MainViews()->OpenMainView(type);
    if (type == struFrameTypeData::SystemOption)
    {
        emit SignalOpenSystem(0);
        return;
    }
    CBaseFrame* page = Registry().CreatViewByType(type);
    if (page == nullptr)
        return;
    if (!page->GetVisible())
    {
        page->SetVisibled(true);
        page->ShowInTab();
        const bool panelFirst = m_pTabScene->TabData(0).toInt() == struFrameTypeData::ControlPanel;
        InsertTab(panelFirst ? 1 : 0, type);
        return;
    }
    const int index = FindTab(type);
    if (index >= 0)
        m_pTabScene->SetCurrentIndex(index);
}

void CBaseDragFrame::InsertTab(int index, int type)
{
    if (m_pTabScene->Count() > 0 && m_pTabScene->TabData(0).toInt() != struFrameTypeData::ControlPanel)
        m_pTabScene->FixTab(0, false);
    CViewStoregeManager& registry = Registry();
    index = m_pTabScene->InsertTab(index, QIcon(registry.GetTabIconByType(type)),
                                   registry.GetTabNameByType(type), type);
    // The layout store learns of the tab before it may move, so a move is mirrored there.
    const auto frameType = qDizid::AsFrameType(type);
    qDizid::LayoutStore().InsertValue(m_iWndId, index, frameType);
    qDizid::LayoutStore().SetCurrentValue(m_iWndId, frameType);
    if (type == struFrameTypeData::ControlPanel)
        m_pTabScene->FixTab(index, true);
    m_pTabScene->SetCurrentIndex(FindTab(type));
}

void CBaseDragFrame::MarkTab(int type, int count)
{
    const int index = FindTab(type);
    if (index >= 0)
        m_pTabScene->SetTabAlert(index, count);
}

int CBaseDragFrame::FindTab(int type) const
{
    for (int i = 0; i < m_pTabScene->Count(); ++i)
    {
        const QVariant data = m_pTabScene->TabData(i);
        if (data.isValid() && data.toInt() == type)
            return i;
    }
    return -1;
}

void CBaseDragFrame::OnTabChanged(int iIndex)
{
    if (iIndex == -1)
        return;
    const int type = m_pTabScene->TabData(iIndex).toInt();
    CBaseFrame* page = Registry().GetViewByType(type);
    if (page == nullptr)
        return;
    qDizid::LayoutStore().SetCurrentValue(m_iWndId, qDizid::AsFrameType(type));
    page->SetVisibled(true);
    while (m_pPageStack->count() > 0)
        m_pPageStack->removeWidget(m_pPageStack->widget(0));
    m_pPageStack->addWidget(page);
    m_pPageStack->setCurrentWidget(page);
    m_pPageStack->update();
}

void CBaseDragFrame::OnTabMoved(int from, int to)
{
    qDizid::LayoutStore().MoveValue(m_iWndId, from, to);
}

void CBaseDragFrame::OnTabClosed(int iType)
{
    CloseTab(iType);
}

bool CBaseDragFrame::CloseTab(int index)
{
    if (m_iWndId == 0 && m_pTabScene->Count() == 1)
    {
        emit SignalCloseWindow();
        return false;
    }
    const int type = m_pTabScene->TabData(index).toInt();
    CBaseFrame* page = Registry().CreatViewByType(type);
    if (page == nullptr || !page->IsClose())
        return false;
    page->SetVisibled(false);
    CloseManiView(type);
    if (m_iWndId != 0)
        page->setParent(nullptr); // the page outlives this window
    qDizid::LayoutStore().RemoveValue(m_iWndId, qDizid::AsFrameType(type));
    m_pTabScene->RemoveTab(index);
    if (m_iWndId == 0 && m_pTabScene->Count() == 1)
        m_pTabScene->FixTab(0, true);
    if (m_pTabScene->Count() == 0 && !m_bClosingAll)
        close();
    if (type == struFrameTypeData::AlarmEvent)
        emit SignalCloseAlarmFromTab();
    return true;
}

void CBaseDragFrame::OnShowPage(int iPageID)
{
    if (iPageID == struFrameTypeData::MainView)
    {
        iPageID = Registry().GetRealMainViewType();
        if (!qDizid::MayOpenMainView(iPageID, this, tr("Information"),
                                     tr("This operation will stop all cycle preview, do you want continue?")))
            return;
    }
    Registry().ShowView(iPageID);
}

void CBaseDragFrame::CloseManiView(int type)
{
    if (qDizid::IsMainViewType(type) && MainViews() != nullptr)
        MainViews()->CloseMainView(type);
}

void CBaseDragFrame::CloseDragFrame()
{
    if (m_pStatus != nullptr)
        m_pStatus->StopGetStatus();
}

void CBaseDragFrame::OnCurrentDateChange(QDate dateCurrent)
{
    if (MainViews() != nullptr)
        MainViews()->SetCurrentDate(dateCurrent);
}

void CBaseDragFrame::OnMemNotEnough()
{
    if (MainViews() != nullptr)
        MainViews()->SetMemNotEnoughStopPlay();
}

void CBaseDragFrame::OnRestartPreviews()
{
    if (MainViews() != nullptr)
        MainViews()->RestartMemStoppedPreviews();
}

bool CBaseDragFrame::event(QEvent* event)
{
    if (event->type() != static_cast<QEvent::Type>(qDizid::EventShowView))
        return QFrame::event(event);
    const auto* request = static_cast<qDizid::CCustomEvent*>(event);
    const int type = static_cast<int>(request->GetData(qDizid::KeyFirst).toUInt());
    if (type == struFrameTypeData::AlarmEvent)
        emit SignalShowMaxAlarm();
    ShowPageByType(type);
    return true;
}

void CBaseDragFrame::customEvent(QEvent* event)
{
    if (event->type() != static_cast<QEvent::Type>(qDizid::EventCurrentTab))
        return;
    const auto* request = static_cast<qDizid::CCustomEvent*>(event);
    const int index = FindTab(request->GetData(qDizid::KeyFirst).toInt());
    if (index >= 0)
        m_pTabScene->SetCurrentIndex(index);
}

void CBaseDragFrame::closeEvent(QCloseEvent* event)
{
    // Every tab that agrees is closed, also those after a page that refuses.
    m_bClosingAll = true;
    const int tabs = m_pTabScene->Count();
    int index = 0;
    for (int attempt = 0; attempt < tabs && index < m_pTabScene->Count(); ++attempt)
    {
        if (!CloseTab(index))
            ++index;
    }
    m_bClosingAll = false;
    if (m_pTabScene->Count() == 0)
        event->accept();
    else
        event->ignore();
}
