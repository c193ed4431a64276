#include "KBCmdReceverMgr.h"

void CKBCmdReceverMgr::SetCurPreviewWndIndex(int index)
{
    if (index == m_iCurPreviewWndIndex)
        return;
    m_iSelectState = 0;
    m_iCurPreviewWndIndex = index;
}

int CKBCmdReceverMgr::GetCurPreviewWndIndex() const
{
    return m_iSelectState != 0 ? -1 : m_iCurPreviewWndIndex;
}
