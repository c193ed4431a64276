#include "ui/widgets/base/TextCodec.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <iconv.h>
#include <map>
#include <memory>
#include <utility>

namespace qDizid
{

namespace
{

// The wide side of every conversion: 32-bit code points in the machine's order.
const char* const kWideName = (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) ? "UTF-32LE" : "UTF-32BE";

class CIconv
{
public:
    CIconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~CIconv()
    {
        if (IsOpen())
            iconv_close(m_cd);
    }
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;

    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Handle() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Converts as much of [in, in + inLeft) as possible into out; returns the iconv error
// that stopped it (0 when all input was used).
int ConvertChunk(const CIconv& cd, const char*& in, size_t& inLeft, QByteArray& out)
{
    char buffer[4096];
    while (inLeft > 0)
    {
        char* inPtr = const_cast<char*>(in);
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(cd.Handle(), &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = (result == static_cast<size_t>(-1)) ? errno : 0;
        in = inPtr;
        out.append(buffer, static_cast<int>(outPtr - buffer));
        if (error != 0 && error != E2BIG)
            return error;
    }
    return 0;
}

// refused (may be null) gets the first character the encoding cannot hold.
QByteArray EncodeFromWide(const CIconv& cd, const QString& text, QString* refused = nullptr)
{
    const QList<uint> wide = text.toUcs4();
    QByteArray out;
    const char* in = reinterpret_cast<const char*>(wide.constData());
    size_t inLeft = static_cast<size_t>(wide.size()) * sizeof(char32_t);
    while (inLeft > 0)
    {
        if (ConvertChunk(cd, in, inLeft, out) == 0)
            break;
        // A character the encoding cannot hold: mark it and go on with the next one.
        if (refused != nullptr && refused->isEmpty())
        {
            const char32_t character = *reinterpret_cast<const char32_t*>(in);
            *refused = QString::fromUcs4(&character, 1);
        }
        out.append('?');
        in += sizeof(char32_t);
        inLeft -= sizeof(char32_t);
        iconv(cd.Handle(), nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

// This thread's converter between the codec's encoding and the wide side, made at its first use
// and back in its initial state.  Opening a converter takes the C library's process-wide lock, on
// which the UI thread would queue behind workers converting device names.
const CIconv& ThreadConverter(const QByteArray& name, bool toWide)
{
    thread_local std::map<std::pair<QByteArray, bool>, std::unique_ptr<CIconv>> t_converters;
    std::unique_ptr<CIconv>& cd = t_converters[{name, toWide}];
    if (!cd)
        cd = toWide ? std::make_unique<CIconv>(kWideName, name.constData())
                    : std::make_unique<CIconv>(name.constData(), kWideName);
    else
        iconv(cd->Handle(), nullptr, nullptr, nullptr, nullptr);
    return *cd;
}

} // namespace

CTextCodec* CTextCodec::CodecForName(const QByteArray& name)
{
    static QMutex s_mutex;
    static std::map<QByteArray, std::unique_ptr<CTextCodec>> s_codecs;

    QMutexLocker locker(&s_mutex);
    auto found = s_codecs.find(name);
    if (found != s_codecs.end())
        return found->second.get();
    if (!CIconv(kWideName, name.constData()).IsOpen())
        return nullptr;
    std::unique_ptr<CTextCodec> codec(new CTextCodec(name));
    CTextCodec* made = codec.get();
    s_codecs.emplace(name, std::move(codec));
    return made;
}

QString CTextCodec::ToUnicode(const char* text, int length) const
{
    if (text == nullptr || length <= 0)
        return QString();
    const CIconv& cd = ThreadConverter(m_name, true);
    QByteArray wide;
    const char* in = text;
    size_t inLeft = static_cast<size_t>(length);
    while (inLeft > 0)
    {
        const int error = ConvertChunk(cd, in, inLeft, wide);
        if (error == 0)
            break;
        // An invalid or cut-off sequence: one replacement character per byte skipped.
        const char32_t replacement = 0xFFFD;
        wide.append(reinterpret_cast<const char*>(&replacement), sizeof replacement);
        ++in;
        --inLeft;
        iconv(cd.Handle(), nullptr, nullptr, nullptr, nullptr);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(wide.constData()),
                             wide.size() / static_cast<int>(sizeof(char32_t)));
}

QByteArray CTextCodec::FromUnicode(const QString& text) const
{
    return EncodeFromWide(ThreadConverter(m_name, false), text);
}

QByteArray CTextCodec::FromUnicode(const QString& text, QString* refused) const
{
    if (refused != nullptr)
        refused->clear();
    return EncodeFromWide(ThreadConverter(m_name, false), text, refused);
}

QByteArray CTextCodec::FromUnicodeLimited(const QString& text, int maxBytes) const
{
    QByteArray out;
    if (maxBytes <= 0)
        return out;
    const CIconv& cd = ThreadConverter(m_name, false);
    // Character by character (a surrogate pair is one character), so a cut never
    // falls inside the bytes of one character.
    for (int i = 0; i < text.size();)
    {
        const int width = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray piece = EncodeFromWide(cd, text.mid(i, width));
        if (out.size() + piece.size() > maxBytes)
            break;
        out.append(piece);
        i += width;
    }
    return out;
}

} // namespace qDizid
