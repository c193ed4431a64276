#include "PreviewWndContainer.h"

namespace
{
CPreviewWndContainer* s_pInstalled = nullptr;
} // namespace

void CPreviewWndContainer::Install(CPreviewWndContainer* container)
{
    s_pInstalled = container;
}

CPreviewWndContainer& CPreviewWndContainer::Instance()
{
    static CPreviewWndContainer s_none;
    return s_pInstalled ? *s_pInstalled : s_none;
}

bool CPreviewWndContainer::HasStreamItem(const Dizid::CHandle<Dizid::CStream>& camera) const
{
    return !camera.Empty();
}

void CPreviewWndContainer::UpdateStreamIcon(const Dizid::CHandle<Dizid::CStream>&) {}

void CPreviewWndContainer::SetStreamRecordState(int, unsigned int) {}

bool CPreviewWndContainer::IsStreamRecord(const Dizid::CHandle<Dizid::CStream>&) const
{
    return false;
}

void CPreviewWndContainer::StopStreamRecord(const Dizid::CHandle<Dizid::CStream>&) {}

bool CPreviewWndContainer::IsStateSaved() const
{
    return false;
}

bool CPreviewWndContainer::IsPlayWndInCyclePreview(int) const
{
    return false;
}

bool CPreviewWndContainer::IsStreamPreview(const Dizid::CHandle<Dizid::CStream>&) const
{
    return false;
}

bool CPreviewWndContainer::ExchangePreview(int, int)
{
    return false;
}

QPoint CPreviewWndContainer::GetPTZPos(QWidget*) const
{
    return {};
}

QWidget* CPreviewWndContainer::GetShowPtzMainView() const
{
    return nullptr;
}
