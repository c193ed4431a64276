// Runs the device simulator (dizid-devsim) as a child process for integration
// tests and benchmarks: on an address block of its own in 127.0.0.0/8 (so test
// programs running at the same time never meet), with a temporary state folder,
// and with the control-port operations as functions.
//
// Typical use, once per test program:
//   static Dizid::Test::CDevSimProcess sim(Dizid::Test::CDevSimProcess::SampleProfile());
//   ASSERT_TRUE(sim.Start());
//   DEZ_Login_V30(sim.Device("dvr1").address.c_str(), sim.Device("dvr1").port, ...);
//
// Not thread-safe: one thread starts, stops and commands the simulator.  The child
// is killed when the thread that started it ends.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Dizid::Test
{
struct tagSimEndpoint
{
    std::string name;
    std::string address;
    uint16_t port = 0;
    std::string serial;    // devices
    uint16_t typeCode = 0; // devices
    uint16_t rtspPort = 0; // stream media servers: the port their RTSP side listens on
};

// How a device's playbacks misbehave (control command "playback").
enum class EPlaybackFault
{
    Normal,
    NoHeader, // playbacks started from now on never send their header
    Break,    // playback links break once about a second of media went (running ones too)
};

class CDevSimProcess
{
public:
    // The state folder is made now and removed by the destructor.
    explicit CDevSimProcess(std::string profilePath);
    ~CDevSimProcess();
    CDevSimProcess(const CDevSimProcess&) = delete;
    CDevSimProcess& operator=(const CDevSimProcess&) = delete;

    // Starts the simulator and waits until it serves (a few seconds at most).  A
    // taken address block is skipped for another.  error gets the reason on failure.
    bool Start(std::string* error = nullptr);
    // Asks it to quit and waits for it; true when it ended normally.
    bool Stop();
    // Stop, then Start on the same addresses with the same state folder.
    bool Restart(std::string* error = nullptr);
    bool IsRunning() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }

    const std::vector<tagSimEndpoint>& Devices() const { return m_devices; }
    // Throws std::out_of_range for an unknown name.
    const tagSimEndpoint& Device(const std::string& name) const;
    const tagSimEndpoint& Sms(const std::string& name) const;
    const tagSimEndpoint& IpServer() const { return m_ipServer; }
    const tagSimEndpoint& Control() const { return m_control; }
    const std::string& StateDir() const { return m_stateDir; }

    // One control-port command; its answer line ("ok ...", "error ..."), after the lines of
    // data a few commands give first (each ending in a line feed); empty when the simulator
    // cannot be reached.
    std::string Command(const std::string& line) const;
    bool DropLinks(const std::string& device) const;
    // error 0 lets log-ins in again.
    bool RefuseLogins(const std::string& device, int error) const;
    bool Stall(const std::string& device, unsigned milliseconds) const;
    bool SendGarbage(const std::string& device, bool on) const;
    bool SetChannels(const std::string& device, unsigned analog, unsigned ip, unsigned zero) const;
    bool SetSerial(const std::string& device, const std::string& serial) const;
    bool RestartDevice(const std::string& device, unsigned downMilliseconds) const;
    bool SetPlaybackFault(const std::string& device, EPlaybackFault fault) const;
    // Playback links a device serves, -1 when it cannot be asked.
    int PlaybackCount(const std::string& device) const;
    // Two running counts of the simulator (all zero when it cannot be asked): what a
    // device's playbacks did, and what the open live streams of a channel did.  A test
    // that checks nothing was sent waits for a check or a frame made after the event.
    struct tagPlaybackTally
    {
        uint64_t framesSent = 0;
        uint64_t pausedChecks = 0; // made while paused, one at least every 50 ms
    };
    tagPlaybackTally PlaybackTally(const std::string& device) const;
    struct tagStreamTally
    {
        uint64_t made = 0; // a silenced stream goes on making frames
        uint64_t sent = 0;
    };
    // kinds: main, sub, zero or all.
    tagStreamTally StreamTally(const std::string& device, int channel, const std::string& kinds) const;
    // Open connections of a device, -1 when it cannot be asked.
    int LinkCount(const std::string& device) const;

    // The numbers of an answer "ok 1 2 3" (none for an error answer); of a listing, its last line's.
    static std::vector<unsigned long long> AnswerNumbers(const std::string& answer);
    // The name=value words of an answer "ok pan=10 tilt=0 ...".
    static std::map<std::string, std::string> AnswerFields(const std::string& answer);

    static std::string BinaryPath();
    static std::string SampleProfile();
    // A profile of tools/devsim/profiles by its file name.
    static std::string ProfilePath(const std::string& fileName);
    // A profile of tests/support/profiles ("live-site.xml": small live streams).
    static std::string TestProfile(const std::string& name);
    // Runs the simulator with these arguments until it exits (killed after timeoutMs);
    // its exit code, or -1.  stderrText gets what it wrote to standard error.
    static int RunToExit(const std::vector<std::string>& args, std::string* stderrText, unsigned timeoutMs);

private:
    bool Launch(std::string& error, bool& addressTaken);
    bool ReadEndpoints(int fd, std::string& error);
    int Wait(unsigned milliseconds);

    std::string m_profile;
    std::string m_stateDir;
    std::string m_addressBase;
    pid_t m_pid = -1;
    std::vector<tagSimEndpoint> m_devices;
    std::vector<tagSimEndpoint> m_smsServers;
    tagSimEndpoint m_ipServer;
    tagSimEndpoint m_control;
};
} // namespace Dizid::Test
