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
