#include "PreviewPlayFrame.h"

#include "ui/MainViewBusiness/PreviewStreamMgr.h"
#include "ui/PreviewPlayWnd/LiveWindowMark.h"
#include "ui/video/VideoSurface.h"

#include <QEvent>
#include <QGridLayout>

CPreviewPlayFrame::CPreviewPlayFrame(QWidget* parent) : CBasePreviewPlayFrame(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_pVideoArea = new qDizid::CVideoSurface(this);
    grid->addWidget(m_pVideoArea, 0, 0);
    // A pop-up's frozen picture is marked as a live-view window's is.
    m_pMark = new CLiveWindowMark(m_pVideoArea);
    CLiveWindowMark* mark = m_pMark;
    connect(
        PreviewBridge(), &CPreviewStreamMgr::UpdatePlayStateSig, mark,
        [mark](Dizid::CPreviewStream::StateType state, unsigned int) { mark->FollowPreviewState(state); },
        Qt::QueuedConnection);
}

QString CPreviewPlayFrame::StateMarkText() const
{
    return m_pMark->Text();
}

bool CPreviewPlayFrame::event(QEvent* event)
{
    if (event->type() == QEvent::Enter)
        emit MouseEnterSig();
    else if (event->type() == QEvent::Leave)
        emit MouseLeaveSig();
    return CBasePreviewPlayFrame::event(event);
}
