#include "ui/widgets/views/edit/ValidateLineEdit.h"

#include <QStyle>

#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/AddressCheck.h"

CValidateLineEdit::CValidateLineEdit(QWidget* parent)
    : CLineEdit(parent), m_forbidden(qDizid::ForbiddenCharacterPattern(QStringLiteral("\\/:*?\"<>|")))
{
    m_strTip = TipFor(QStringLiteral("/\\:*?\"<>|"));
    connect(this, &QLineEdit::textEdited, this, &CValidateLineEdit::OnTextEdited);
    connect(this, &QLineEdit::textChanged, this, &CValidateLineEdit::OnTextChanged);
}

QString CValidateLineEdit::TipFor(const QString& characters)
{
    QString tip = tr("Input cannot contain any of the following characters:") + QLatin1Char('\n');
    for (const QChar c : characters)
        tip += QLatin1Char(' ') + c;
    return tip;
}

void CValidateLineEdit::SetRegExp(const QRegularExpression& regExp, const QString& tip)
{
    m_forbidden = regExp;
    m_strTip = tip;
    m_bCustomTip = true;
}

QString CValidateLineEdit::Tip() const
{
    return m_strTip;
}

bool CValidateLineEdit::IsForbidden(const QString& text) const
{
    return m_forbidden.match(text).hasMatch();
}

void CValidateLineEdit::Accept(const QString& text)
{
    SetInvalid(false);
    if (text == m_strAccepted)
        return;
    m_strAccepted = text;
    emit SignalTextChanged(text);
}

void CValidateLineEdit::SetInvalid(bool invalid)
{
    if (m_bInvalid == invalid)
        return;
    m_bInvalid = invalid;
    setProperty("invalid", invalid);
    style()->unpolish(this);
    style()->polish(this);
}

// A user edit arrives here before the textChanged that reports the same text.
void CValidateLineEdit::OnTextEdited(const QString& text)
{
    m_strSeen = text;
    if (!IsForbidden(text))
    {
        Accept(text);
        return;
    }
    // A field loaded with a forbidden name keeps what the user does with it until it is clean.
    if (m_bInvalid)
        return;
    // The refused text still arrives through textChanged after this slot returns.
    m_strRefused = text;
    m_strSeen = m_strAccepted;
    setText(m_strAccepted);
    CToolTip::showText(mapToGlobal(QPoint(0, 0)), m_strTip, nullptr);
}

void CValidateLineEdit::OnTextChanged(QString strText)
{
    if (!m_strRefused.isNull() && strText == m_strRefused)
    {
        m_strRefused = QString();
        return;
    }
    if (strText == m_strSeen)
        return;
    m_strSeen = strText;
    if (IsForbidden(strText))
        SetInvalid(true);
    else
        Accept(strText);
}
