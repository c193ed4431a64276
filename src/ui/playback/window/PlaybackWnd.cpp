#include "ui/playback/window/PlaybackWnd.h"

#include "ui/playback/logic/PlaybackWidgetPrivate.h"

CPlaybackWnd::CPlaybackWnd(CPlayBackWidgetPrivate* pPrivate, QWidget* parent)
    : CPlayerFrame(parent), m_pPrivate(pPrivate)
{
}

CPlaybackWnd::~CPlaybackWnd()
{
    UnregisterWithAll();
}

void CPlaybackWnd::setObjectName(const QString& name)
{
    CPlayerFrame::setObjectName(name);
}

void CPlaybackWnd::SetId(unsigned int id)
{
    m_uWndId = id;
}

void CPlaybackWnd::SetStream(const Dizid::CHandle<Dizid::CStream>&) {}
void CPlaybackWnd::Reset() {}
void CPlaybackWnd::SetScaleType(int) {}
void CPlaybackWnd::SetViewWindowSize(int, int) {}
void CPlaybackWnd::Update() {}

void CPlaybackWnd::OnSelectedThis()
{
    emit SignalSelected(static_cast<int>(m_uWndId));
}

void CPlaybackWnd::OnPlay() {}
void CPlaybackWnd::OnPause() {}
void CPlaybackWnd::OnStop() {}
void CPlaybackWnd::OnFastPlay() {}
void CPlaybackWnd::OnSlowPlay() {}
void CPlaybackWnd::OnSingleFrame() {}
void CPlaybackWnd::OnDigitalZoom() {}
void CPlaybackWnd::OnOpenTag() {}
void CPlaybackWnd::OnOpenDynamic() {}
void CPlaybackWnd::OnSnapshot() {}
void CPlaybackWnd::OnRecord() {}
void CPlaybackWnd::OnDownLoad() {}
void CPlaybackWnd::OnOpenVoice() {}
void CPlaybackWnd::OnAddDefaultTag() {}
void CPlaybackWnd::OnAddCustomTag() {}
void CPlaybackWnd::OnEditTag() {}
void CPlaybackWnd::OnDrawArea() {}
void CPlaybackWnd::OnDrawFullScreen() {}
void CPlaybackWnd::OnClearScreen() {}
void CPlaybackWnd::OnCloseDynamic() {}
void CPlaybackWnd::OnAnalysis() {}
void CPlaybackWnd::OnDynamicPrevious() {}
void CPlaybackWnd::OnDynamicNext() {}
