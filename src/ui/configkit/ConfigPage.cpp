#include "ui/configkit/ConfigPage.h"

#include "ui/configkit/PageLook.h"
#include "ui/configkit/RecordCopy.h"

#include <algorithm>
#include <cstring>

CConfigPage::CConfigPage(QWidget* parent) : QWidget(parent)
{
    m_fields.SetChangedHandler([this] { emit SignalChanged(); });
    qDizid::ConfigKit::StyleHeadingsWhenPolished(this);
}

void CConfigPage::AddRecordPart(CRecordCopy& record, size_t offset, size_t size)
{
    // Kept within the record: a part past its end compares nothing.
    const size_t at = std::min(offset, record.Size());
    m_parts.push_back({&record, at, std::min(size, record.Size() - at)});
}

bool CConfigPage::IsDirty()
{
    m_fields.Store();
    for (const CRecordCopy* record : m_records)
    {
        if (record->IsDirty())
            return true;
    }
    for (const tagRecordPart& part : m_parts)
    {
        const auto* working = static_cast<const unsigned char*>(part.record->WorkingBytes()) + part.offset;
        const auto* loaded = static_cast<const unsigned char*>(part.record->LoadedBytes()) + part.offset;
        if (part.record->GetState() == CRecordCopy::State::Loaded &&
            std::memcmp(working, loaded, part.size) != 0)
            return true;
    }
    return false;
}

void CConfigPage::KeepKeysLast(std::initializer_list<QWidget*> keys)
{
    QWidget* last = this;
    while (isAncestorOf(last->nextInFocusChain()))
        last = last->nextInFocusChain();
    for (QWidget* key : keys)
    {
        QWidget::setTabOrder(last, key);
        last = key;
    }
}
