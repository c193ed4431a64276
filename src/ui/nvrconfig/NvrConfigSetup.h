// Installs the NVR configuration dialog as the NVR list's Config action.
#pragma once

namespace qDizid
{
void RegisterNVRConfig();
} // namespace qDizid
