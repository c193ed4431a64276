// What the camera configuration page keeps for its Picture page: the device's records and
// capabilities of the current camera, the picture values, the values last logged, the defaults
// per effect mode and the slider writes in flight.  UI thread.
#pragma once

#include "ui/cameraconfig/PictureDevice.h"
#include "ui/cameraconfig/PictureRules.h"

#include <QMetaObject>

#include <array>
#include <map>

struct tagPictureState
{
    qDizid::CameraConfig::tagPictureDevice device;
    Dizid::_tagPictureColor values;
    std::array<int, qDizid::CameraConfig::PictureValueCount> released{6, 6, 6, 6, 6, 6};
    // The values the device last took (read, or a write it answered with success): a refused
    // write puts its slider back on them.
    std::array<int, qDizid::CameraConfig::PictureValueCount> accepted{6, 6, 6, 6, 0, 0};
    tagDEZ_CAMERAPARAMCFG cameraParams{};
    tagDEZ_VIDEO_INPUT_EFFECT effect{};
    bool effectRead = false; // an unread effect record is never written
    std::map<int, Dizid::_tagPictureColor> defaults;
    // The device's own bytes of the defaults it gave, by mode (a failed request leaves none).
    std::map<int, tagDEZ_VIDEO_EFFECT> defaultBytes;
    int modeKey = qDizid::CameraConfig::EffectStandard;
    Dizid::VideoPicAbility ability;
    bool abilityRead = false; // the Picture or Display page asked the device for it
    Dizid::CameraPara cameraAbility;
    bool previewing = false;
    std::array<QMetaObject::Connection, qDizid::CameraConfig::PictureValueCount> sliderConnections;

    // The slider writes: one in flight per key (a value type, or the four values together);
    // a change while one is in flight is sent after it with the values then current.
    struct tagSend
    {
        bool busy = false;
        bool pending = false;
    };
    static constexpr int s_nFourValues = qDizid::CameraConfig::PictureValueCount;
    std::array<tagSend, qDizid::CameraConfig::PictureValueCount + 1> sends{};
    int generation = 0; // a camera change drops the answers of earlier writes
    // The image parameter dialog changed what takes effect after a restart; a camera change
    // drops it, so that no other device is offered the reboot.
    bool rebootPending = false;
    bool localOutputNeedsReboot = false;
    bool lineCodingNeedsReboot = false;

    void Reset()
    {
        values = Dizid::_tagPictureColor();
        cameraParams = tagDEZ_CAMERAPARAMCFG{};
        effect = tagDEZ_VIDEO_INPUT_EFFECT{};
        effectRead = false;
        defaults.clear();
        defaultBytes.clear();
        ability = Dizid::VideoPicAbility();
        abilityRead = false;
        cameraAbility = Dizid::CameraPara();
        sends = {};
        ++generation;
        rebootPending = false;
        localOutputNeedsReboot = false;
        lineCodingNeedsReboot = false;
    }
};
