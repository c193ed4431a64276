#include "ui/configkit/DeviceText.h"

#include "module/Public/Singleton.h"
#include "ui/widgets/base/ClientConfigMgr.h"
#include "ui/widgets/base/TextCodec.h"

#include <QCoreApplication>

#include <cstring>

namespace qDizid
{
namespace DeviceText
{

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("DeviceText", text);
}
} // namespace

const CTextCodec& Codec()
{
    const CTextCodec* codec = Dizid::CSingleton<ClientConfigMgr>::Instance()->GetDeviceCodec();
    return codec != nullptr ? *codec : Utf8();
}

const CTextCodec& Utf8()
{
    return *CTextCodec::CodecForName("UTF-8");
}

namespace
{
// Characters that show nothing themselves but change how the text around them reads: the
// bidirectional marks, embeddings, overrides and isolates, and the zero-width ones.
bool IsInvisibleFormat(char16_t code)
{
    return code == 0x061C || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x2069) || code == 0xFEFF;
}
} // namespace

QString WithoutControls(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar character : text)
    {
        if (character.category() != QChar::Other_Control && !IsInvisibleFormat(character.unicode()))
            kept.append(character);
    }
    return kept;
}

QString Read(const char* field, size_t size, const CTextCodec& codec)
{
    if (field == nullptr)
        return QString();
    return WithoutControls(codec.ToUnicode(field, int(strnlen(field, size))));
}

QString ReadLine(const char* field, size_t size)
{
    if (field == nullptr)
        return QString();
    QString text = Codec().ToUnicode(field, int(strnlen(field, size)));
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return WithoutControls(text);
}

tagEncoded Encode(const QString& text, size_t maxBytes, const CTextCodec& codec)
{
    tagEncoded encoded;
    QString refused;
    encoded.bytes = codec.FromUnicode(WithoutControls(text), &refused);
    if (!refused.isEmpty())
        encoded.refusal = Tr("The device cannot store the character \"%1\".").arg(refused);
    else if (size_t(encoded.bytes.size()) > maxBytes)
        encoded.refusal = Tr("The text takes %1 bytes; the device keeps at most %2.")
                              .arg(encoded.bytes.size())
                              .arg(maxBytes);
    return encoded;
}

QString WriteTo(const QString& text, char* field, size_t size, size_t maxBytes, const CTextCodec& codec)
{
    const tagEncoded encoded = Encode(text, maxBytes == 0 || maxBytes > size ? size : maxBytes, codec);
    if (!encoded.Ok())
        return encoded.refusal;
    std::memset(field, 0, size);
    std::memcpy(field, encoded.bytes.constData(), size_t(encoded.bytes.size()));
    return QString();
}

} // namespace DeviceText
} // namespace qDizid
