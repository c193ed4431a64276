#include "ui/widgets/base/ClientPropertyMgr.h"

#include "ui/widgets/base/ClientConfigMgr.h"
#include "ui/widgets/base/ClientLanguageProperty.h"
#include "ui/widgets/base/Helper.h"

#include "module/Public/Singleton.h"

#include <QFileInfo>
#include <QTranslator>

namespace
{

const char* const kEnglishPicture = ":/images/Dizid-Loading_bg_English.png";
const char* const kEnglishBrandedPicture = ":/images/Dizid- Loading_bg_English_Vur.png";

struct LanguageRow
{
    const char* product; // suffix of "translations/Dizid_<suffix>.qm"
    const char* qt;      // suffix of "translations/qt_<suffix>.qm"
    QLocale::Language language;
    QLocale::Territory territory;
    const char* picture;
    const char* brandedPicture;
    const char* fontFamily; // null: the default font
};

const LanguageRow kRows[ClientPropertyMgr::LanguageCount] = {
    {"en", "en_CN", QLocale::English, QLocale::UnitedStates, kEnglishPicture, kEnglishBrandedPicture,
     nullptr},
    {"zh", "zh_CN", QLocale::Chinese, QLocale::China, ":/images/Dizid-Loading_bg_Chinese.png",
     ":/images/Dizid-Loading_bg_Chinese_Vur.png", nullptr},
    {"gr", "gr", QLocale::Greek, QLocale::Greece, kEnglishPicture, kEnglishBrandedPicture, nullptr},
    {"du", "du", QLocale::Dutch, QLocale::Netherlands, kEnglishPicture, kEnglishBrandedPicture, nullptr},
    {"cz", "cz", QLocale::Czech, QLocale::Czechia, kEnglishPicture, kEnglishBrandedPicture, nullptr},
    {"sl", "sl", QLocale::Slovak, QLocale::Slovakia, kEnglishPicture, kEnglishBrandedPicture, nullptr},
    {"fr", "fr", QLocale::French, QLocale::France, kEnglishPicture, kEnglishBrandedPicture, nullptr},
    {"it", "it", QLocale::Italian, QLocale::Italy, kEnglishPicture, kEnglishBrandedPicture, nullptr},
    {"ru", "ru", QLocale::Russian, QLocale::Russia, kEnglishPicture, kEnglishBrandedPicture, nullptr},
    {"ko", "ko", QLocale::Korean, QLocale::SouthKorea, kEnglishPicture, kEnglishBrandedPicture, "Batang"},
    {"th", "th", QLocale::Thai, QLocale::Thailand, kEnglishPicture, kEnglishBrandedPicture, "Tahoma"},
    {"zh_TW", "zh_TW", QLocale::Chinese, QLocale::Taiwan, kEnglishPicture, kEnglishBrandedPicture, nullptr},
};

const int kLanguageFontPoints = 12;

const LanguageRow* RowOf(int type)
{
    if (type < 0 || type >= ClientPropertyMgr::TableSize)
        return nullptr;
    return &kRows[type % ClientPropertyMgr::LanguageCount];
}

// Loads exactly that file: the translator's own fallback would take "Dizid_zh.qm"
// for a missing "Dizid_zh_TW.qm".
bool LoadExactly(QTranslator& translator, const QString& path)
{
    return QFileInfo(path).isFile() && translator.load(path);
}

} // namespace

ClientPropertyMgr::ClientPropertyMgr(const QString& resourceFolder)
    : m_strResourceFolder(resourceFolder.isEmpty() ? qDizid::GetResources() : resourceFolder)
{
    InitTranslator();
}

ClientPropertyMgr::~ClientPropertyMgr()
{
    Clear();
}

void ClientPropertyMgr::InitTranslator()
{
    for (int type = 0; type < TableSize; ++type)
        LoadTranslator(type);
}

bool ClientPropertyMgr::LoadTranslator(int type)
{
    auto* property = new ClientLanguageProperty();
    property->SetKey(type);
    auto* translator = new QTranslator();
    auto* qtTranslator = new QTranslator();
    bool added = true;
    if (const LanguageRow* row = RowOf(type))
    {
        const QString folder = m_strResourceFolder + QStringLiteral("translations/");
        const bool product = LoadExactly(*translator, folder + "Dizid_" + row->product + ".qm");
        const bool english = (type % LanguageCount) == English;
        const bool needsQtFile = (type % LanguageCount) == Chinese;
        if (product || english)
        {
            const bool qt = LoadExactly(*qtTranslator, folder + "qt_" + row->qt + ".qm");
            property->SetLocale(QLocale(row->language, row->territory));
            added = qt || !needsQtFile;
        }
        else
        {
            added = false;
        }
    }
    LoadPixmap(type, *property);
    property->SetTranslator(translator);
    property->SetQtTranslator(qtTranslator);
    if (!added)
    {
        delete property;
        return false;
    }
    m_vecProperty.push_back(property);
    return true;
}

void ClientPropertyMgr::LoadPixmap(int type, ClientLanguageProperty& property) const
{
    const LanguageRow* row = RowOf(type);
    if (row == nullptr)
        return;
    property.SetSplashPixmap(
        QPixmap(QString::fromUtf8(type < LanguageCount ? row->picture : row->brandedPicture)));
}

ClientLanguageProperty* ClientPropertyMgr::GetClientLanguageProperty(int type) const
{
    for (ClientLanguageProperty* property : m_vecProperty)
    {
        if (property->m_nKey == type)
            return property;
    }
    return nullptr;
}

ClientLanguageProperty* ClientPropertyMgr::GetClientCurLanguageProperty() const
{
    return GetClientCurLanguageProperty(*Dizid::CSingleton<ClientConfigMgr>::Instance());
}

ClientLanguageProperty* ClientPropertyMgr::GetClientCurLanguageProperty(const ClientConfigMgr& config) const
{
    const int translator = config.GetIntValue(ClientConfigMgr::Translator);
    const int version = config.GetIntValue(ClientConfigMgr::VersionType);
    int wanted = translator;
    if (translator >= 0 && translator < LanguageCount && version == 0)
        wanted = translator + LanguageCount;
    if (ClientLanguageProperty* property = GetClientLanguageProperty(wanted))
        return property;
    return GetClientLanguageProperty(English);
}

bool ClientPropertyMgr::GetLanguageFont(int type, QString& family, int& pointSize)
{
    const LanguageRow* row = RowOf(type);
    if (row == nullptr || row->fontFamily == nullptr)
        return false;
    family = QString::fromLatin1(row->fontFamily);
    pointSize = kLanguageFontPoints;
    return true;
}

void ClientPropertyMgr::Clear()
{
    for (ClientLanguageProperty* property : m_vecProperty)
        delete property;
    m_vecProperty.clear();
}
