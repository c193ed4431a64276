#include "ui/widgets/views/input/RegExpValidator.h"

#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QApplication>
#include <QLineEdit>

namespace
{
const QString kAnything = QStringLiteral(".*");

// Removes the whole character before the cursor (both halves of a surrogate pair).
QValidator::State DropCharacterBeforeCursor(QString& input, int& pos)
{
    if (pos <= 0 || pos > input.size())
        return QValidator::Invalid;
    int width = 1;
    if (pos >= 2 && input[pos - 1].isLowSurrogate() && input[pos - 2].isHighSurrogate())
        width = 2;
    input.remove(pos - width, width);
    pos -= width;
    return QValidator::Intermediate;
}

// Tells at the field being typed into (the validator's owner, else the focused field using it)
// that text past its bytes was not taken: typing that stops without a word looks broken.
void SayTooLong(const QValidator* validator, int maxBytes)
{
    auto* edit = qobject_cast<QLineEdit*>(validator->parent());
    if (edit == nullptr || edit->validator() != validator)
        edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (edit == nullptr || edit->validator() != validator)
        return;
    CToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())),
                       CRegExpValidator::tr("This field holds at most %1 bytes of text (a Chinese character "
                                            "takes two or more); what did not fit was not taken.")
                           .arg(maxBytes),
                       edit);
}
} // namespace

CRegExpValidator::CRegExpValidator(int maxLength, QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(kAnything), parent), m_nMaxLength(maxLength)
{
}

CRegExpValidator::CRegExpValidator(const QRegularExpression& regExp, QObject* parent)
    : QRegularExpressionValidator(regExp, parent)
{
}

CRegExpValidator::CRegExpValidator(int maxLength, const QRegularExpression& regExp, QObject* parent)
    : QRegularExpressionValidator(regExp, parent), m_nMaxLength(maxLength)
{
}

void CRegExpValidator::InitValidator()
{
    m_pCodec = qDizid::GetGuiTextCodec();
}

QValidator::State CRegExpValidator::validate(QString& input, int& pos) const
{
    const int bytes = qDizid::ConvertFromUnicodeByteArray(input, m_pCodec != nullptr).size();
    if (m_nMaxLength != -1 && bytes > m_nMaxLength)
    {
        SayTooLong(this, m_nMaxLength);
        return DropCharacterBeforeCursor(input, pos);
    }
    if (regularExpression().pattern() == kAnything)
        return QRegularExpressionValidator::validate(input, pos);
    if (regularExpression().match(input).hasMatch())
        return DropCharacterBeforeCursor(input, pos);
    return Acceptable;
}
