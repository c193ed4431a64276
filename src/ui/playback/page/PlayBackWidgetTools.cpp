// The playback page's floating side tools: the smart-search frame and the tag tool bar, each
// wired to the selected window and placed at its lower right corner.
#include "ui/playback/page/PlayBackWidget.h"

#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/page/PlaybackPageRules.h"
#include "ui/playback/tags/PlaybackTagToolBar.h"
#include "ui/playback/window/PlaybackWnd.h"
#include "ui/videowindows/PlayWndBottom.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/buttons/ToolButton.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

namespace
{
constexpr int kToolNone = 0;
constexpr int kToolSmart = 1;
constexpr int kToolTag = 2;
constexpr int kEventDebounceMs = 500;

const char* const kToolButtonStyle =
    " QToolButton{border: transparent;color: rgb(255, 255, 255);}"
    "QToolButton:hover{border-image: url(:/images/MainView/Preview/hover.png);}"
    "QToolButton:disabled{color: rgb(128, 128, 128);}";

template <typename Button>
Button* MakeToolButton(QFrame* frame, const QString& icon, const QString& tip)
{
    auto* button = new Button(frame);
    button->setFixedSize(22, 22);
    button->setStyleSheet(QString::fromLatin1(kToolButtonStyle));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tip);
    return button;
}
} // namespace

void CPlayBackWidget::CreateSideTools()
{
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    state.m_pTagToolBar = new CPlaybackTagToolBar(this);
    state.m_pTagToolBar->hide();
    auto* frame = new QFrame(this, Qt::Tool | Qt::FramelessWindowHint);
    frame->setObjectName(QStringLiteral("m_pDynamicFrame"));
    frame->setMinimumWidth(300);
    frame->setStyleSheet(QStringLiteral("QFrame{background:black;border:2px solid gray;}"));
    state.m_pDynamicFrame = frame;
    state.m_pDrawAreaBtn = MakeToolButton<QToolButton>(
        frame, QStringLiteral(":/images/Playback/DynamicPainter.png"), tr("Draw Area"));
    state.m_pAllAreaBtn = MakeToolButton<QToolButton>(
        frame, QStringLiteral(":/images/Playback/DynamicFullScreen.png"), tr("All Area"));
    state.m_pClearAreaBtn = MakeToolButton<QToolButton>(
        frame, QStringLiteral(":/images/Playback/DynamicClearScreen.png"), tr("Clear Area"));
    state.m_pSensitivitySlider = new CSlider(frame);
    state.m_pSensitivitySlider->setOrientation(Qt::Horizontal);
    state.m_pSensitivitySlider->SetShowTicks(true);
    state.m_pSensitivitySlider->SetTickStrings(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    state.m_pSensitivitySlider->setFixedSize(100, 24);
    state.m_pSensitivitySlider->setFocusPolicy(Qt::NoFocus);
    state.m_pAnalysisBtn = MakeToolButton<QToolButton>(
        frame, QStringLiteral(":/images/Playback/DynamicAnalysis.png"), tr("Start"));
    state.m_pPrevEventBtn = MakeToolButton<CToolButton>(
        frame, QStringLiteral(":/images/Playback/DynamicPre.png"), tr("Previous Event"));
    state.m_pNextEventBtn = MakeToolButton<CToolButton>(
        frame, QStringLiteral(":/images/Playback/DynamicNext.png"), tr("Next Event"));
    for (CToolButton* button : {state.m_pPrevEventBtn, state.m_pNextEventBtn})
    {
        button->SetClickIntervalEnable(true);
        button->SetClickInterval(kEventDebounceMs);
        button->setEnabled(false); // no hit yet; the selected window's tick offers them
    }
    state.m_pCloseAnalysisBtn = MakeToolButton<QToolButton>(
        frame, QStringLiteral(":/images/Playback/CloseDynamicAnalysis.png"), tr("Close Analysis"));
    // Named after their members, so that a window can find them among the page's children.
    const QList<QPair<QWidget*, const char*>> names = {
        {state.m_pDrawAreaBtn, "m_pDrawAreaBtn"},   {state.m_pAllAreaBtn, "m_pAllAreaBtn"},
        {state.m_pClearAreaBtn, "m_pClearAreaBtn"}, {state.m_pSensitivitySlider, "m_pSensitivitySlider"},
        {state.m_pAnalysisBtn, "m_pAnalysisBtn"},   {state.m_pPrevEventBtn, "m_pPrevEventBtn"},
        {state.m_pNextEventBtn, "m_pNextEventBtn"}, {state.m_pCloseAnalysisBtn, "m_pCloseAnalysisBtn"},
        {state.m_pTagToolBar, "m_pTagToolBar"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("pDynamicGridLayout"));
    grid->setContentsMargins(4, 2, 4, 2);
    const QList<QWidget*> row = {state.m_pDrawAreaBtn,       state.m_pAllAreaBtn,      state.m_pClearAreaBtn,
                                 state.m_pSensitivitySlider, state.m_pAnalysisBtn,     state.m_pPrevEventBtn,
                                 state.m_pNextEventBtn,      state.m_pCloseAnalysisBtn};
    for (int column = 0; column < row.size(); ++column)
        grid->addWidget(row.at(column), 0, column);
    frame->hide();
}

void CPlayBackWidget::RewireDynamicButtons()
{
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(state.m_pDrawAreaBtn),
                                    static_cast<QAbstractButton*>(state.m_pAllAreaBtn),
                                    static_cast<QAbstractButton*>(state.m_pClearAreaBtn),
                                    static_cast<QAbstractButton*>(state.m_pAnalysisBtn),
                                    static_cast<QAbstractButton*>(state.m_pPrevEventBtn),
                                    static_cast<QAbstractButton*>(state.m_pNextEventBtn)})
        disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    // Before the first selection the buttons serve window 0.
    CPlaybackWnd* window = state.GetSelectWnd() != nullptr ? state.GetSelectWnd() : state.Window(0);
    if (window == nullptr)
        return;
    connect(state.m_pDrawAreaBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnDrawArea);
    connect(state.m_pAllAreaBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnDrawFullScreen);
    connect(state.m_pClearAreaBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnClearScreen);
    connect(state.m_pAnalysisBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnAnalysis);
    connect(state.m_pPrevEventBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnDynamicPrevious);
    connect(state.m_pNextEventBtn, &QToolButton::clicked, window, &CPlaybackWnd::OnDynamicNext);
}

QPoint CPlayBackWidget::ToolPlace(const QWidget* tool) const
{
    const CPlaybackWnd* window = m_pPrivate->GetSelectWnd();
    const QPoint anchor =
        window->mapToGlobal(QPoint(window->width() - tool->width() - 1, window->height() - 1));
    const int bottomBar =
        window->IsShowBottom() && window->Bottom() != nullptr ? window->Bottom()->height() : 0;
    QScreen* screen = QGuiApplication::screenAt(anchor);
    if (screen == nullptr)
        screen = this->screen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    return qDizid::PlaceFloatingTool(anchor, qDizid::GetAvailablePoint(anchor), tool->size(), area,
                                     bottomBar);
}

void CPlayBackWidget::OnShowToolBar(int id)
{
    switch (m_pPrivate->m_mapToolBarState[id])
    {
    case kToolSmart:
        OnShowDynamicFrame(id);
        break;
    case kToolTag:
        OnShowTagToolBar(id);
        break;
    default:
        m_pPrivate->m_pDynamicFrame->hide();
        m_pPrivate->m_pTagToolBar->hide();
        break;
    }
}

void CPlayBackWidget::OnShowDynamicFrame(int id)
{
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    RewireDynamicButtons();
    if (state.Remote(id) == nullptr || !state.IsPlaying(id) || !state.IsSupportSmart(id))
    {
        state.m_pDynamicFrame->hide();
        return;
    }
    if (state.m_mapToolBarState[id] == kToolNone || state.GetSelectWnd() == nullptr)
        return;
    state.m_pDynamicFrame->move(ToolPlace(state.m_pDynamicFrame));
    state.m_pDynamicFrame->show();
    state.m_pTagToolBar->hide();
}

void CPlayBackWidget::OnShowTagToolBar(int id)
{
    CPlayBackWidgetPrivate& state = *m_pPrivate;
    CPlaybackTagToolBar* tags = state.m_pTagToolBar;
    disconnect(tags, &CPlaybackTagToolBar::SignalDefaultAddTag, nullptr, nullptr);
    disconnect(tags, &CPlaybackTagToolBar::SignalCustomAddTag, nullptr, nullptr);
    disconnect(tags, &CPlaybackTagToolBar::SignalEditTag, nullptr, nullptr);
    CPlaybackWnd* window = state.GetSelectWnd();
    if (window != nullptr)
    {
        connect(tags, &CPlaybackTagToolBar::SignalDefaultAddTag, window, &CPlaybackWnd::OnAddDefaultTag);
        connect(tags, &CPlaybackTagToolBar::SignalCustomAddTag, window, &CPlaybackWnd::OnAddCustomTag);
        connect(tags, &CPlaybackTagToolBar::SignalEditTag, window, &CPlaybackWnd::OnEditTag);
    }
    if (state.Remote(id) == nullptr || !state.IsSupportTag(id) || window == nullptr)
    {
        tags->hide();
        return;
    }
    state.m_pDynamicFrame->hide();
    if (state.m_mapToolBarState[id] != kToolTag)
        return;
    tags->move(ToolPlace(tags));
    tags->show();
}

void CPlayBackWidget::OnHideDynamicFrame()
{
    m_pPrivate->m_pDynamicFrame->hide();
    m_pPrivate->m_mapToolBarState[m_pPrivate->m_iSelectWnd] = kToolNone;
}

void CPlayBackWidget::OnHideTagToolBar()
{
    m_pPrivate->m_pTagToolBar->hide();
    m_pPrivate->m_mapToolBarState[m_pPrivate->m_iSelectWnd] = kToolNone;
}

void CPlayBackWidget::OnSensitivity(int iLevel)
{
    m_pPrivate->m_iSensitivity = iLevel + 1;
}

void CPlayBackWidget::hideEvent(QHideEvent* event)
{
    if (m_pPrivate->m_pDynamicFrame != nullptr)
        m_pPrivate->m_pDynamicFrame->hide();
    if (m_pPrivate->m_pTagToolBar != nullptr)
        m_pPrivate->m_pTagToolBar->hide();
    CBaseFrame::hideEvent(event);
}
