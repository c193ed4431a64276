// What the device and NVR dialogs pre-fill from the last entry of this run ("Device/UserName",
// "NVR/UserName").  Kept in process memory only, so nothing outlives the run and nothing reaches
// a settings file; passwords ("<group>/Password") are never kept, so they are never offered again.
// Process-wide through CSingleton<CTemporaryMgr>::Instance().
// Threads: any thread (the UI and the device-adding worker write); one lock guards the values.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <mutex>

class CTemporaryMgr
{
public:
    CTemporaryMgr();
    ~CTemporaryMgr();

    // Selects another store; later calls use it.
    void SetOrganizationAppName(const QString& organization, const QString& application);
    // Ignored for a password key.
    void SetValue(const QString& key, const QVariant& value);
    // The stored value, or `fallback` when the key was never set.
    QVariant GetValue(const QString& key, const QVariant& fallback = QVariant()) const;
    // Removes every key of the current store.
    void Clear();

    static bool IsSecretKey(const QString& key);

private:
    QString StoreName() const { return m_strOrganization + QLatin1Char('/') + m_strApplication; }

    mutable std::mutex m_mutex;
    QString m_strOrganization;
    QString m_strApplication;
    QMap<QString, QVariantMap> m_stores;
};
