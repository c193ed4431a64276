// dizid-devsim: serves the simulated devices of a profile until it is told to stop
// (SIGINT, SIGTERM or "quit" on the control port).
//
// Exit codes: 0 stopped normally, 2 bad arguments or profile, 3 an address is
// already in use (a caller may retry with another address base), 4 other start
// failures.
#include "ProfileLoader.h"
#include "Simulator.h"

#include "platform/DevWire/WireSocket.h"

extern "C"
{
#include <libavutil/log.h>
}

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <string>

namespace
{
const char* const kUsage =
    "usage: dizid-devsim --profile FILE [--state-dir DIR] [--address-base 127.X.Y.Z]\n"
    "                    [--control ADDRESS:PORT]\n"
    "Serves the devices, IP server and stream media servers of the profile on loopback addresses.\n"
    "--state-dir      where the records clients set are kept (default ./devsim-state)\n"
    "--address-base   IP server and control port on this address, device i on base + 1 + i,\n"
    "                 stream media servers after the devices (instead of the profile's addresses)\n"
    "--control        the control port (default 127.0.0.1:9000)\n"
    "All addresses must lie in 127.0.0.0/8.\n";

struct tagArguments
{
    std::string profile;
    DevSim::tagSimOptions options;
};

bool ParseControl(const std::string& text, DevSim::tagSimOptions& options)
{
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos)
    {
        return false;
    }
    char* end = nullptr;
    const unsigned long port = std::strtoul(text.c_str() + colon + 1, &end, 10);
    if (*end != '\0' || port == 0 || port > 65535)
    {
        return false;
    }
    options.controlAddress = text.substr(0, colon);
    options.controlPort = static_cast<uint16_t>(port);
    return true;
}

bool ParseArguments(int argc, char** argv, tagArguments& arguments)
{
    arguments.options.stateDir = "devsim-state";
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        if (i + 1 >= argc)
        {
            return false;
        }
        const std::string value = argv[++i];
        if (option == "--profile")
        {
            arguments.profile = value;
        }
        else if (option == "--state-dir")
        {
            arguments.options.stateDir = value;
        }
        else if (option == "--address-base")
        {
            arguments.options.addressBase = value;
        }
        else if (option == "--control")
        {
            if (!ParseControl(value, arguments.options))
            {
                return false;
            }
        }
        else
        {
            return false;
        }
    }
    // Only loopback addresses: the simulator never serves anything outside this machine.
    const auto& options = arguments.options;
    return !arguments.profile.empty() && DevWire::IsLoopbackAddress(options.controlAddress) &&
           (options.addressBase.empty() || DevWire::IsLoopbackAddress(options.addressBase));
}

bool AsksForHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h")
        {
            return true;
        }
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (AsksForHelp(argc, argv))
    {
        std::cout << kUsage;
        return 0;
    }
    tagArguments arguments;
    if (!ParseArguments(argc, argv, arguments))
    {
        std::cerr << kUsage;
        return 2;
    }
    DevSim::tagSiteProfile site;
    std::string error;
    if (!DevSim::CProfileLoader::LoadFile(arguments.profile, site, error))
    {
        std::cerr << "dizid-devsim: " << error << '\n';
        return 2;
    }
    // The encoder would report on every media loop it makes.
    av_log_set_level(AV_LOG_ERROR);
    // Signals are taken by this thread alone (sigtimedwait below), not by workers.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    DevSim::CSimulator simulator;
    bool addressInUse = false;
    if (!simulator.Start(site, arguments.options, error, addressInUse))
    {
        std::cerr << "dizid-devsim: " << error << '\n';
        return addressInUse ? 3 : 4;
    }
    simulator.PrintEndpoints(std::cout);
    std::cout << "ready" << std::endl;

    const timespec tick{0, 100 * 1000 * 1000};
    while (!simulator.WaitForStop(0))
    {
        if (sigtimedwait(&signals, nullptr, &tick) > 0)
        {
            break;
        }
    }
    simulator.Stop();
    return 0;
}
