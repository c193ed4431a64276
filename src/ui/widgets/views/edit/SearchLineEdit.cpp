#include "ui/widgets/views/edit/SearchLineEdit.h"

#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui_SearchLineEdit.h"

CSearchLineEdit::CSearchLineEdit(QWidget* parent)
    : QWidget(parent), m_pUi(new DizidUiForMac::Ui_CSearchLineEditUi)
{
    m_pUi->setupUi(this);
    m_pUi->m_pFilterLineEdit->setPlaceholderText(tr("Search..."));
    connect(m_pUi->m_pFilterLineEdit, &CFilterLineEdit::SignalFilterChanged, this,
            &CSearchLineEdit::SignalFilterChanged);
    connect(m_pUi->m_pSearchBtn, &QAbstractButton::clicked, this, &CSearchLineEdit::SignalSearch);
}

CSearchLineEdit::~CSearchLineEdit()
{
    delete m_pUi;
}

void CSearchLineEdit::SetPlaceholderText(const QString& text)
{
    m_pUi->m_pFilterLineEdit->setPlaceholderText(text);
}

QString CSearchLineEdit::GetCurrentFilterText() const
{
    return m_pUi->m_pFilterLineEdit->text();
}

void CSearchLineEdit::SetFocusToLineEdit()
{
    m_pUi->m_pFilterLineEdit->setFocus(Qt::OtherFocusReason);
}

bool CSearchLineEdit::LineEditHasFocus()
{
    return m_pUi->m_pFilterLineEdit->hasFocus();
}

void CSearchLineEdit::SetFocusToButton()
{
    m_pUi->m_pSearchBtn->setFocus();
}

void CSearchLineEdit::SetSelectContent(int start, int length)
{
    m_pUi->m_pFilterLineEdit->setSelection(start, length);
}

void CSearchLineEdit::SetTooltipToLineEdit(const QString& tip)
{
    m_pUi->m_pFilterLineEdit->setToolTip(tip);
}

void CSearchLineEdit::SetMaxLineEditLength(int maxBytes, QObject* parent)
{
    m_pUi->m_pFilterLineEdit->setValidator(new CRegExpValidator(maxBytes, parent));
}
