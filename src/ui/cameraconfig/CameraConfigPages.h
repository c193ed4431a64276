// Registers the camera configuration page (view type CameraConfiguration) with the page registry.
#pragma once

namespace qDizid
{
void RegisterCameraConfigPage();
} // namespace qDizid
