// One setting of Setup.xml: its key (the element's tag name) and its text.
#pragma once

#include <QString>

class ClientConfig
{
public:
    virtual ~ClientConfig() = default;

    void SetKey(const QString& key) { m_strKey = key; }
    void SetValue(const QString& value) { m_strValue = value; }

    QString m_strKey;
    QString m_strValue;
};
