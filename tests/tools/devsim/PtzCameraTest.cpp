// The simulated PTZ head with its clock in the test's hand: moves follow speed and
// time, presets, patrol routes and a recorded pattern drive the position.
#include "PtzCamera.h"
#include "platform/DevWire/DevWire.h"

#include <gtest/gtest.h>

using namespace DevSim;
using namespace std::chrono_literals;

namespace
{
class PtzCameraTest : public ::testing::Test
{
protected:
    PtzTime At(std::chrono::milliseconds offset) const { return m_start + offset; }
    tagPtzStatus StatusAt(std::chrono::milliseconds offset) { return m_head.Status(At(offset)); }
    void Control(uint32_t command, bool stop, uint32_t speed, std::chrono::milliseconds offset)
    {
        ASSERT_EQ(m_head.Control(command, stop, speed, At(offset)), DEZ_ERR_NONE);
    }

    PtzTime m_start = std::chrono::steady_clock::now();
    CPtzCamera m_head;
};
} // namespace

// Seventy degrees a second at speed 7; a stop holds; a diagonal moves both axes.
TEST_F(PtzCameraTest, MovesFollowSpeedAndTime)
{
    StatusAt(0ms);
    Control(DEZ_PTZ_RIGHT, false, 7, 0ms);
    EXPECT_EQ(StatusAt(1000ms).pan, 700);
    Control(DEZ_PTZ_RIGHT, true, 7, 1500ms);
    EXPECT_EQ(StatusAt(3000ms).pan, 1050);
    Control(DEZ_PTZ_DOWN_LEFT, false, 3, 3000ms);
    const tagPtzStatus downLeft = StatusAt(5000ms);
    EXPECT_EQ(downLeft.pan, 450);
    EXPECT_EQ(downLeft.tilt, 600);
}

// Pan wraps, tilt and zoom stop at their ends; a speed outside 1-7 or an unknown command is refused.
TEST_F(PtzCameraTest, MovesWrapAndStopAtTheEnds)
{
    StatusAt(0ms);
    Control(DEZ_PTZ_LEFT, false, 1, 0ms);
    EXPECT_EQ(StatusAt(1000ms).pan, 3500);
    Control(DEZ_PTZ_DOWN, false, 7, 1000ms); // takes over the left move
    const tagPtzStatus down = StatusAt(60000ms);
    EXPECT_EQ(down.pan, 3500);
    EXPECT_EQ(down.tilt, 900);
    Control(DEZ_PTZ_ZOOM_IN, false, 7, 60000ms);
    EXPECT_EQ(StatusAt(61000ms).zoom, 45);
    EXPECT_EQ(StatusAt(200000ms).zoom, 300);
    Control(DEZ_PTZ_ZOOM_IN, true, 7, 200000ms);
    Control(DEZ_PTZ_FOCUS_FAR, false, 2, 200000ms);
    EXPECT_EQ(StatusAt(201000ms).focus, 600);
    EXPECT_EQ(m_head.Control(DEZ_PTZ_UP, false, 0, At(201000ms)), DEZ_ERR_PARAMETER);
    EXPECT_EQ(m_head.Control(1, false, 3, At(201000ms)), DEZ_ERR_PARAMETER);
}

// A preset keeps the position; a cleared one cannot be gone to.
TEST_F(PtzCameraTest, PresetsKeepPositions)
{
    Control(DEZ_PTZ_RIGHT, false, 2, 0ms);
    ASSERT_EQ(m_head.Preset(DEZ_PTZ_SET_PRESET, 7, At(1000ms)), DEZ_ERR_NONE);
    EXPECT_EQ(StatusAt(2000ms).pan, 400);
    ASSERT_EQ(m_head.Preset(DEZ_PTZ_GOTO_PRESET, 7, At(2000ms)), DEZ_ERR_NONE);
    EXPECT_EQ(StatusAt(5000ms).pan, 200); // the goto also ended the move
    ASSERT_EQ(m_head.Preset(DEZ_PTZ_CLEAR_PRESET, 7, At(5000ms)), DEZ_ERR_NONE);
    EXPECT_EQ(m_head.Preset(DEZ_PTZ_GOTO_PRESET, 7, At(5000ms)), DEZ_ERR_OPERATION);
    EXPECT_EQ(m_head.Preset(DEZ_PTZ_SET_PRESET, 256, At(5000ms)), DEZ_ERR_PARAMETER);
}

// A route visits its points' presets for their dwell times, round and round; a move of the
// operator ends it where it stands; removing a point moves the later ones up.
TEST_F(PtzCameraTest, PatrolRoutesVisitTheirPresets)
{
    Control(DEZ_PTZ_RIGHT, false, 1, 0ms);
    Control(DEZ_PTZ_RIGHT, true, 1, 1000ms);
    ASSERT_EQ(m_head.Preset(DEZ_PTZ_SET_PRESET, 1, At(1000ms)), DEZ_ERR_NONE); // pan 100
    Control(DEZ_PTZ_RIGHT, false, 1, 1000ms);
    Control(DEZ_PTZ_RIGHT, true, 1, 2000ms);
    ASSERT_EQ(m_head.Preset(DEZ_PTZ_SET_PRESET, 2, At(2000ms)), DEZ_ERR_NONE); // pan 200
    const struct
    {
        uint32_t command, point, value;
    } edits[] = {{DEZ_PTZ_CRUISE_SET_PRESET, 1, 1}, {DEZ_PTZ_CRUISE_SET_DWELL, 1, 2},
                 {DEZ_PTZ_CRUISE_SET_PRESET, 2, 2}, {DEZ_PTZ_CRUISE_SET_DWELL, 2, 3},
                 {DEZ_PTZ_CRUISE_SET_PRESET, 3, 9}, {DEZ_PTZ_CRUISE_SET_SPEED, 3, 40}};
    for (const auto& edit : edits)
        ASSERT_EQ(m_head.Cruise(edit.command, 5, edit.point, edit.value, At(2000ms)), DEZ_ERR_NONE);

    ASSERT_EQ(m_head.Cruise(DEZ_PTZ_CRUISE_RUN, 5, 0, 0, At(10000ms)), DEZ_ERR_NONE);
    EXPECT_EQ(StatusAt(11000ms).pan, 100);
    EXPECT_EQ(StatusAt(12500ms).pan, 200);
    EXPECT_EQ(StatusAt(15500ms).pan, 100); // preset 9 does not exist: the round is 5 s
    EXPECT_EQ(StatusAt(15500ms).cruiseRoute, 5);
    Control(DEZ_PTZ_LEFT, false, 1, 15500ms);
    EXPECT_EQ(StatusAt(16500ms).cruiseRoute, 0);
    EXPECT_EQ(StatusAt(16500ms).pan, 0);

    ASSERT_EQ(m_head.Cruise(DEZ_PTZ_CRUISE_REMOVE_POINT, 5, 1, 1, At(17000ms)), DEZ_ERR_NONE);
    DEZ_CRUISE_RET route{};
    ASSERT_EQ(m_head.GetCruise(5, route), DEZ_ERR_NONE);
    EXPECT_EQ(route.points[0].presetNo, 2);
    EXPECT_EQ(route.points[0].dwell, 3);
    EXPECT_EQ(route.points[1].presetNo, 9);
    EXPECT_EQ(route.points[1].speed, 40);
    EXPECT_EQ(route.points[2].presetNo, 0);
    EXPECT_EQ(m_head.Cruise(DEZ_PTZ_CRUISE_RUN, 6, 0, 0, At(17000ms)), DEZ_ERR_OPERATION);
}

// A pattern replays the recorded moves from where the recording began, round and round.
TEST_F(PtzCameraTest, PatternReplaysTheRecordedMoves)
{
    EXPECT_EQ(m_head.Track(DEZ_PTZ_TRACK_RUN, At(0ms)), DEZ_ERR_OPERATION);
    ASSERT_EQ(m_head.Track(DEZ_PTZ_TRACK_RECORD, At(0ms)), DEZ_ERR_NONE);
    Control(DEZ_PTZ_RIGHT, false, 1, 1000ms);
    Control(DEZ_PTZ_RIGHT, true, 1, 3000ms);
    ASSERT_EQ(m_head.Track(DEZ_PTZ_TRACK_STOP, At(4000ms)), DEZ_ERR_NONE);
    EXPECT_EQ(StatusAt(4000ms).pattern, EPatternState::Recorded);
    EXPECT_EQ(StatusAt(4000ms).patternSteps, 2u);
    Control(DEZ_PTZ_DOWN, false, 1, 4000ms);

    ASSERT_EQ(m_head.Track(DEZ_PTZ_TRACK_RUN, At(10000ms)), DEZ_ERR_NONE);
    const struct
    {
        std::chrono::milliseconds at;
        int pan;
    } replay[] = {{10000ms, 0}, {12000ms, 100}, {13500ms, 200}, {14500ms, 0}, {16000ms, 100}};
    for (const auto& step : replay)
    {
        const tagPtzStatus status = StatusAt(step.at);
        EXPECT_EQ(status.pan, step.pan) << step.at.count();
        EXPECT_EQ(status.tilt, 0) << step.at.count();
        EXPECT_EQ(status.pattern, EPatternState::Running);
    }
    ASSERT_EQ(m_head.Track(DEZ_PTZ_TRACK_STOP, At(16000ms)), DEZ_ERR_NONE);
    EXPECT_EQ(StatusAt(20000ms).pan, 100);
    EXPECT_EQ(StatusAt(20000ms).pattern, EPatternState::Recorded);
}

// A box drawn down and right zooms in by the picture's size over the box's and centres it;
// drawn the other way it zooms out.
TEST_F(PtzCameraTest, ZoomBoxCentresAndZooms)
{
    const DEZ_POINT_FRAME in{128, 64, 255, 191, 0}; // right half of the width, half as large
    ASSERT_EQ(m_head.ZoomBox(in, At(0ms)), DEZ_ERR_NONE);
    tagPtzStatus status = StatusAt(0ms);
    EXPECT_EQ(status.zoom, 20);
    EXPECT_NEAR(status.pan, 150, 2); // a quarter of the 60-degree view to the right
    EXPECT_EQ(status.tilt, 0);
    const DEZ_POINT_FRAME out{191, 191, 64, 64, 0};
    ASSERT_EQ(m_head.ZoomBox(out, At(0ms)), DEZ_ERR_NONE);
    EXPECT_EQ(StatusAt(0ms).zoom, 10);
    const DEZ_POINT_FRAME outside{0, 0, 256, 10, 0};
    EXPECT_EQ(m_head.ZoomBox(outside, At(0ms)), DEZ_ERR_PARAMETER);
}

// One-touch focus settles the focus in the middle and stops a running focus move; a lens reset
// also brings zoom and iris back; other actions are refused.
TEST_F(PtzCameraTest, LensFocusesOnceAndResets)
{
    StatusAt(0ms);
    Control(DEZ_PTZ_ZOOM_IN, false, 7, 0ms);
    Control(DEZ_PTZ_ZOOM_IN, true, 7, 1000ms);
    Control(DEZ_PTZ_FOCUS_NEAR, false, 7, 1000ms);
    ASSERT_EQ(m_head.Lens(DevWire::kLensFocusOnePush, At(2000ms)), DEZ_ERR_NONE);
    const tagPtzStatus focused = StatusAt(4000ms);
    EXPECT_EQ(focused.focus, 500);
    EXPECT_GT(focused.zoom, 10);
    ASSERT_EQ(m_head.Lens(DevWire::kLensReset, At(4000ms)), DEZ_ERR_NONE);
    const tagPtzStatus reset = StatusAt(5000ms);
    EXPECT_EQ(reset.zoom, 10);
    EXPECT_EQ(reset.iris, 500);
    EXPECT_EQ(m_head.Lens(3, At(5000ms)), DEZ_ERR_PARAMETER);
}
