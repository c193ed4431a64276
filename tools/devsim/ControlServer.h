// The control port for tests: one text command per line, one answer line each
// ("ok", "ok <value>" or "error <reason>"; cfgwrites gives lines of data before it).
//
//   ping                              drop <device>
//   refuse <device> <error|off>       stall <device> <milliseconds>
//   garbage <device> on|off           channels <device> <analog> <ip> <zero>
//     (channels: analog 0-255, ip 0-64, zero 0-16; an analog count past 64 plays a hostile device
//      whose log-in answer claims more channels than the channel records hold)
//   serial <device> <serial>          restart <device> [milliseconds down, default 300]
//   links <device>                    quit
//   logins <device>                   "ok <log-in requests received>" (refused ones too)
//   fingerprint <device>              "ok <SHA-256 of the certificate it shows now>" (AB:01:...)
//   held <device>                     "ok <requests waiting in a stall>" (keep-alives not counted)
//   impostor <device> on|off          the device shows a key pair and certificate of its own
//                                     and takes any password (a fake device at its address)
//   ability <device> <size codes...|none|profile>   what the capture ability names
//   capmarkup <device> on|off         each name in the device's capability documents (a text
//                                     value that is no number, list of numbers, true or false:
//                                     resolution names, units) is served as a hostile device
//                                     names things: "<img src=/dev/zero><b>N</b>" followed by
//                                     the control characters 0x01 and 0x1b, N counting the names
//                                     of the answer from 1 (CapabilityMarkupName)
//   search <device> normal|busy|fail|endless  how the device answers searches: as it
//                                     should, busy for ever, failing (DEZ_ERR_OPERATION), or
//                                     never ending (its results over and over)
//   playback <device> normal|noheader|break   how playbacks behave: as they should,
//                                     opening but never sending the header, or their
//                                     links breaking once a second of media went; each
//                                     playback keeps the fault it was opened under
//   playbacks <device>                "ok <playback links open>"
//   playsent <device>                 "ok <frames sent> <checks made while paused>" over all
//                                     the device's playbacks so far
//   alarm <device> <kind> [options]   armed <device>
//     (alarm raises alarms on the device's armed links, answering "ok <armed links>";
//      kinds and options in AlarmMessages.h; armed answers "ok <armed links>")
//   alarm-split <device> [milliseconds]   alarm pushes go out in two halves this far apart
//                                     (0: whole); a client must not wait on the second half.
//                                     Without a time: "ok <pushes with only half out>"
//   keyboard <device> <action> <number> [extra] [code] [param]
//     (a control keyboard's message, command 1324, relayed on the device's armed links as
//      a keyboard wired to it would; "ok <armed links>"; KeyboardMessages.h)
//   clock <device> [seconds]          the device clock's lead over this computer: read or set
//   talk <device>                     "ok <open 0|1> <talks opened> <bytes in> <bytes echoed>"
//   droptalk <device>                 cuts the talk link only
//   broadcast <device>                "ok <broadcast links open> <bytes in>"
//   ptz <device> <channel>            "ok pan=.. tilt=.. zoom=.. ..." (PtzCamera.h)
//   chanstate <device> <index> <bit rate> <links> <IP links>   what the work state reports
//                                     for the channel of that index (from the first channel)
// the live-stream commands of StreamControl.h and the configuration tests' commands of
// ConfigControl.h:
//   cfgwrites <device> [reset]        the set commands received since the last call, one
//                                     "<command> <channel>" line each, then "ok <count>"
//   deny <device> <command|action|all> [channel] <error|off>   that get, set, query or
//                                     action answers the error until turned off
//   devlog <device> [count]           the device log's own entries: set or count
//   format <device> normal|fail|abnormal|silent   how disk formats end
//   userpass <device> <user> <password>   "ok match" or "ok differs"
//   longop <device> <operation|all> done|failed|odd|neterror|never   how long operations end;
//   longop <device> time <milliseconds>; longop <device> open
// cfgwrites is the one command whose answer has more than one line.
//
// Devices are named as in the profile.  Thread-safe: each connection is served on
// its own thread.
#pragma once

#include "SimDevice.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DevSim
{
// One command that names a device: its argument counts after the device name and
// what it does; the answer line without its line end.
struct tagControlCommand
{
    const char* name;
    size_t minArgs;
    size_t maxArgs;
    std::string (*run)(CSimDevice& device, const std::vector<std::string>& args);
};

// A decimal number from 0 to max (no sign); false for anything else.
bool ParseControlNumber(const std::string& text, unsigned long max, unsigned long& value);

class CControlServer
{
public:
    CControlServer(const std::vector<std::unique_ptr<CSimDevice>>& devices, std::function<void()> requestStop)
        : m_devices(devices), m_requestStop(std::move(requestStop))
    {
    }

    void Serve(int fd, const std::atomic<bool>& stopping) const;
    // One command line; the answer line without its line end.
    std::string Execute(const std::string& line) const;

private:
    CSimDevice* Find(const std::string& name) const;

    const std::vector<std::unique_ptr<CSimDevice>>& m_devices;
    std::function<void()> m_requestStop;
};
} // namespace DevSim
