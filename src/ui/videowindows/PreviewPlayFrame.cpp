#include "PreviewPlayFrame.h"

#include "ui/video/VideoSurface.h"

#include <QEvent>
#include <QGridLayout>

CPreviewPlayFrame::CPreviewPlayFrame(QWidget* parent) : CBasePreviewPlayFrame(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_pVideoArea = new qDizid::CVideoSurface(this);
    grid->addWidget(m_pVideoArea, 0, 0);
}

bool CPreviewPlayFrame::event(QEvent* event)
{
    if (event->type() == QEvent::Enter)
        emit MouseEnterSig();
    else if (event->type() == QEvent::Leave)
        emit MouseLeaveSig();
    return CBasePreviewPlayFrame::event(event);
}
