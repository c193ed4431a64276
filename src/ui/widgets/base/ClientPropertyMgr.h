// The language table: one property per usable language, loaded once (every
// translation file of the resource folder), and the current language that Setup.xml
// chooses.  Reached through Dizid::CSingleton<ClientPropertyMgr>::Instance().
//
// Threads: user-interface thread (it builds pixmaps).
#pragma once

#include <QString>

#include <vector>

class ClientConfigMgr;
class ClientLanguageProperty;

class ClientPropertyMgr
{
public:
    // Numbers 0-11 carry the product's start-up pictures; n + 12 is the same language
    // with the maker-branded picture.
    enum LanguageType : int
    {
        English = 0,
        Chinese = 1,
        Greek = 2,
        Dutch = 3,
        Czech = 4,
        Slovak = 5,
        French = 6,
        Italian = 7,
        Russian = 8,
        Korean = 9,
        Thai = 10,
        ChineseTaiwan = 11,
        LanguageCount = 12,
        TableSize = 24,
    };

    // Loads the table from "translations/" below the resource folder.
    explicit ClientPropertyMgr(const QString& resourceFolder = QString());
    virtual ~ClientPropertyMgr();
    ClientPropertyMgr(const ClientPropertyMgr&) = delete;
    ClientPropertyMgr& operator=(const ClientPropertyMgr&) = delete;

    void InitTranslator();
    // Builds the property of that number; true when it was added.
    bool LoadTranslator(int type);
    void LoadPixmap(int type, ClientLanguageProperty& property) const;
    ClientLanguageProperty* GetClientLanguageProperty(int type) const;
    // The language of "Translator" and "VersionType", else English number 0.
    ClientLanguageProperty* GetClientCurLanguageProperty() const;
    ClientLanguageProperty* GetClientCurLanguageProperty(const ClientConfigMgr& config) const;
    // The application font a language needs (Korean, Thai); false to keep the default.
    static bool GetLanguageFont(int type, QString& family, int& pointSize);
    void Clear();

private:
    QString m_strResourceFolder;
    std::vector<ClientLanguageProperty*> m_vecProperty;
};
