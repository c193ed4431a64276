#include "module/Public/DebugConfig/DebugConfig.h"
#include "platform/DOD/DOD.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using Dizid::CDebugConfig;

namespace
{
std::vector<std::string> g_debugLines;
void CollectDebugLine(const char* line)
{
    g_debugLines.push_back(line);
}

// The nine switches in a fixed order, so one expectation covers them all.
std::vector<bool> Switches(const CDebugConfig& config)
{
    const auto& p = config.Preview();
    const auto& a = config.Alarm();
    const auto& t = config.Template();
    return {p.m_bOnStream, p.m_bOnDecode, p.m_bOnDraw,  a.m_bOnAlarm, t.m_bOnTemp1,
            t.m_bOnTemp2,  t.m_bOnTemp3,  t.m_bOnTemp4, t.m_bOnTemp5};
}

struct Case
{
    const char* name;
    const char* content; // null: no file at all
    const char* expectedLine;
    std::vector<bool> expectedSwitches;
};

const std::vector<bool> kAllOn(9, true);

class DebugConfigFile : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        g_debugLines.clear();
        DOD_SetDebugSink(CollectDebugLine);
    }
    void TearDown() override { DOD_SetDebugSink(nullptr); }

    DizidTest::CTempDir m_dir;
};
} // namespace

TEST_P(DebugConfigFile, SetsSwitchesAndReportsWhatItFound)
{
    const Case& c = GetParam();
    std::string path = m_dir / "Module.xml";
    if (c.content != nullptr)
        std::ofstream(path) << c.content;

    CDebugConfig config(m_dir.Path() + "/");

    EXPECT_EQ(Switches(config), c.expectedSwitches);
    ASSERT_EQ(g_debugLines.size(), 1u);
    char expected[512];
    std::snprintf(expected, sizeof expected, c.expectedLine, path.c_str());
    EXPECT_EQ(g_debugLines[0], expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DebugConfigFile,
    ::testing::Values(
        Case{"NoFile", nullptr, "[qa]Failed to load [%s]", kAllOn},
        Case{"Malformed", "<Module><Debug><Preview>", "[qa]Failed to load [%s]", kAllOn},
        Case{"OtherRoot", "<Config><Debug/></Config>", "[qa]Failed to load [%s]", kAllOn},
        Case{"NoDebug", "<Module><Other/></Module>", "[qa] [%s] no Debug configuration", kAllOn},
        Case{"OneSwitchOff",
             "<Module><Debug><Preview><OnDecode>0</OnDecode></Preview></Debug></Module>",
             "[qa]Load [%s] successful",
             {true, false, true, true, true, true, true, true, true}},
        Case{"AnyNonZeroIsOn",
             "<Module><Debug><Template><OnTemp1>0</OnTemp1><OnTemp3>2</OnTemp3></Template></Debug></Module>",
             "[qa]Load [%s] successful",
             {true, true, true, true, false, true, true, true, true}},
        Case{"AllSections",
             "<Module><Debug><Preview><OnStream>0</OnStream><OnDraw>0</OnDraw></Preview>"
             "<Alarm><OnAlarm>0</OnAlarm></Alarm><Template><OnTemp5>0</OnTemp5></Template></Debug></Module>",
             "[qa]Load [%s] successful",
             {false, true, false, false, true, true, true, true, false}},
        // The search only moves forward: a section or switch placed before one searched earlier is not
        // seen (OnStream is searched first, so an OnDraw ahead of it is lost).
        Case{"SectionOutOfOrder",
             "<Module><Debug><Template><OnTemp1>0</OnTemp1></Template>"
             "<Preview><OnStream>0</OnStream></Preview></Debug></Module>",
             "[qa]Load [%s] successful",
             {false, true, true, true, true, true, true, true, true}},
        Case{"SwitchOutOfOrder",
             "<Module><Debug><Preview><OnDraw>0</OnDraw><OnStream>0</OnStream></Preview></Debug></Module>",
             "[qa]Load [%s] successful",
             {false, true, true, true, true, true, true, true, true}},
        Case{"NotANumberIsOff",
             "<Module><Debug><Alarm><OnAlarm>yes</OnAlarm></Alarm></Debug></Module>",
             "[qa]Load [%s] successful",
             {true, true, true, false, true, true, true, true, true}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
