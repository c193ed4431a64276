#include "ui/widgets/dialogs/remembered/TemporaryMgr.h"

CTemporaryMgr::CTemporaryMgr() : m_strOrganization(QStringLiteral("Temporary")) {}

CTemporaryMgr::~CTemporaryMgr()
{
    Clear();
}

void CTemporaryMgr::SetOrganizationAppName(const QString& organization, const QString& application)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_strOrganization = organization;
    m_strApplication = application;
}

bool CTemporaryMgr::IsSecretKey(const QString& key)
{
    return key.section(QLatin1Char('/'), -1).compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0;
}

void CTemporaryMgr::SetValue(const QString& key, const QVariant& value)
{
    if (IsSecretKey(key))
        return;
    std::lock_guard<std::mutex> guard(m_mutex);
    m_stores[StoreName()].insert(key, value);
}

QVariant CTemporaryMgr::GetValue(const QString& key, const QVariant& fallback) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    const QVariantMap store = m_stores.value(StoreName());
    return store.value(key, fallback);
}

void CTemporaryMgr::Clear()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_stores.remove(StoreName());
}
