// A byte-string encoding of the user interface (the device codec, the locale codec),
// converted with iconv.
//
// Threads: any thread may convert with a shared codec; each thread keeps its own converters,
// so no state is shared between threads.  Codecs live until process exit.
#pragma once

#include <QByteArray>
#include <QString>

namespace qDizid
{

class CTextCodec
{
public:
    // The process-wide codec of that iconv encoding name ("GBK", "GB2312", "UTF-8");
    // null when iconv does not know the name.  The same name gives the same object.
    static CTextCodec* CodecForName(const QByteArray& name);

    QByteArray Name() const { return m_name; }

    // Bytes that cannot be decoded become U+FFFD, one per byte.
    QString ToUnicode(const char* text, int length) const;
    QString ToUnicode(const QByteArray& text) const { return ToUnicode(text.constData(), text.size()); }

    // Characters the encoding cannot hold become "?".
    QByteArray FromUnicode(const QString& text) const;
    // The same; refused gets the first character the encoding cannot hold, empty when none.
    QByteArray FromUnicode(const QString& text, QString* refused) const;

    // The longest leading part of the encoded text that fits in maxBytes, cut between
    // characters, never inside one.
    QByteArray FromUnicodeLimited(const QString& text, int maxBytes) const;

private:
    explicit CTextCodec(const QByteArray& name) : m_name(name) {}

    QByteArray m_name;
};

} // namespace qDizid
