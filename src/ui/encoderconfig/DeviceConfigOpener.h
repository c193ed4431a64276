// Makes the encoder configuration dialog the one that "Remote setting" opens.
#pragma once

namespace qDizid
{
namespace EncoderConfig
{
// Registers the dialog with the remote-configuration panel.  UI thread, once at start-up.
void RegisterDeviceDialog();
} // namespace EncoderConfig
} // namespace qDizid
