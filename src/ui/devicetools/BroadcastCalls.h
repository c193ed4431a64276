// The steps of joining and leaving voice broadcast shared by a single row and a batch.  Any
// thread: they call only the core's broadcast service, the user and log managers.
#pragma once

#include "module/Public/Handle.h"

#include <QString>

#include <cstdint>

namespace Dizid
{
class CDevice;
}

namespace qDizid
{
// The per-device broadcast right (VoiceBroadcast) of the logged-in user.
bool MayBroadcast(uint32_t deviceKey);
// Starts the capture when needed and adds the device; its broadcast index, or -1 with the
// service's last error.  A failure that leaves nobody (noneLeft) stops the capture again.
int JoinBroadcast(const Dizid::CHandle<Dizid::CDevice>& device, bool noneLeft, uint64_t& error);
// Removes the member; the capture stops when it was the last one.  False with the error when
// the device did not leave cleanly (it counts as gone all the same).
bool LeaveBroadcast(int index, bool lastOne, uint64_t& error);
// "Start Broadcast" or "Stop Broadcast" for the device.
void LogBroadcast(uint32_t deviceKey, bool start);
// The error catalogue's sentence of a 64-bit error.
QString BroadcastErrorText(uint64_t error);
} // namespace qDizid
