// The camera the page fuzz runners configure: a camera the user may configure on a logged-in
// device, whose facts, abilities and picture records are the given bytes (repeated to each
// answer's size) and whose capability documents are those bytes as text.
#pragma once

#include "ui/cameraconfig/CameraEnv.h"
#include "ui/cameraconfig/PictureDevice.h"

#include <cstdint>
#include <vector>

namespace DizidTest
{
constexpr int s_nFuzzCamera = 11;

qDizid::CameraConfig::tagCameraEnv CameraFuzzEnv(const std::vector<std::uint8_t>& pattern);
qDizid::CameraConfig::tagPictureDevice CameraFuzzPicture(const std::vector<std::uint8_t>& pattern);
} // namespace DizidTest
