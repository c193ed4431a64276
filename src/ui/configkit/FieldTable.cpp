#include "ui/configkit/FieldTable.h"

#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>

namespace
{
// The tables alive, in the order they were made; UI thread only, as the tables.
std::vector<CFieldTable*>& AliveTables()
{
    static std::vector<CFieldTable*> s_tables;
    return s_tables;
}
} // namespace

CFieldTable::CFieldTable() : m_pContext(std::make_unique<QObject>())
{
    AliveTables().push_back(this);
}

CFieldTable::~CFieldTable()
{
    auto& tables = AliveTables();
    tables.erase(std::remove(tables.begin(), tables.end(), this), tables.end());
}

std::vector<CFieldTable*> CFieldTable::Alive()
{
    return AliveTables();
}

CFieldTable& CFieldTable::Add(tagField field)
{
    if (field.watch)
        field.watch(m_pContext.get(), [this] { OnWidgetChanged(); });
    m_fields.push_back(std::move(field));
    return *this;
}

CFieldTable& CFieldTable::Add(std::vector<tagField> fields)
{
    for (tagField& field : fields)
        Add(std::move(field));
    return *this;
}

void CFieldTable::Load()
{
    m_bLoading = true;
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (const tagField& field : m_fields)
    {
        if (field.widget != nullptr)
            blockers.push_back(std::make_unique<QSignalBlocker>(field.widget));
    }
    for (const tagField& field : m_fields)
    {
        if (field.load)
            field.load();
    }
    blockers.clear();
    m_bLoading = false;
}

void CFieldTable::Store()
{
    for (const tagField& field : m_fields)
    {
        if (field.store)
            field.store();
    }
}

std::optional<tagInvalidField> CFieldTable::FirstInvalid()
{
    Store();
    for (const tagField& field : m_fields)
    {
        if (!field.check)
            continue;
        const QString reason = field.check();
        if (!reason.isEmpty())
            return tagInvalidField{field.widget, field.label, reason};
    }
    return std::nullopt;
}

void CFieldTable::OnWidgetChanged()
{
    if (!m_bLoading && m_changed)
        m_changed();
}
