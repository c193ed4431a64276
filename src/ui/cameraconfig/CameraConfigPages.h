// Registers the camera configuration page (view type 13) with the page registry.
#pragma once

namespace qDizid
{
void RegisterCameraConfigPage();
} // namespace qDizid
