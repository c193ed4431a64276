#include "ui/configkit/FieldTable.h"

#include <QSignalBlocker>
#include <QWidget>

CFieldTable::CFieldTable() : m_pContext(std::make_unique<QObject>()) {}

CFieldTable::~CFieldTable() = default;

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
