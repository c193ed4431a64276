// Control-port commands for configuration tests (see ControlServer.h):
//
//   cfgwrites <device>            the set commands the device received (refused ones too)
//                                 since the last cfgwrites: one line "<command> <channel>"
//                                 each, in order, then "ok <count>"
//   cfgwrites <device> reset      forgets them -> "ok"
//   deny <device> <target> [channel] <error|off>
//                                 requests of the target answer the error (1-1000) until
//                                 turned off.  Target: a command number (a get, a set, a
//                                 query or a remote action by its own number), an action
//                                 (reboot, reset, findfile, findlog, cfgexport, cfgimport, or a
//                                 long operation below),
//                                 an ability ("ability7": ability 7 by its number) or all;
//                                 without a channel, every channel.  "deny <device> all off"
//                                 lifts every refusal.
//   devlog <device> <count>       the device log holds count entries of its own (alarms,
//                                 exceptions, operations, information, a minute apart up to
//                                 a minute ago); the entries clients caused so far go
//   devlog <device>               "ok <ordinary entries> <SMART entries>" (DeviceLog.h)
//   userpass <device> <user> <password>
//                                 "ok match" when the password is the account's (the one a
//                                 client last wrote, else the profile's), else "ok differs"
//   format <device> normal|fail|abnormal|silent
//                                 how disk formats end: done; a state no client knows (3);
//                                 ended abnormally (state 2); progress queries failing
//                                 (DEZ_ERR_RECEIVE) from half way on
//   longop <device> <operation|all> done|failed|odd|neterror|never|unsupported
//                                 how long operations of that kind end: done (state 1,
//                                 100 %), failed (state 2), odd (state 3) or unsupported
//                                 (state 4) half way, a network error half way, or never
//                                 (running at 99 % at most).  An unplug of an array the device
//                                 lacks ends in state 5 half way whatever the setting.
//   longop <device> time <milliseconds>   how long an operation runs (default 3000)
//   longop <device> open          "ok <operations open> <formats started>"
//   raid <device> fail|heal <disk number>
//                                 a RAID disk fails (exception; its array is degraded) or is
//                                 sound again; "error" for a disk the device lacks
//   searches <device>             "ok <searches open>": file, log and picture searches a
//                                 client opened and has not closed
// Operations: format, upgrade, backup, mailtest, certificate, raidrescan (a rescan, or an
// unplug), raidfastconfig, raidtask (an array's migration or rebuild, which the array shows
// as its background task's progress) (LongOperations.h).  Settings hold for operations
// started after them.
#pragma once

#include "ControlServer.h"

#include <vector>

namespace DevSim
{
const std::vector<tagControlCommand>& ConfigControlCommands();
} // namespace DevSim
