// The sound devices of two-way talk and broadcast, used by the device SDK
// stand-in: the capture device whose sound goes to the devices, and the output
// that plays what a device says during a talk.  Both are silent until the
// program installs real ones at start (CQtAudioInput and a second CQtAudioOutput
// of QtAudio/, made on the UI thread) and removes them (null) before the
// application object goes.
//
// Thread contract: any thread.  A device already in use keeps being used by the
// talk or broadcast that started it; the next start takes the new one.
#pragma once

#include "platform/Vudove/AudioInput.h"
#include "platform/Vudove/AudioOutput.h"

#include <memory>

namespace Vudove
{

// Null goes back to the silent device.
void SetVoiceInput(std::shared_ptr<CAudioInput> input);
void SetVoiceOutput(std::shared_ptr<CAudioOutput> output);
// Never null.
std::shared_ptr<CAudioInput> GetVoiceInput();
std::shared_ptr<CAudioOutput> GetVoiceOutput();

} // namespace Vudove
