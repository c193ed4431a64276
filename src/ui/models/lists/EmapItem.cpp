#include "ui/models/lists/EmapItem.h"

#include "ui/models/ItemRoles.h"
#include "ui/models/lists/EmapModel.h"

CEmapItem::CEmapItem(const Dizid::CHandle<Dizid::CEmap>& map, EmapModel* model) : m_map(map), m_pModel(model)
{
    setEditable(false);
    setData(qDizid::ItemEmap, qDizid::RoleItemType);
    RegisterWith(m_map.GetLink());
}

CEmapItem::~CEmapItem()
{
    UnregisterWithAll();
}

void CEmapItem::Update()
{
    if (m_pModel != nullptr)
        m_pModel->UpdateMap(m_map);
}
