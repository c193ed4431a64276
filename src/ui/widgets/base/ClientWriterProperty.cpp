#include "ui/widgets/base/ClientWriterProperty.h"

CClientWriterProperty::~CClientWriterProperty()
{
    if (m_pWnd && m_pWnd->parent() == nullptr)
        delete m_pWnd.data();
}

void CClientWriterProperty::SetWnd(int id, QWidget* window, QWidget* parentWindow)
{
    m_nId = id;
    m_pWnd = window;
    m_pParentWnd = parentWindow;
}

void CClientWriterProperty::Detach()
{
    m_pWnd = nullptr;
    m_pParentWnd = nullptr;
}

void CClientWriterProperty::InsertValue(int index, FrameType type)
{
    m_listValues.insert(qBound(0, index, static_cast<int>(m_listValues.size())), type);
}

void CClientWriterProperty::MoveValue(int from, int to)
{
    const int count = static_cast<int>(m_listValues.size());
    if (from >= 0 && from < count && to >= 0 && to < count)
        m_listValues.move(from, to);
}
