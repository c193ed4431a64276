// Child-process handling and the control-port client.
#include "support/DevSimProcess.h"

#include "platform/DevWire/WireSocket.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Dizid::Test
{
namespace
{
constexpr unsigned kReadyTimeoutMs = 15000;
constexpr unsigned kStopTimeoutMs = 10000;
constexpr int kExitAddressInUse = 3;
constexpr int kAttempts = 8;

// A base address 127.B.C.1 away from the addresses people use by hand (127.0.x.x).
std::string RandomAddressBase()
{
    static std::mt19937 random(
        static_cast<unsigned>(::getpid()) ^
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int> second(32, 223);
    std::uniform_int_distribution<int> third(0, 250);
    return "127." + std::to_string(second(random)) + "." + std::to_string(third(random)) + ".1";
}

// Forks and runs the simulator; its standard output to outFd, standard error to errPath.
pid_t Spawn(const std::vector<std::string>& args, int outFd, const std::string& errPath)
{
    std::vector<std::string> all{CDevSimProcess::BinaryPath()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : all)
    {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        // Only async-signal-safe calls between fork and exec.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
        {
            ::_exit(127);
        }
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFd >= 0)
        {
            ::dup2(outFd, STDOUT_FILENO);
        }
        if (err >= 0)
        {
            ::dup2(err, STDERR_FILENO);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Waits for the child; its exit code, -2 when it is still running after the time.
int WaitFor(pid_t pid, unsigned milliseconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;)
    {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
        {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (done < 0 && errno != EINTR)
        {
            return -1;
        }
        if (std::chrono::steady_clock::now() >= until)
        {
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

const tagSimEndpoint& FindEndpoint(const std::vector<tagSimEndpoint>& list, const std::string& name)
{
    for (const auto& endpoint : list)
    {
        if (endpoint.name == name)
        {
            return endpoint;
        }
    }
    throw std::out_of_range("the simulator has no endpoint named " + name);
}
} // namespace

CDevSimProcess::CDevSimProcess(std::string profilePath) : m_profile(std::move(profilePath))
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/dizid-devsim-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr)
    {
        m_stateDir = pattern;
    }
}

CDevSimProcess::~CDevSimProcess()
{
    Stop();
    if (!m_stateDir.empty())
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_stateDir, ignored);
    }
}

std::string CDevSimProcess::BinaryPath()
{
    return DIZID_DEVSIM_BINARY;
}

std::string CDevSimProcess::SampleProfile()
{
    return DIZID_DEVSIM_SAMPLE_PROFILE;
}

std::string CDevSimProcess::TestProfile(const std::string& name)
{
    return std::string(DIZID_TEST_PROFILES) + "/" + name;
}

std::string CDevSimProcess::ProfilePath(const std::string& fileName)
{
    return std::string(DIZID_DEVSIM_PROFILES) + "/" + fileName;
}

const tagSimEndpoint& CDevSimProcess::Device(const std::string& name) const
{
    return FindEndpoint(m_devices, name);
}

const tagSimEndpoint& CDevSimProcess::Sms(const std::string& name) const
{
    return FindEndpoint(m_smsServers, name);
}

bool CDevSimProcess::Start(std::string* error)
{
    std::string reason;
    if (m_stateDir.empty())
    {
        reason = "no temporary state folder";
    }
    const bool keepBase = !m_addressBase.empty();
    for (int attempt = 0; attempt < kAttempts && !m_stateDir.empty() && m_pid <= 0; ++attempt)
    {
        if (!keepBase || attempt > 0)
        {
            m_addressBase = RandomAddressBase();
        }
        bool addressTaken = false;
        if (Launch(reason, addressTaken) || !addressTaken)
        {
            break;
        }
    }
    if (error != nullptr)
    {
        *error = reason;
    }
    return m_pid > 0;
}

bool CDevSimProcess::Launch(std::string& error, bool& addressTaken)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
    {
        error = "no pipe";
        return false;
    }
    const std::string errPath = m_stateDir + "/devsim.stderr";
    const pid_t pid =
        Spawn({"--profile", m_profile, "--state-dir", m_stateDir, "--address-base", m_addressBase},
              pipeFds[1], errPath);
    ::close(pipeFds[1]);
    const bool ready = pid > 0 && ReadEndpoints(pipeFds[0], error);
    ::close(pipeFds[0]);
    if (ready)
    {
        m_pid = pid;
        return true;
    }
    if (pid > 0)
    {
        ::kill(pid, SIGKILL);
        const int code = WaitFor(pid, kStopTimeoutMs);
        addressTaken = code == kExitAddressInUse;
        error = "the simulator did not start (exit code " + std::to_string(code) + "): " + ReadFile(errPath);
    }
    return false;
}

bool CDevSimProcess::ReadEndpoints(int fd, std::string& error)
{
    m_devices.clear();
    m_smsServers.clear();
    std::string pending;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadyTimeoutMs);
    while (std::chrono::steady_clock::now() < until)
    {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 100) <= 0)
        {
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
        {
            error = "the simulator ended before it was ready";
            return false;
        }
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n'))
        {
            std::istringstream line(pending.substr(0, end));
            pending.erase(0, end + 1);
            std::string kind;
            line >> kind;
            tagSimEndpoint endpoint;
            if (kind == "ready")
            {
                return true;
            }
            if (kind == "device")
            {
                line >> endpoint.name >> endpoint.address >> endpoint.port >> endpoint.serial >>
                    endpoint.typeCode;
                m_devices.push_back(endpoint);
            }
            else if (kind == "sms")
            {
                line >> endpoint.name >> endpoint.address >> endpoint.port >> endpoint.rtspPort;
                m_smsServers.push_back(endpoint);
            }
            else if (kind == "ipserver" || kind == "control")
            {
                line >> endpoint.address >> endpoint.port;
                endpoint.name = kind;
                (kind == "ipserver" ? m_ipServer : m_control) = endpoint;
            }
        }
    }
    error = "the simulator was not ready in time";
    return false;
}

int CDevSimProcess::Wait(unsigned milliseconds)
{
    const int code = WaitFor(m_pid, milliseconds);
    if (code != -2)
    {
        m_pid = -1;
    }
    return code;
}

bool CDevSimProcess::Stop()
{
    if (m_pid <= 0)
    {
        return true;
    }
    Command("quit");
    int code = Wait(kStopTimeoutMs);
    if (code == -2)
    {
        ::kill(m_pid, SIGTERM);
        code = Wait(kStopTimeoutMs);
    }
    if (code == -2)
    {
        ::kill(m_pid, SIGKILL);
        code = Wait(kStopTimeoutMs);
    }
    return code == 0;
}

bool CDevSimProcess::Restart(std::string* error)
{
    Stop();
    return Start(error);
}

std::vector<unsigned long long> CDevSimProcess::AnswerNumbers(const std::string& answer)
{
    // A listing (cfgwrites, ...) comes before its "ok" line: the numbers are the last line's.
    const size_t lastLine = answer.rfind('\n');
    std::istringstream words(lastLine == std::string::npos ? answer : answer.substr(lastLine + 1));
    std::string status;
    words >> status;
    std::vector<unsigned long long> numbers;
    for (unsigned long long value = 0; status == "ok" && words >> value;)
    {
        numbers.push_back(value);
    }
    return numbers;
}

std::map<std::string, std::string> CDevSimProcess::AnswerFields(const std::string& answer)
{
    std::istringstream words(answer);
    std::map<std::string, std::string> fields;
    for (std::string word; words >> word;)
    {
        const auto equals = word.find('=');
        if (equals != std::string::npos)
        {
            fields[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }
    return fields;
}

std::string CDevSimProcess::Command(const std::string& line) const
{
    if (m_pid <= 0)
    {
        return {};
    }
    const auto deadline = DevWire::DeadlineIn(5000);
    DevWire::IoStatus status = DevWire::IoStatus::Ok;
    int fd = DevWire::ConnectTcp(m_control.address, m_control.port, deadline, status);
    if (fd < 0)
    {
        return {};
    }
    const std::string request = line + "\n";
    std::string answer;
    char byte = 0;
    if (DevWire::SendAll(fd, request.data(), request.size(), deadline) == DevWire::IoStatus::Ok)
    {
        // A few commands answer lines of data before their "ok" line.
        std::string line;
        while (DevWire::RecvAll(fd, &byte, 1, deadline) == DevWire::IoStatus::Ok)
        {
            if (byte != '\n')
            {
                line += byte;
                continue;
            }
            answer += line;
            if (line.rfind("ok", 0) == 0 || line.rfind("error", 0) == 0)
            {
                break;
            }
            answer += '\n';
            line.clear();
        }
    }
    DevWire::CloseSocket(fd);
    return answer;
}

bool CDevSimProcess::DropLinks(const std::string& device) const
{
    return Command("drop " + device) == "ok";
}

bool CDevSimProcess::RefuseLogins(const std::string& device, int error) const
{
    return Command("refuse " + device + " " + (error == 0 ? std::string("off") : std::to_string(error))) ==
           "ok";
}

bool CDevSimProcess::Stall(const std::string& device, unsigned milliseconds) const
{
    return Command("stall " + device + " " + std::to_string(milliseconds)) == "ok";
}

bool CDevSimProcess::SendGarbage(const std::string& device, bool on) const
{
    return Command("garbage " + device + (on ? " on" : " off")) == "ok";
}

bool CDevSimProcess::SetPlaybackFault(const std::string& device, EPlaybackFault fault) const
{
    const char* const word = fault == EPlaybackFault::NoHeader ? "noheader"
                             : fault == EPlaybackFault::Break  ? "break"
                                                               : "normal";
    return Command("playback " + device + " " + word) == "ok";
}

int CDevSimProcess::PlaybackCount(const std::string& device) const
{
    const auto numbers = AnswerNumbers(Command("playbacks " + device));
    return numbers.size() == 1 ? static_cast<int>(numbers[0]) : -1;
}

bool CDevSimProcess::SetChannels(const std::string& device, unsigned analog, unsigned ip, unsigned zero) const
{
    return Command("channels " + device + " " + std::to_string(analog) + " " + std::to_string(ip) + " " +
                   std::to_string(zero)) == "ok";
}

bool CDevSimProcess::SetSerial(const std::string& device, const std::string& serial) const
{
    return Command("serial " + device + " " + serial) == "ok";
}

bool CDevSimProcess::RestartDevice(const std::string& device, unsigned downMilliseconds) const
{
    return Command("restart " + device + " " + std::to_string(downMilliseconds)) == "ok";
}

CDevSimProcess::tagPlaybackTally CDevSimProcess::PlaybackTally(const std::string& device) const
{
    const auto numbers = AnswerNumbers(Command("playsent " + device));
    return numbers.size() == 2 ? tagPlaybackTally{numbers[0], numbers[1]} : tagPlaybackTally{};
}

CDevSimProcess::tagStreamTally CDevSimProcess::StreamTally(const std::string& device, int channel,
                                                           const std::string& kinds) const
{
    const auto numbers =
        AnswerNumbers(Command("stream-frames " + device + " " + std::to_string(channel) + " " + kinds));
    return numbers.size() == 2 ? tagStreamTally{numbers[0], numbers[1]} : tagStreamTally{};
}

int CDevSimProcess::LinkCount(const std::string& device) const
{
    const std::string answer = Command("links " + device);
    return answer.rfind("ok ", 0) == 0 ? std::atoi(answer.c_str() + 3) : -1;
}

int CDevSimProcess::RunToExit(const std::vector<std::string>& args, std::string* stderrText,
                              unsigned timeoutMs)
{
    char pattern[] = "/tmp/dizid-devsim-run-XXXXXX";
    const int file = ::mkstemp(pattern);
    if (file < 0)
    {
        return -1;
    }
    ::close(file);
    const pid_t pid = Spawn(args, -1, pattern);
    int code = pid > 0 ? WaitFor(pid, timeoutMs) : -1;
    if (code == -2)
    {
        ::kill(pid, SIGKILL);
        WaitFor(pid, kStopTimeoutMs);
        code = -1;
    }
    if (stderrText != nullptr)
    {
        *stderrText = ReadFile(pattern);
    }
    ::unlink(pattern);
    return code;
}
} // namespace Dizid::Test
