// Control-port commands for the live streams of a device (see ControlServer.h):
//
//   streams <device>                                   open streams -> "ok <count>"
//   stream-refuse <device> <channel> <kinds> <error|off>
//                     new streams of the channel are refused with the error (1-1000)
//   stream-silent <device> <channel> <kinds>           the open streams stop sending but
//                     keep their links -> "ok <streams silenced>"
//   stream-damage <device> <channel> <kinds>           the next frame of each open stream
//                     goes out damaged -> "ok <streams hit>"
//   stream-frames <device> <channel> <kinds>          frames the open streams made so far
//                     and those that went out -> "ok <made> <sent>" (a silenced
//                     stream goes on making frames; a test waits for one more to
//                     know that a frame had its chance)
//   stream-pace <device> <channel> <kinds> <ms|off>   the open streams send one frame
//                     every ms from then on (a camera slower than its profile; off:
//                     the profile's rate again) -> "ok <streams paced>"
//
// <kinds>: main, sub, zero (channel is then the zero channel's number) or all (main
// and sub).  Streams through the stream media servers count as the device's own.
#pragma once

#include "ControlServer.h"

#include <vector>

namespace DevSim
{
const std::vector<tagControlCommand>& StreamControlCommands();
} // namespace DevSim
