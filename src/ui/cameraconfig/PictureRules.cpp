#include "ui/cameraconfig/PictureRules.h"

#include <algorithm>
#include <cstdlib>

namespace qDizid
{
namespace CameraConfig
{

namespace
{

// Each level's byte is one the device's 0-100 scale gives back as itself (the percent rounded,
// then the byte rounded): the image parameter dialog rewrites these values on that scale, and a
// level must come back from it as written.  Each is the such byte nearest the level's old lower
// bound (0, 25, 50, 75, 100, 128, 160, 192, 224, 255).
const int s_levelBytes[] = {0, 26, 51, 74, 99, 128, 161, 191, 224, 255};
const int s_nLastByte = 255;
const char* s_pSelfDefine = "selfDefine";

bool Offers(const std::vector<std::string>& options, const char* option)
{
    return std::find(options.begin(), options.end(), option) != options.end();
}

} // namespace

void ExchangeValue(int direction, int value, int& level)
{
    if (direction == LevelToByte)
    {
        level = value >= s_nFirstLevel && value <= s_nLastLevel ? s_levelBytes[value - s_nFirstLevel] : 0;
        return;
    }
    if (direction != ByteToLevel || value < 0 || value > s_nLastByte)
        return;
    // The nearest level (the lower one at a tie): a byte a level's scale moved by one or two, or
    // an old lower bound, is still that level.
    int nearest = s_nFirstLevel;
    for (int i = s_nFirstLevel + 1; i <= s_nLastLevel; ++i)
    {
        if (std::abs(s_levelBytes[i - s_nFirstLevel] - value) <
            std::abs(s_levelBytes[nearest - s_nFirstLevel] - value))
            nearest = i;
    }
    level = nearest;
}

int LevelByte(int level)
{
    int byte = 0;
    ExchangeValue(LevelToByte, level, byte);
    return byte;
}

std::array<int, 4> LevelsInARow(const std::array<int, 4>& bytes)
{
    std::array<int, 4> levels{};
    int level = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        ExchangeValue(ByteToLevel, bytes[i], level);
        levels[i] = level;
    }
    return levels;
}

std::vector<int> EffectModesOffered(const std::vector<std::string>& options)
{
    std::vector<int> modes;
    if (Offers(options, s_pSelfDefine))
        modes.push_back(EffectCustom);
    const std::pair<const char*, int> presets[] = {
        {"standard", EffectStandard}, {"mode1", EffectMode1}, {"mode2", EffectMode2}, {"mode3", EffectMode3}};
    for (const auto& preset : presets)
    {
        if (Offers(options, preset.first))
            modes.push_back(preset.second);
    }
    return modes;
}

std::vector<int> FixedEffectModes()
{
    return {EffectStandard, EffectMode1, EffectMode2, EffectMode3, EffectCustom};
}

bool IsNewEffectCamera(const Dizid::VideoPicAbility& ability)
{
    return ability.supported &&
           (ability.VideoInputEffect.sharpness.supported || ability.VideoInputEffect.denoising.supported);
}

bool SendsSingleValues(const Dizid::VideoPicAbility& ability)
{
    return ability.supported && ability.VideoInputEffect.supported &&
           !Offers(ability.VideoInputEffect.mode.opt, s_pSelfDefine);
}

tagModeRows RowsForMode(const Dizid::VideoPicAbility& ability, const Dizid::CameraPara& cameraParams,
                        int channel, int mode)
{
    tagModeRows rows;
    if (IsNewEffectCamera(ability))
    {
        // Its rows follow the capability; "Default" restores each mode's own values.
        rows.touch = false;
        rows.defaultButton = true;
        return rows;
    }
    if (mode != EffectCustom)
        return rows; // the device applies its preset: every row and "Default" hidden
    rows.hidesSharpnessAndNoise = false;
    rows.rows = {true, true, true, true};
    const auto entry = std::find_if(cameraParams.ChannelList.begin(), cameraParams.ChannelList.end(),
                                    [channel](const Dizid::CameraParaChannelEntry& candidate)
                                    { return int(candidate.ChannelNumber) == channel; });
    if (cameraParams.supported && entry != cameraParams.ChannelList.end())
        rows.rows = {entry->BrightnessLevel.supported, entry->ContrastLevel.supported,
                     entry->SaturationLevel.supported, entry->HueLevel.supported};
    rows.defaultButton = std::any_of(rows.rows.begin(), rows.rows.end(), [](bool shown) { return shown; });
    return rows;
}

} // namespace CameraConfig
} // namespace qDizid
