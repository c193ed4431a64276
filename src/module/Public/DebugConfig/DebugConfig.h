// The developer's debug switches of "Module.xml" beside the executable.
#pragma once

#include "module/Public/DebugConfig/AlarmDebugConfig.h"
#include "module/Public/DebugConfig/PreviewDebugConfig.h"
#include "module/Public/DebugConfig/TemplateDebugConfig.h"

#include <string>

namespace Dizid
{
// Created first of all by the core initialisation through CSingleton<CDebugConfig>; reads the
// file once, in its constructor, and logs what it found.  A missing or malformed file leaves
// every switch on.  Read-only afterwards, so any thread may read it.
class CDebugConfig
{
public:
    CDebugConfig();
    // Reads "Module.xml" from folder (ending in "/") instead of the executable's folder.
    explicit CDebugConfig(const std::string& folder);

    const CPreviewDebugConfig& Preview() const { return m_previewConfig; }
    const CAlarmDebugConfig& Alarm() const { return m_alarmConfig; }
    const CTemplateDebugConfig& Template() const { return m_templateConfig; }

private:
    void Load(const std::string& path);

    CPreviewDebugConfig m_previewConfig;
    CAlarmDebugConfig m_alarmConfig;
    CTemplateDebugConfig m_templateConfig;
};
} // namespace Dizid
