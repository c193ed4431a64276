// PTZ calls against the simulator: moves change the camera's reported position,
// presets, patrols and the pattern reach its head, bad arguments are refused.
#include "DudizavuTestBase.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

namespace Dizid::Test
{
namespace
{
using namespace std::chrono_literals;

class CPtzTest : public CDudizavuTest
{
protected:
    void SetUp() override
    {
        CDudizavuTest::SetUp();
        m_id = Login("dvr2");
        ASSERT_GE(m_id, 0);
    }
    void TearDown() override
    {
        DEZ_Logout_V30(m_id);
        CDudizavuTest::TearDown();
    }
    // A move for a while, then its stop.
    void Move(int channel, unsigned command, unsigned speed, std::chrono::milliseconds length)
    {
        ASSERT_TRUE(DEZ_PTZControlWithSpeed_Other(m_id, channel, command, 0, speed))
            << DEZ_GetErrorMsg(nullptr);
        std::this_thread::sleep_for(length);
        ASSERT_TRUE(DEZ_PTZControlWithSpeed_Other(m_id, channel, command, 1, speed));
    }

    // The head's report "ok pan=.. tilt=.. ..." as a map.
    static std::map<std::string, std::string> Head(const std::string& device, int channel)
    {
        return CDevSimProcess::AnswerFields(Sim().Command("ptz " + device + " " + std::to_string(channel)));
    }

    static int Field(const std::string& device, int channel, const std::string& name)
    {
        return std::stoi(Head(device, channel).at(name));
    }

    int m_id = -1;
};
} // namespace

// Moves turn the head by speed and time; a stop holds it; each channel has its own head.
TEST_F(CPtzTest, MovesChangeTheReportedPosition)
{
    Move(2, DEZ_PTZ_DOWN_RIGHT, 7, 300ms);
    const int pan = Field("dvr2", 2, "pan");
    const int tilt = Field("dvr2", 2, "tilt");
    EXPECT_GT(pan, 150);                 // 70 degrees a second for at least 0.3 s
    EXPECT_EQ(tilt, std::min(pan, 900)); // tilt stops straight down
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Field("dvr2", 2, "pan"), pan);
    EXPECT_EQ(Field("dvr2", 3, "pan"), 0);

    Move(2, DEZ_PTZ_ZOOM_IN, 4, 200ms);
    EXPECT_GT(Field("dvr2", 2, "zoom"), 10);
    ASSERT_TRUE(DEZ_PTZControlWithSpeed_Other(m_id, 2, DEZ_PTZ_LIGHT, 0, 1));
    EXPECT_EQ(Field("dvr2", 2, "light"), 1);
    ASSERT_TRUE(DEZ_PTZControlWithSpeed_Other(m_id, 2, DEZ_PTZ_AUTO_PAN, 0, 3));
    EXPECT_EQ(Field("dvr2", 2, "autopan"), 1);
    ASSERT_TRUE(DEZ_PTZControlWithSpeed_Other(m_id, 2, DEZ_PTZ_AUTO_PAN, 1, 3));
    EXPECT_EQ(Field("dvr2", 2, "autopan"), 0);

    DEZ_POINT_FRAME box{64, 64, 191, 191, 0}; // the middle half: twice the zoom
    const int zoom = Field("dvr2", 2, "zoom");
    ASSERT_TRUE(DEZ_PTZSelZoomIn_EX(m_id, 2, &box));
    EXPECT_NEAR(Field("dvr2", 2, "zoom"), zoom * 2, 1);
}

// A preset keeps a position to go back to; patrol points are kept and read back, a
// route runs and stops; a recorded pattern runs and stops.
TEST_F(CPtzTest, PresetsPatrolsAndPatternsReachTheHead)
{
    Move(1, DEZ_PTZ_RIGHT, 5, 200ms);
    ASSERT_TRUE(DEZ_PTZPreset_Other(m_id, 1, DEZ_PTZ_SET_PRESET, 3));
    const int preset = Field("dvr2", 1, "pan");
    Move(1, DEZ_PTZ_LEFT, 5, 100ms);
    EXPECT_NE(Field("dvr2", 1, "pan"), preset);
    ASSERT_TRUE(DEZ_PTZPreset_Other(m_id, 1, DEZ_PTZ_GOTO_PRESET, 3));
    EXPECT_EQ(Field("dvr2", 1, "pan"), preset);
    EXPECT_EQ(Field("dvr2", 1, "presets"), 1);

    ASSERT_TRUE(DEZ_PTZCruise_Other(m_id, 1, DEZ_PTZ_CRUISE_SET_PRESET, 2, 1, 3));
    ASSERT_TRUE(DEZ_PTZCruise_Other(m_id, 1, DEZ_PTZ_CRUISE_SET_DWELL, 2, 1, 4));
    ASSERT_TRUE(DEZ_PTZCruise_Other(m_id, 1, DEZ_PTZ_CRUISE_SET_SPEED, 2, 1, 10));
    DEZ_CRUISE_RET route{};
    ASSERT_TRUE(DEZ_GetPTZCruise(m_id, 1, 2, &route));
    EXPECT_EQ(route.points[0].presetNo, 3);
    EXPECT_EQ(route.points[0].dwell, 4);
    EXPECT_EQ(route.points[0].speed, 10);
    EXPECT_EQ(route.points[1].presetNo, 0);
    ASSERT_TRUE(DEZ_PTZCruise_Other(m_id, 1, DEZ_PTZ_CRUISE_RUN, 2, 0, 0));
    EXPECT_EQ(Field("dvr2", 1, "cruise"), 2);
    ASSERT_TRUE(DEZ_PTZCruise_Other(m_id, 1, DEZ_PTZ_CRUISE_STOP, 2, 0, 0));
    EXPECT_EQ(Field("dvr2", 1, "cruise"), 0);

    ASSERT_TRUE(DEZ_PTZTrack_Other(m_id, 1, DEZ_PTZ_TRACK_RECORD));
    EXPECT_EQ(Head("dvr2", 1).at("pattern"), "recording");
    Move(1, DEZ_PTZ_UP, 2, 50ms);
    ASSERT_TRUE(DEZ_PTZTrack_Other(m_id, 1, DEZ_PTZ_TRACK_STOP));
    EXPECT_EQ(Head("dvr2", 1).at("pattern"), "recorded");
    EXPECT_EQ(Field("dvr2", 1, "steps"), 2);
    ASSERT_TRUE(DEZ_PTZTrack_Other(m_id, 1, DEZ_PTZ_TRACK_RUN));
    EXPECT_EQ(Head("dvr2", 1).at("pattern"), "running");
    ASSERT_TRUE(DEZ_PTZTrack_Other(m_id, 1, DEZ_PTZ_TRACK_STOP));
    EXPECT_EQ(Head("dvr2", 1).at("pattern"), "recorded");
}

// What the head refuses comes back as the call's error.
TEST_F(CPtzTest, RefusedCommandsSayWhy)
{
    struct tagCase
    {
        const char* what;
        std::function<DEZ_BOOL()> call;
        unsigned error;
    };
    const int id = m_id;
    DEZ_CRUISE_RET route{};
    const tagCase cases[] = {
        {"no such channel", [&] { return DEZ_PTZControlWithSpeed_Other(id, 40, DEZ_PTZ_UP, 0, 3); },
         DEZ_ERR_CHANNEL},
        {"speed 0", [&] { return DEZ_PTZControlWithSpeed_Other(id, 1, DEZ_PTZ_UP, 0, 0); },
         DEZ_ERR_PARAMETER},
        {"speed 8", [&] { return DEZ_PTZControlWithSpeed_Other(id, 1, DEZ_PTZ_UP, 0, 8); },
         DEZ_ERR_PARAMETER},
        {"unknown command", [&] { return DEZ_PTZControlWithSpeed_Other(id, 1, 99, 0, 3); },
         DEZ_ERR_PARAMETER},
        {"preset 0", [&] { return DEZ_PTZPreset_Other(id, 1, DEZ_PTZ_SET_PRESET, 0); }, DEZ_ERR_PARAMETER},
        {"unset preset", [&] { return DEZ_PTZPreset_Other(id, 1, DEZ_PTZ_GOTO_PRESET, 200); },
         DEZ_ERR_OPERATION},
        {"route 33", [&] { return DEZ_PTZCruise_Other(id, 1, DEZ_PTZ_CRUISE_RUN, 33, 0, 0); },
         DEZ_ERR_PARAMETER},
        {"empty route", [&] { return DEZ_PTZCruise_Other(id, 1, DEZ_PTZ_CRUISE_RUN, 9, 0, 0); },
         DEZ_ERR_OPERATION},
        {"point 0", [&] { return DEZ_PTZCruise_Other(id, 1, DEZ_PTZ_CRUISE_SET_DWELL, 1, 0, 5); },
         DEZ_ERR_PARAMETER},
        {"route 0 read", [&] { return DEZ_GetPTZCruise(id, 1, 0, &route); }, DEZ_ERR_PARAMETER},
        {"no pattern", [&] { return DEZ_PTZTrack_Other(id, 5, DEZ_PTZ_TRACK_RUN); }, DEZ_ERR_OPERATION},
        {"null box", [&] { return DEZ_PTZSelZoomIn_EX(id, 1, nullptr); }, DEZ_ERR_PARAMETER},
        {"unknown log-in", [&] { return DEZ_PTZTrack_Other(4711, 1, DEZ_PTZ_TRACK_RUN); }, DEZ_ERR_USER_ID},
    };
    for (const tagCase& c : cases)
    {
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_EQ(DEZ_GetLastError(), c.error) << c.what;
    }
}
} // namespace Dizid::Test
