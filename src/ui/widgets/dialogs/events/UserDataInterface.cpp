#include "ui/widgets/dialogs/events/UserDataInterface.h"

void CUserDataInterface::SetData(const QVariant& value, int key)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
    {
        if (it->first != key)
            continue;
        if (!value.isValid())
            m_entries.erase(it);
        else if (it->second.metaType() != value.metaType() || it->second != value)
            it->second = value;
        return;
    }
    if (value.isValid())
        m_entries.append(qMakePair(key, value));
}

QVariant CUserDataInterface::GetData(int key) const
{
    for (const auto& entry : m_entries)
        if (entry.first == key)
            return entry.second;
    return QVariant();
}
