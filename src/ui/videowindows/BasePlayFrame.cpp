#include "BasePlayFrame.h"

#include "ui/video/VideoSurface.h"

CBasePlayFrame::CBasePlayFrame(QWidget* parent) : QFrame(parent)
{
    m_pVideoArea = new qDizid::CVideoSurface(this);
    m_pVideoArea->move(m_nHBorder, m_nVBorder);
    m_pVideoArea->setFocusPolicy(Qt::StrongFocus);
    m_pVideoArea->setContextMenuPolicy(Qt::CustomContextMenu);
}

CBasePlayFrame::~CBasePlayFrame() = default;

void CBasePlayFrame::SetBorderColor(int color)
{
    const QString colour = color == 1 ? QStringLiteral("yellow") : QStringLiteral("black");
    setStyleSheet(QStringLiteral("QFrame#%1{border: 1px solid %2; background-color: rgb(77,82 ,86);}")
                      .arg(objectName(), colour));
    m_bSelected = color == 1;
}

void* CBasePlayFrame::GetPlayWndId() const
{
    return m_pVideoArea->Handle();
}
