#include "ui/configkit/ConfigPage.h"

#include "ui/configkit/RecordCopy.h"

CConfigPage::CConfigPage(QWidget* parent) : QWidget(parent)
{
    m_fields.SetChangedHandler([this] { emit SignalChanged(); });
}

bool CConfigPage::IsDirty()
{
    m_fields.Store();
    for (const CRecordCopy* record : m_records)
    {
        if (record->IsDirty())
            return true;
    }
    return false;
}
