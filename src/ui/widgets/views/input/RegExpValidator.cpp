#include "ui/widgets/views/input/RegExpValidator.h"

#include "ui/widgets/base/Helper.h"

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
        return DropCharacterBeforeCursor(input, pos);
    if (regularExpression().pattern() == kAnything)
        return QRegularExpressionValidator::validate(input, pos);
    if (regularExpression().match(input).hasMatch())
        return DropCharacterBeforeCursor(input, pos);
    return Acceptable;
}
