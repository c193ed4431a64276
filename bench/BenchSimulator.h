// The one simulator a benchmark program runs: started on first use with the profile that
// writeProfile gives (or a site of DVRs written for it), stopped at exit.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace DizidBench
{

// A folder of this run's own under /tmp, named after what it holds.
inline std::string BenchFolder(const std::string& name)
{
    return "/tmp/dizid-bench-" + name + "-" + std::to_string(::getpid());
}

// The simulator's name of DVR i: "dvr" and i in that many digits.
inline std::string SimDeviceName(int i, int digits)
{
    char name[16];
    std::snprintf(name, sizeof name, "dvr%0*d", digits, i);
    return name;
}

// A site of DVRs: SimDeviceName(i, digits) with serial prefix + i, the attributes given (channels,
// alarm inputs) and the user admin with the password given, or each device's own "<name>-admin".
struct tagSimSite
{
    tagSimSite(std::string folderName, std::string fileName, int count, int nameDigits, std::string serial,
               std::string deviceAttributes, std::string sitePassword = std::string())
        : folder(std::move(folderName)), file(std::move(fileName)), devices(count), digits(nameDigits),
          serialPrefix(std::move(serial)), attributes(std::move(deviceAttributes)),
          password(std::move(sitePassword))
    {
    }

    std::string folder; // under BenchFolder
    std::string file;
    int devices = 0;
    int digits = 2;
    std::string serialPrefix;
    std::string attributes; // e.g. "analog='4'"
    std::string password;   // empty: "<name>-admin"
};

// The profile's path.
inline std::string WriteSimSite(const tagSimSite& site)
{
    const std::string folder = BenchFolder(site.folder);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + site.file;
    std::ofstream file(path);
    file << "<site>\n";
    for (int i = 0; i < site.devices; ++i)
    {
        const std::string name = SimDeviceName(i, site.digits);
        file << "  <device name='" << name << "' type='DVR' serial='" << site.serialPrefix << i << "' "
             << site.attributes << ">\n    <user name='admin' password='"
             << (site.password.empty() ? name + "-admin" : site.password) << "'/>\n  </device>\n";
    }
    file << "</site>\n";
    return path;
}

inline Dizid::Test::CDevSimProcess& BenchSimulator(const std::function<std::string()>& writeProfile)
{
    static std::unique_ptr<Dizid::Test::CDevSimProcess> sim;
    if (!sim)
    {
        sim = std::make_unique<Dizid::Test::CDevSimProcess>(writeProfile());
        std::string error;
        if (!sim->Start(&error))
        {
            std::fprintf(stderr, "simulator: %s\n", error.c_str());
        }
    }
    return *sim;
}

inline Dizid::Test::CDevSimProcess& BenchSimulator(const tagSimSite& site)
{
    return BenchSimulator([&site] { return WriteSimSite(site); });
}

// The simulator on the capability site, whose devices log in as admin with "<name>-admin".
inline Dizid::Test::CDevSimProcess& CapabilitySimulator()
{
    return BenchSimulator([] { return Dizid::Test::CDevSimProcess::ProfilePath("capability-site.xml"); });
}

// The SDK logged in to one device of the capability site for one benchmark.
class CBenchLogin
{
public:
    explicit CBenchLogin(const std::string& device)
    {
        DEZ_Init();
        DEZ_SetConnectTime(3000, 0);
        const auto& end = CapabilitySimulator().Device(device);
        const std::string password = device + "-admin";
        m_user = DEZ_Login_V30(end.address.c_str(), end.port, "admin", password.c_str(), nullptr);
    }
    ~CBenchLogin()
    {
        if (m_user >= 0)
            DEZ_Logout_V30(m_user);
        DEZ_Cleanup();
    }
    CBenchLogin(const CBenchLogin&) = delete;
    CBenchLogin& operator=(const CBenchLogin&) = delete;
    int User() const { return m_user; }

private:
    int m_user = -1;
};

// False, with the benchmark skipped and the reason given, when the simulator or the log-in failed.
inline bool IsLoggedIn(benchmark::State& state, const CBenchLogin& login)
{
    if (!CapabilitySimulator().IsRunning())
        state.SkipWithError("the simulator did not start");
    else if (login.User() < 0)
        state.SkipWithError("the device refused the log-in");
    else
        return true;
    return false;
}

} // namespace DizidBench
