#include "ui/widgets/base/DeviceText.h"

#include "module/Log/logmodule/HiddenCharacters.h"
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

QString WithoutControls(const QString& text)
{
    QList<uint> kept;
    const QList<uint> codes = text.toUcs4();
    kept.reserve(codes.size());
    for (const uint code : codes)
    {
        if (!Dizid::IsHiddenCharacter(static_cast<char32_t>(code)))
            kept.append(code);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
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
