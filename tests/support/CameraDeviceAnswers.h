// For camera page tests that fake the client side but talk to a (simulated) device: the device's
// own ability and capability answers, asked as the application asks for them.
#pragma once

#include "ui/cameraconfig/CameraEnv.h"

namespace DizidTest
{

inline void AskTheDevice(qDizid::CameraConfig::tagCameraEnv& env)
{
    const qDizid::CameraConfig::tagCameraEnv application = qDizid::CameraConfig::tagCameraEnv::InfoModel();
    env.compressionAbility = application.compressionAbility;
    env.compressCapability = application.compressCapability;
    env.streamAbility = application.streamAbility;
    env.snapshotCapability = application.snapshotCapability;
    env.redundantRecord = application.redundantRecord;
    env.clientRight = [](int) { return true; };
}

} // namespace DizidTest
