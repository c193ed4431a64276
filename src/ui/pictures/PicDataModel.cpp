#include "ui/pictures/PicDataModel.h"

CPicDataModel::~CPicDataModel()
{
    ClearAll();
}

void CPicDataModel::Release(CDataItem* item) const
{
    if (m_bOwning)
        delete item;
}

void CPicDataModel::AddItem(unsigned int id, CDataItem* item)
{
    auto found = m_items.find(id);
    if (found != m_items.end())
    {
        if (found->second != item)
            Release(found->second);
        found->second = item;
        return;
    }
    m_items.emplace(id, item);
}

CDataItem* CPicDataModel::GetItem(unsigned int id) const
{
    auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

void CPicDataModel::DelItem(unsigned int id)
{
    auto found = m_items.find(id);
    if (found == m_items.end())
        return;
    Release(found->second);
    m_items.erase(found);
}

void CPicDataModel::ClearAll()
{
    for (auto& entry : m_items)
        Release(entry.second);
    m_items.clear();
}
