// The registry of window-layout templates by exact (case-sensitive) name; owns its templates.
// UI thread only.
#pragma once

#include <QString>

#include <map>
#include <memory>

class ElementConfig;

class CElementConfigManager
{
public:
    CElementConfigManager();
    ~CElementConfigManager();
    CElementConfigManager(const CElementConfigManager&) = delete;
    CElementConfigManager& operator=(const CElementConfigManager&) = delete;

    // Replaces a template of the same name: a later template of a name wins.
    void AddElementConfig(std::unique_ptr<ElementConfig> config);
    void Erase(const QString& name);
    // Null when the registry has no such template.
    ElementConfig* GetElementConfig(const QString& name) const;
    void Clear();
    int Size() const { return static_cast<int>(m_configs.size()); }

private:
    std::map<QString, std::unique_ptr<ElementConfig>> m_configs;
};
