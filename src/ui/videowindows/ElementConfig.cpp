#include "ui/videowindows/ElementConfig.h"

const ElementItem* ElementConfig::GetElementItem(int index) const
{
    if (index < 0 || index >= Size())
        return nullptr;
    return &m_items[index];
}

void ElementConfig::RemoveElementItem(int index)
{
    if (index >= 0 && index < Size())
        m_items.removeAt(index);
}
