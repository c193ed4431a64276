#include "PreviewWndPtzPanel.h"

#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "ui/ptz/PTZControlWnd.h"

CPreviewWndPtzPanel::CPreviewWndPtzPanel(CPTZControlWnd* panel) : m_pPanel(panel) {}

QWidget* CPreviewWndPtzPanel::PanelWidget()
{
    return m_pPanel;
}

void CPreviewWndPtzPanel::SetControlHandle(Dizid::CPreviewStream* preview)
{
    if (m_pPanel)
        m_pPanel->SetControlHandle(preview);
}

Dizid::CHandle<Dizid::CStream> CPreviewWndPtzPanel::GetControlStream() const
{
    return m_pPanel ? m_pPanel->GetStream() : Dizid::CHandle<Dizid::CStream>();
}

void CPreviewWndPtzPanel::PTZControl(int command, int stop, int speed)
{
    if (m_pPanel && command >= 0 && stop >= 0)
        m_pPanel->PTZControl(static_cast<unsigned int>(command), static_cast<unsigned int>(stop), speed);
}

void CPreviewWndPtzPanel::SetEnableControl(bool enabled)
{
    if (m_pPanel)
        m_pPanel->SetEnableControl(enabled);
}

bool CPreviewWndPtzPanel::IsEnableControl() const
{
    return m_pPanel && m_pPanel->IsEnableControl();
}

void CPreviewWndPtzPanel::StopAutoPattern3DPos(bool autoPan, bool pattern, bool position3D)
{
    if (m_pPanel)
        m_pPanel->StopAutoPattern3DPos(autoPan, pattern, position3D);
}

bool CPreviewWndPtzPanel::PTZSelZoomIn(DEZ_POINT_FRAME& box)
{
    return m_pPanel && m_pPanel->PTZSelZoomIn(&box);
}
