#include "ui/widgets/base/ClientConfigMgr.h"

#include "ui/widgets/base/ClientConfig.h"
#include "ui/widgets/base/GenericDS.h"
#include "ui/widgets/base/TextCodec.h"

namespace
{

const char* const kKeys[] = {"Translator", "LogLevel", "VersionType", "DBToolName"};
const int kKeyCount = static_cast<int>(sizeof kKeys / sizeof kKeys[0]);

// The program sets UTF-8 as its locale codec at start-up, so "the system codec" is UTF-8.
const QByteArray kLocaleCodecName = "UTF-8";
const QByteArray kDeviceCodecName = "GBK";

} // namespace

ClientConfigMgr::ClientConfigMgr()
    : m_pLocaleCodec(qDizid::CTextCodec::CodecForName(kLocaleCodecName)),
      m_pGbkCodec(qDizid::CTextCodec::CodecForName(kDeviceCodecName)), m_strDefaultToolName("RezEzuDiv")
{
}

ClientConfigMgr::~ClientConfigMgr()
{
    Clear();
}

bool ClientConfigMgr::LoadConfigXml(const QString& path)
{
    CGenericDS root;
    if (!root.LoadXML(path))
        return false;
    const int count = root.GetNumberOfChildren();
    for (int i = 0; i < count; ++i)
    {
        const CGenericDS setting = root.GetChild(i);
        std::string value;
        setting.GetChildByName("Value").GetValue(value);
        ClientConfig* config = new ClientConfig();
        config->SetKey(QString::fromStdString(setting.GetName()));
        config->SetValue(QString::fromStdString(value));
        m_vecConfig.push_back(config);
    }
    return true;
}

ClientConfig* ClientConfigMgr::GetClientConfig(int number) const
{
    const QString key = GetKey(number);
    if (key.isEmpty())
        return nullptr;
    for (ClientConfig* config : m_vecConfig)
    {
        if (config->m_strKey == key)
            return config;
    }
    return nullptr;
}

QString ClientConfigMgr::GetKey(int number) const
{
    return (number >= 0 && number < kKeyCount) ? QString::fromLatin1(kKeys[number]) : QString();
}

int ClientConfigMgr::GetIntValue(int number) const
{
    const ClientConfig* config = GetClientConfig(number);
    return config ? config->m_strValue.toInt(nullptr, 10) : 0;
}

qDizid::CTextCodec* ClientConfigMgr::GetDeviceCodec() const
{
    if (GetClientConfig(Translator) != nullptr && static_cast<unsigned>(GetIntValue(Translator)) > 1u)
        return m_pLocaleCodec;
    return m_pGbkCodec;
}

QString ClientConfigMgr::GetDBToolName() const
{
    const ClientConfig* config = GetClientConfig(DBToolName);
    return config ? config->m_strValue : m_strDefaultToolName;
}

void ClientConfigMgr::Clear()
{
    for (ClientConfig* config : m_vecConfig)
        delete config;
    m_vecConfig.clear();
}
