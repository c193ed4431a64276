// The rules of the Picture page that need neither widgets nor a device: the level table that
// turns the device's picture bytes into the sliders' levels 1 to 10, the effect modes a camera
// offers, which rows a mode shows and how a slider change reaches the device.  Pure functions;
// any thread.
#pragma once

#include "module/InfoMgr/CapabilitySet/Documents/CameraPara.h"
#include "module/InfoMgr/CapabilitySet/Documents/VideoPicAbility.h"

#include <array>
#include <string>
#include <vector>

namespace qDizid
{
namespace CameraConfig
{

enum EffectMode
{
    EffectStandard = 0,
    EffectMode1 = 1,
    EffectMode2 = 2,
    EffectMode3 = 3,
    EffectCustom = 255,
};

// The picture values in slider order; the single-value command's types.
enum PictureValue
{
    ValueBrightness = 0,
    ValueContrast = 1,
    ValueSaturation = 2,
    ValueHue = 3,
    ValueSharpness = 4,
    ValueNoiseReduction = 5,
    PictureValueCount = 6,
};

enum LevelDirection
{
    ByteToLevel = 0,
    LevelToByte = 1,
};

const int s_nFirstLevel = 1;
const int s_nLastLevel = 10;
const int s_nMiddleLevel = 6;

// The level table as one operation: LevelToByte turns a level 1 to 10 into its byte (0 for any
// other level), ByteToLevel a byte 0 to 255 into the level whose byte is nearest (the lower at a
// tie).  A byte outside 0 to 255 leaves level as it was.  Every level's byte survives the
// device's 0-100 scale unchanged.
void ExchangeValue(int direction, int value, int& level);
int LevelByte(int level);

// Four device bytes in a row as levels: the level starts at 0, and an out-of-range byte repeats
// the level found before it.
std::array<int, 4> LevelsInARow(const std::array<int, 4>& bytes);

// The modes a capability's option list offers, in list order: "Custom" first when offered.
std::vector<int> EffectModesOffered(const std::vector<std::string>& options);
// The fixed list of cameras without the capability.
std::vector<int> FixedEffectModes();

// A camera that keeps sharpness or noise reduction in its video input effect record.
bool IsNewEffectCamera(const Dizid::VideoPicAbility& ability);
// Slider changes go one value at a time (else as the four-value call).
bool SendsSingleValues(const Dizid::VideoPicAbility& ability);

// The rows a mode shows on a camera of the old kind (a new-effect camera's rows follow its
// capability alone: touch is false), and whether "Default" shows.
struct tagModeRows
{
    bool touch = true;
    std::array<bool, 4> rows{};         // brightness, contrast, saturation, hue
    bool hidesSharpnessAndNoise = true; // the custom mode leaves those two rows as they are
    bool defaultButton = false;
};
tagModeRows RowsForMode(const Dizid::VideoPicAbility& ability, const Dizid::CameraPara& cameraParams,
                        int channel, int mode);

} // namespace CameraConfig
} // namespace qDizid
