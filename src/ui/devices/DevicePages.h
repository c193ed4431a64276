// Registers the device, NVR and stream media server pages with the page registry and installs
// the first-use wizard as the title bar's guide.  Called once by the application at start-up.
#pragma once

namespace qDizid
{
void RegisterDevicePages();
} // namespace qDizid
