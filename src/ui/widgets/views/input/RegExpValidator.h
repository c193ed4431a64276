// A validator that limits a field by bytes of the encoded text, not characters, and can
// refuse text in which a pattern occurs.  Bytes are counted in the device codec once
// switched to it (SetTextCodec with a codec, or InitValidator), else in the locale codec.
// A change that makes the text too long or forbidden loses characters from just before the
// cursor, one whole character at a time, until the rest fits.
#pragma once

#include <QRegularExpressionValidator>

namespace qDizid
{
class CTextCodec;
}

class CRegExpValidator : public QRegularExpressionValidator
{
    Q_OBJECT
public:
    CRegExpValidator(int maxLength, QObject* parent);
    // `regExp` lists forbidden text: any occurrence refuses the input.
    CRegExpValidator(const QRegularExpression& regExp, QObject* parent);
    CRegExpValidator(int maxLength, const QRegularExpression& regExp, QObject* parent);

    // Only a switch: non-null counts in the device codec, null in the locale codec.
    void SetTextCodec(const qDizid::CTextCodec* codec) { m_pCodec = codec; }
    void InitValidator();

    State validate(QString& input, int& pos) const override;

private:
    int m_nMaxLength = -1;
    const qDizid::CTextCodec* m_pCodec = nullptr;
};
