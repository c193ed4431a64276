// The installation settings of Setup.xml (read once at start-up, never written) and
// what follows from them: the device and locale text codecs and the database tool.
// Reached through Dizid::CSingleton<ClientConfigMgr>::Instance().
//
// Threads: loaded in the user-interface thread before any worker exists and cleared at
// shut-down; the getters only read and may be called from any thread in between.
#pragma once

#include <QString>

#include <vector>

class ClientConfig;

namespace qDizid
{
class CTextCodec;
}

class ClientConfigMgr
{
public:
    // Setting numbers for GetClientConfig and GetKey.
    enum ConfigKey
    {
        Translator = 0,
        LogLevel = 1,
        VersionType = 2,
        DBToolName = 3,
    };

    ClientConfigMgr();
    virtual ~ClientConfigMgr();
    ClientConfigMgr(const ClientConfigMgr&) = delete;
    ClientConfigMgr& operator=(const ClientConfigMgr&) = delete;

    // Appends one setting per child element of the document element.  False (adding
    // nothing) when the file cannot be read or parsed.
    bool LoadConfigXml(const QString& path);
    // The first setting with the number's key; null when absent or for a bad number.
    ClientConfig* GetClientConfig(int number) const;
    QString GetKey(int number) const;
    // An integer setting (0 when absent or no number).
    int GetIntValue(int number) const;

    qDizid::CTextCodec* GetLocaleCodec() const { return m_pLocaleCodec; }
    // GBK unless "Translator" is above 1 (compared unsigned), then the locale codec.
    qDizid::CTextCodec* GetDeviceCodec() const;
    // "DBToolName" when present (even empty), else the default tool.
    QString GetDBToolName() const;

    void Clear();

private:
    std::vector<ClientConfig*> m_vecConfig;
    qDizid::CTextCodec* m_pLocaleCodec;
    qDizid::CTextCodec* m_pGbkCodec;
    QString m_strDefaultToolName;
};
