#include "ui/models/StreamItem.h"

#include "ui/models/GroupModel.h"

CStreamItem::CStreamItem(const Dizid::CHandle<Dizid::CStream>& stream, CGroupModel* model)
    : m_stream(stream), m_pModel(model)
{
    RegisterWith(m_stream.GetLink());
}

CStreamItem::~CStreamItem()
{
    UnregisterWithAll();
}

void CStreamItem::Update()
{
    if (m_pModel != nullptr && !m_stream.Empty())
        m_pModel->UpdateStream(m_stream);
}
