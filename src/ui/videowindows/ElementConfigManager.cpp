#include "ui/videowindows/ElementConfigManager.h"

#include "ui/videowindows/ElementConfig.h"

CElementConfigManager::CElementConfigManager() = default;

CElementConfigManager::~CElementConfigManager()
{
    Clear();
}

void CElementConfigManager::AddElementConfig(std::unique_ptr<ElementConfig> config)
{
    if (!config)
        return;
    const QString name = config->Name;
    Erase(name);
    m_configs[name] = std::move(config);
}

void CElementConfigManager::Erase(const QString& name)
{
    m_configs.erase(name);
}

ElementConfig* CElementConfigManager::GetElementConfig(const QString& name) const
{
    auto found = m_configs.find(name);
    return found == m_configs.end() ? nullptr : found->second.get();
}

void CElementConfigManager::Clear()
{
    m_configs.clear();
}
