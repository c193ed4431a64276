// The pan-tilt-zoom head of a simulated camera: position, moves with speed, auto
// pan, light and wiper, presets, patrol routes and the pattern (recorded moves
// replayed).  Time is given by the caller, so the model is deterministic.
//
// Units: pan and tilt in tenths of a degree (pan 0-3599 wrapping, tilt 0 level to
// 900 straight down), zoom in tenths of a magnification (10 = 1.0x to 300 = 30x),
// focus and iris 0-1000.  A speed step moves pan and tilt 10 degrees a second,
// zoom 0.5x a second, focus and iris 50 a second.
//
// Not thread-safe: CPtzCameras serialises the calls.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace DevSim
{
using PtzTime = std::chrono::steady_clock::time_point;

struct tagPtzAxes
{
    double pan = 0;
    double tilt = 0;
    double zoom = 10;
    double focus = 500;
    double iris = 500;
};

enum class EPatternState
{
    None,
    Recording,
    Recorded,
    Running,
};

// What the camera reports (and what a live picture may draw).
struct tagPtzStatus
{
    int pan = 0;
    int tilt = 0;
    int zoom = 10;
    int focus = 500;
    int iris = 500;
    bool light = false;
    bool wiper = false;
    bool autoPan = false;
    int cruiseRoute = 0; // the patrol route running, 0 when none
    EPatternState pattern = EPatternState::None;
    size_t presets = 0;
    size_t patternSteps = 0;
};

// Position and speeds; commands change the speeds, time moves the position.
struct tagPtzMotion
{
    tagPtzAxes position;
    tagPtzAxes rates{0, 0, 0, 0, 0}; // per second
    bool light = false;
    bool wiper = false;
    bool autoPan = false;

    // False for a number that is no control command.
    bool Apply(uint32_t command, bool stop, int speed);
    void Advance(double seconds);
};

class CPtzCamera
{
public:
    // Each returns 0 or a DEZ_ERR_ number.
    int Control(uint32_t command, bool stop, uint32_t speed, PtzTime now);
    int Preset(uint32_t command, uint32_t preset, PtzTime now);
    int Cruise(uint32_t command, uint32_t route, uint32_t point, uint32_t value, PtzTime now);
    int GetCruise(int32_t route, DEZ_CRUISE_RET& out) const;
    int Track(uint32_t command, PtzTime now);
    int ZoomBox(const DEZ_POINT_FRAME& box, PtzTime now);
    // One-touch focus (focus settles at its sharp middle) or lens reset (zoom, focus and iris
    // back to their start); a DevWire lens action.
    int Lens(uint32_t action, PtzTime now);
    tagPtzStatus Status(PtzTime now);

private:
    enum class EMode
    {
        Manual,
        Cruise,
        Pattern,
    };
    struct tagPatternStep
    {
        double offset; // seconds after the recording began
        uint32_t command;
        bool stop;
        int speed;
    };

    void Advance(PtzTime now);
    // A command from the operator ends a patrol or a pattern run where it stands.
    void TakeOver();
    tagPtzAxes CruisePosition(double elapsed) const;
    tagPtzAxes PatternPosition(double elapsed) const;

    tagPtzMotion m_motion;
    PtzTime m_updated{};
    bool m_timed = false;
    EMode m_mode = EMode::Manual;
    PtzTime m_modeStart{};
    uint32_t m_cruiseRoute = 0;
    std::map<uint32_t, tagPtzAxes> m_presets;
    std::array<std::array<DEZ_CRUISE_POINT, DEZ_MAX_CRUISE_POINTS>, DEZ_MAX_CRUISE_ROUTES> m_routes{};
    bool m_recording = false;
    bool m_recorded = false;
    PtzTime m_recordStart{};
    tagPtzAxes m_patternStart;
    std::vector<tagPatternStep> m_steps;
    double m_patternLength = 0;
};

// The heads of one device, by channel.  Thread-safe.
class CPtzCameras
{
public:
    int Control(int32_t channel, uint32_t command, bool stop, uint32_t speed);
    int Preset(int32_t channel, uint32_t command, uint32_t preset);
    int Cruise(int32_t channel, uint32_t command, uint32_t route, uint32_t point, uint32_t value);
    int GetCruise(int32_t channel, int32_t route, DEZ_CRUISE_RET& out);
    int Track(int32_t channel, uint32_t command);
    int ZoomBox(int32_t channel, const DEZ_POINT_FRAME& box);
    int Lens(int32_t channel, uint32_t action);
    tagPtzStatus Status(int32_t channel);
    // "pan=.. tilt=.. zoom=.. focus=.. iris=.. light=0|1 wiper=0|1 autopan=0|1 cruise=<route>
    // pattern=none|recording|recorded|running presets=<n> steps=<n> commands=<n>" (commands: how
    // many PTZ commands of any kind the head took)
    std::string Describe(int32_t channel);

private:
    // Runs work on the channel's head at this moment, under the lock.
    template <class Work>
    auto With(int32_t channel, Work work)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return work(m_cameras[channel], std::chrono::steady_clock::now());
    }

    // A command to the head: counted, then run as With does.
    template <class Work>
    auto Steer(int32_t channel, Work work)
    {
        return With(channel,
                    [&](CPtzCamera& head, PtzTime now)
                    {
                        ++m_steered[channel];
                        return work(head, now);
                    });
    }
    size_t Steered(int32_t channel);

    std::mutex m_mutex;
    std::map<int32_t, CPtzCamera> m_cameras;
    std::map<int32_t, size_t> m_steered;
};
} // namespace DevSim
