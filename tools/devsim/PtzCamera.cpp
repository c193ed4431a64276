// The simulated PTZ head.
#include "PtzCamera.h"

#include "platform/DevWire/DevWire.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace DevSim
{
namespace
{
constexpr double kPanStepPerSecond = 100; // tenths of a degree per speed step
constexpr double kZoomStepPerSecond = 5;  // tenths of a magnification per speed step
constexpr double kLensStepPerSecond = 50; // focus and iris per speed step
constexpr double kFullTurn = 3600;
constexpr double kMaxTilt = 900;
constexpr double kMinZoom = 10;
constexpr double kMaxZoom = 300;
constexpr double kMaxLens = 1000;
constexpr double kViewWidth = 600;  // tenths of a degree seen across the picture at 1x
constexpr double kViewHeight = 340; // and from top to bottom
constexpr double kBoxSide = 255;    // the zoom box's coordinates run 0-255
constexpr uint32_t kMaxPreset = 255;
constexpr uint32_t kMaxCruiseSpeed = 40;

double Seconds(PtzTime from, PtzTime to)
{
    return std::chrono::duration<double>(to - from).count();
}

double WrapPan(double pan)
{
    pan = std::fmod(pan, kFullTurn);
    return pan < 0 ? pan + kFullTurn : pan;
}

bool IsMove(uint32_t command)
{
    return (command >= DEZ_PTZ_ZOOM_IN && command <= DEZ_PTZ_IRIS_CLOSE) ||
           (command >= DEZ_PTZ_UP && command <= DEZ_PTZ_DOWN_RIGHT);
}

// Pan and tilt directions of commands 21-28 (tilt grows downwards).
bool Direction(uint32_t command, int& pan, int& tilt)
{
    static const int kDirections[][2] = {{0, -1},  {0, 1},  {-1, 0}, {1, 0},
                                         {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    if (command < DEZ_PTZ_UP || command > DEZ_PTZ_DOWN_RIGHT)
    {
        return false;
    }
    pan = kDirections[command - DEZ_PTZ_UP][0];
    tilt = kDirections[command - DEZ_PTZ_UP][1];
    return true;
}

const char* PatternName(EPatternState state)
{
    switch (state)
    {
    case EPatternState::Recording:
        return "recording";
    case EPatternState::Recorded:
        return "recorded";
    case EPatternState::Running:
        return "running";
    case EPatternState::None:
        break;
    }
    return "none";
}
} // namespace

bool tagPtzMotion::Apply(uint32_t command, bool stop, int speed)
{
    const double sign = stop ? 0 : 1;
    int pan = 0;
    int tilt = 0;
    if (Direction(command, pan, tilt))
    {
        autoPan = false;
        rates.pan = sign * pan * speed * kPanStepPerSecond;
        rates.tilt = sign * tilt * speed * kPanStepPerSecond;
        return true;
    }
    switch (command)
    {
    case DEZ_PTZ_LIGHT:
        light = !stop;
        return true;
    case DEZ_PTZ_WIPER:
        wiper = !stop;
        return true;
    case DEZ_PTZ_ZOOM_IN:
    case DEZ_PTZ_ZOOM_OUT:
        rates.zoom = sign * (command == DEZ_PTZ_ZOOM_IN ? 1 : -1) * speed * kZoomStepPerSecond;
        return true;
    case DEZ_PTZ_FOCUS_NEAR:
    case DEZ_PTZ_FOCUS_FAR:
        rates.focus = sign * (command == DEZ_PTZ_FOCUS_FAR ? 1 : -1) * speed * kLensStepPerSecond;
        return true;
    case DEZ_PTZ_IRIS_OPEN:
    case DEZ_PTZ_IRIS_CLOSE:
        rates.iris = sign * (command == DEZ_PTZ_IRIS_OPEN ? 1 : -1) * speed * kLensStepPerSecond;
        return true;
    case DEZ_PTZ_AUTO_PAN:
        autoPan = !stop;
        rates.pan = sign * speed * kPanStepPerSecond;
        rates.tilt = 0;
        return true;
    default:
        return false;
    }
}

void tagPtzMotion::Advance(double seconds)
{
    if (seconds <= 0)
    {
        return;
    }
    position.pan = WrapPan(position.pan + rates.pan * seconds);
    position.tilt = std::clamp(position.tilt + rates.tilt * seconds, 0.0, kMaxTilt);
    position.zoom = std::clamp(position.zoom + rates.zoom * seconds, kMinZoom, kMaxZoom);
    position.focus = std::clamp(position.focus + rates.focus * seconds, 0.0, kMaxLens);
    position.iris = std::clamp(position.iris + rates.iris * seconds, 0.0, kMaxLens);
}

void CPtzCamera::Advance(PtzTime now)
{
    const double elapsed = m_timed ? Seconds(m_updated, now) : 0;
    m_updated = now;
    m_timed = true;
    switch (m_mode)
    {
    case EMode::Manual:
        m_motion.Advance(elapsed);
        break;
    case EMode::Cruise:
        m_motion.position = CruisePosition(Seconds(m_modeStart, now));
        break;
    case EMode::Pattern:
        m_motion.position = PatternPosition(Seconds(m_modeStart, now));
        break;
    }
}

void CPtzCamera::TakeOver()
{
    m_mode = EMode::Manual;
    m_cruiseRoute = 0;
}

tagPtzAxes CPtzCamera::CruisePosition(double elapsed) const
{
    // Points whose preset is gone are passed over; travel between points takes no time.
    std::vector<std::pair<const tagPtzAxes*, double>> stops;
    double total = 0;
    for (const DEZ_CRUISE_POINT& point : m_routes[m_cruiseRoute - 1])
    {
        const auto preset = m_presets.find(point.presetNo);
        if (point.presetNo != 0 && preset != m_presets.end())
        {
            const double dwell = std::max<double>(point.dwell, 1);
            stops.emplace_back(&preset->second, dwell);
            total += dwell;
        }
    }
    if (stops.empty())
    {
        return m_motion.position;
    }
    double at = std::fmod(elapsed, total);
    for (const auto& stop : stops)
    {
        if (at < stop.second)
        {
            return *stop.first;
        }
        at -= stop.second;
    }
    return *stops.back().first;
}

tagPtzAxes CPtzCamera::PatternPosition(double elapsed) const
{
    tagPtzMotion replay;
    replay.position = m_patternStart;
    const double at = m_patternLength > 0 ? std::fmod(elapsed, m_patternLength) : 0;
    double time = 0;
    for (const tagPatternStep& step : m_steps)
    {
        if (step.offset > at)
        {
            break;
        }
        replay.Advance(step.offset - time);
        replay.Apply(step.command, step.stop, step.speed);
        time = step.offset;
    }
    replay.Advance(at - time);
    return replay.position;
}

int CPtzCamera::Control(uint32_t command, bool stop, uint32_t speed, PtzTime now)
{
    if (speed < 1 || speed > 7)
    {
        return DEZ_ERR_PARAMETER;
    }
    Advance(now);
    tagPtzMotion next = m_motion;
    if (!next.Apply(command, stop, static_cast<int>(speed)))
    {
        return DEZ_ERR_PARAMETER;
    }
    if ((IsMove(command) || command == DEZ_PTZ_AUTO_PAN) && !stop)
    {
        TakeOver();
    }
    m_motion = next;
    if (m_recording && IsMove(command))
    {
        m_steps.push_back({Seconds(m_recordStart, now), command, stop, static_cast<int>(speed)});
    }
    return DEZ_ERR_NONE;
}

int CPtzCamera::Preset(uint32_t command, uint32_t preset, PtzTime now)
{
    if (preset < 1 || preset > kMaxPreset)
    {
        return DEZ_ERR_PARAMETER;
    }
    Advance(now);
    switch (command)
    {
    case DEZ_PTZ_SET_PRESET:
        m_presets[preset] = m_motion.position;
        return DEZ_ERR_NONE;
    case DEZ_PTZ_CLEAR_PRESET:
        m_presets.erase(preset);
        return DEZ_ERR_NONE;
    case DEZ_PTZ_GOTO_PRESET:
    {
        const auto found = m_presets.find(preset);
        if (found == m_presets.end())
        {
            return DEZ_ERR_OPERATION;
        }
        TakeOver();
        m_motion.rates = tagPtzAxes{0, 0, 0, 0, 0};
        m_motion.autoPan = false;
        m_motion.position = found->second;
        return DEZ_ERR_NONE;
    }
    default:
        return DEZ_ERR_PARAMETER;
    }
}

int CPtzCamera::Cruise(uint32_t command, uint32_t route, uint32_t point, uint32_t value, PtzTime now)
{
    if (route < 1 || route > DEZ_MAX_CRUISE_ROUTES)
    {
        return DEZ_ERR_PARAMETER;
    }
    Advance(now);
    auto& points = m_routes[route - 1];
    const bool pointCommand =
        (command >= DEZ_PTZ_CRUISE_SET_PRESET && command <= DEZ_PTZ_CRUISE_REMOVE_POINT) ||
        command == DEZ_PTZ_CRUISE_EDIT_BEGIN || command == DEZ_PTZ_CRUISE_EDIT_END;
    if (pointCommand && (point < 1 || point > DEZ_MAX_CRUISE_POINTS))
    {
        return DEZ_ERR_PARAMETER;
    }
    DEZ_CRUISE_POINT* target = pointCommand ? &points[point - 1] : nullptr;
    switch (command)
    {
    case DEZ_PTZ_CRUISE_SET_PRESET:
        if (value < 1 || value > kMaxPreset)
        {
            return DEZ_ERR_PARAMETER;
        }
        target->presetNo = static_cast<uint8_t>(value);
        return DEZ_ERR_NONE;
    case DEZ_PTZ_CRUISE_SET_DWELL:
        if (value < 1 || value > 255)
        {
            return DEZ_ERR_PARAMETER;
        }
        target->dwell = static_cast<uint8_t>(value);
        return DEZ_ERR_NONE;
    case DEZ_PTZ_CRUISE_SET_SPEED:
        if (value < 1 || value > kMaxCruiseSpeed)
        {
            return DEZ_ERR_PARAMETER;
        }
        target->speed = static_cast<uint8_t>(value);
        return DEZ_ERR_NONE;
    case DEZ_PTZ_CRUISE_REMOVE_POINT:
        std::copy(points.begin() + point, points.end(), points.begin() + (point - 1));
        points.back() = DEZ_CRUISE_POINT{};
        return DEZ_ERR_NONE;
    case DEZ_PTZ_CRUISE_EDIT_BEGIN:
    case DEZ_PTZ_CRUISE_EDIT_END:
        return DEZ_ERR_NONE;
    case DEZ_PTZ_CRUISE_RUN:
        if (std::none_of(points.begin(), points.end(),
                         [this](const DEZ_CRUISE_POINT& p) { return m_presets.count(p.presetNo) != 0; }))
        {
            return DEZ_ERR_OPERATION;
        }
        TakeOver();
        m_motion.rates = tagPtzAxes{0, 0, 0, 0, 0};
        m_motion.autoPan = false;
        m_mode = EMode::Cruise;
        m_cruiseRoute = route;
        m_modeStart = now;
        Advance(now);
        return DEZ_ERR_NONE;
    case DEZ_PTZ_CRUISE_STOP:
        if (m_mode == EMode::Cruise)
        {
            TakeOver();
        }
        return DEZ_ERR_NONE;
    default:
        return DEZ_ERR_PARAMETER;
    }
}

int CPtzCamera::GetCruise(int32_t route, DEZ_CRUISE_RET& out) const
{
    if (route < 1 || route > DEZ_MAX_CRUISE_ROUTES)
    {
        return DEZ_ERR_PARAMETER;
    }
    std::copy(m_routes[route - 1].begin(), m_routes[route - 1].end(), out.points);
    return DEZ_ERR_NONE;
}

int CPtzCamera::Track(uint32_t command, PtzTime now)
{
    Advance(now);
    switch (command)
    {
    case DEZ_PTZ_TRACK_RECORD:
        // A pattern starts from a still camera, so that a replay begins where the recording did.
        TakeOver();
        m_motion.rates = tagPtzAxes{0, 0, 0, 0, 0};
        m_motion.autoPan = false;
        m_recording = true;
        m_recorded = false;
        m_steps.clear();
        m_patternStart = m_motion.position;
        m_recordStart = now;
        return DEZ_ERR_NONE;
    case DEZ_PTZ_TRACK_STOP:
        if (m_recording)
        {
            m_recording = false;
            m_recorded = true;
            m_patternLength = Seconds(m_recordStart, now);
        }
        else if (m_mode == EMode::Pattern)
        {
            TakeOver();
        }
        return DEZ_ERR_NONE;
    case DEZ_PTZ_TRACK_RUN:
        if (m_recording || !m_recorded)
        {
            return DEZ_ERR_OPERATION;
        }
        TakeOver();
        m_motion.rates = tagPtzAxes{0, 0, 0, 0, 0};
        m_motion.autoPan = false;
        m_mode = EMode::Pattern;
        m_modeStart = now;
        Advance(now);
        return DEZ_ERR_NONE;
    default:
        return DEZ_ERR_PARAMETER;
    }
}

int CPtzCamera::ZoomBox(const DEZ_POINT_FRAME& box, PtzTime now)
{
    const auto inside = [](int32_t value) { return value >= 0 && value <= kBoxSide; };
    if (!inside(box.xTop) || !inside(box.yTop) || !inside(box.xBottom) || !inside(box.yBottom))
    {
        return DEZ_ERR_PARAMETER;
    }
    Advance(now);
    TakeOver();
    m_motion.rates = tagPtzAxes{0, 0, 0, 0, 0};
    m_motion.autoPan = false;
    tagPtzAxes& at = m_motion.position;
    const double magnification = at.zoom / kMinZoom;
    const double centreX = (box.xTop + box.xBottom) / 2.0;
    const double centreY = (box.yTop + box.yBottom) / 2.0;
    at.pan = WrapPan(at.pan + (centreX - kBoxSide / 2) / kBoxSide * kViewWidth / magnification);
    at.tilt = std::clamp(at.tilt + (centreY - kBoxSide / 2) / kBoxSide * kViewHeight / magnification, 0.0,
                         kMaxTilt);
    const double extent = std::max(std::abs(box.xBottom - box.xTop), std::abs(box.yBottom - box.yTop));
    if (extent >= 2)
    {
        const double ratio = kBoxSide / extent;
        const bool zoomIn = box.xBottom >= box.xTop;
        at.zoom = std::clamp(zoomIn ? at.zoom * ratio : at.zoom / ratio, kMinZoom, kMaxZoom);
    }
    return DEZ_ERR_NONE;
}

int CPtzCamera::Lens(uint32_t action, PtzTime now)
{
    if (action != DevWire::kLensFocusOnePush && action != DevWire::kLensReset)
    {
        return DEZ_ERR_PARAMETER;
    }
    Advance(now);
    const tagPtzAxes start;
    tagPtzAxes& at = m_motion.position;
    m_motion.rates.zoom = m_motion.rates.focus = m_motion.rates.iris = 0;
    at.focus = start.focus;
    if (action == DevWire::kLensReset)
    {
        at.zoom = start.zoom;
        at.iris = start.iris;
    }
    return DEZ_ERR_NONE;
}

tagPtzStatus CPtzCamera::Status(PtzTime now)
{
    Advance(now);
    tagPtzStatus status;
    const tagPtzAxes& at = m_motion.position;
    status.pan = static_cast<int>(std::lround(at.pan)) % static_cast<int>(kFullTurn);
    status.tilt = static_cast<int>(std::lround(at.tilt));
    status.zoom = static_cast<int>(std::lround(at.zoom));
    status.focus = static_cast<int>(std::lround(at.focus));
    status.iris = static_cast<int>(std::lround(at.iris));
    status.light = m_motion.light;
    status.wiper = m_motion.wiper;
    status.autoPan = m_motion.autoPan;
    status.cruiseRoute = m_mode == EMode::Cruise ? static_cast<int>(m_cruiseRoute) : 0;
    status.pattern = m_mode == EMode::Pattern ? EPatternState::Running
                     : m_recording            ? EPatternState::Recording
                     : m_recorded             ? EPatternState::Recorded
                                              : EPatternState::None;
    status.presets = m_presets.size();
    status.patternSteps = m_steps.size();
    return status;
}

int CPtzCameras::Control(int32_t channel, uint32_t command, bool stop, uint32_t speed)
{
    return Steer(channel,
                 [&](CPtzCamera& head, PtzTime now) { return head.Control(command, stop, speed, now); });
}

int CPtzCameras::Preset(int32_t channel, uint32_t command, uint32_t preset)
{
    return Steer(channel, [&](CPtzCamera& head, PtzTime now) { return head.Preset(command, preset, now); });
}

int CPtzCameras::Cruise(int32_t channel, uint32_t command, uint32_t route, uint32_t point, uint32_t value)
{
    return Steer(channel, [&](CPtzCamera& head, PtzTime now)
                 { return head.Cruise(command, route, point, value, now); });
}

int CPtzCameras::GetCruise(int32_t channel, int32_t route, DEZ_CRUISE_RET& out)
{
    return With(channel, [&](CPtzCamera& head, PtzTime) { return head.GetCruise(route, out); });
}

int CPtzCameras::Track(int32_t channel, uint32_t command)
{
    return Steer(channel, [&](CPtzCamera& head, PtzTime now) { return head.Track(command, now); });
}

int CPtzCameras::Lens(int32_t channel, uint32_t action)
{
    return Steer(channel, [&](CPtzCamera& head, PtzTime now) { return head.Lens(action, now); });
}

int CPtzCameras::ZoomBox(int32_t channel, const DEZ_POINT_FRAME& box)
{
    return Steer(channel, [&](CPtzCamera& head, PtzTime now) { return head.ZoomBox(box, now); });
}

size_t CPtzCameras::Steered(int32_t channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_steered[channel];
}

tagPtzStatus CPtzCameras::Status(int32_t channel)
{
    return With(channel, [](CPtzCamera& head, PtzTime now) { return head.Status(now); });
}

std::string CPtzCameras::Describe(int32_t channel)
{
    const tagPtzStatus status = Status(channel);
    char text[256];
    std::snprintf(text, sizeof text,
                  "pan=%d tilt=%d zoom=%d focus=%d iris=%d light=%d wiper=%d autopan=%d cruise=%d pattern=%s "
                  "presets=%zu steps=%zu commands=%zu",
                  status.pan, status.tilt, status.zoom, status.focus, status.iris, status.light ? 1 : 0,
                  status.wiper ? 1 : 0, status.autoPan ? 1 : 0, status.cruiseRoute,
                  PatternName(status.pattern), status.presets, status.patternSteps, Steered(channel));
    return text;
}
} // namespace DevSim
