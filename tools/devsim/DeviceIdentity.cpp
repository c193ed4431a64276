// The device's key pair and certificate, kept in its state folder.
#include "DeviceIdentity.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace DevSim
{
namespace
{
constexpr char kKeyFile[] = "tls-key.pem";
constexpr char kCertificateFile[] = "tls-certificate.pem";

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written to a new file of the given mode, then renamed into place.
bool WriteText(const std::string& path, const std::string& text, mode_t mode)
{
    const std::string temporary = path + ".new";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0)
    {
        return false;
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool closed = ::close(fd) == 0;
    return written && closed && ::rename(temporary.c_str(), path.c_str()) == 0;
}
} // namespace

CDeviceIdentity::CDeviceIdentity(const std::string& folder, const std::string& name)
    : m_name(name), m_own(Show(LoadOrMake(folder, name)))
{
}

DevWire::tagTlsIdentity CDeviceIdentity::LoadOrMake(const std::string& folder, const std::string& name)
{
    if (folder.empty())
    {
        return DevWire::NewTlsIdentity(name);
    }
    const std::string keyPath = folder + "/" + kKeyFile;
    const std::string certificatePath = folder + "/" + kCertificateFile;
    DevWire::tagTlsIdentity kept{ReadText(keyPath), ReadText(certificatePath)};
    if (!kept.Empty() && DevWire::CTlsContext::Server(kept))
    {
        return kept;
    }
    DevWire::tagTlsIdentity made = DevWire::NewTlsIdentity(name);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Not kept, the device still serves with it until the simulator ends.
    if (!made.Empty() && WriteText(keyPath, made.keyPem, 0600))
    {
        WriteText(certificatePath, made.certificatePem, 0644);
    }
    return made;
}

CDeviceIdentity::tagShown CDeviceIdentity::Show(const DevWire::tagTlsIdentity& identity)
{
    return {DevWire::CTlsContext::Server(identity), DevWire::CertificateFingerprint(identity.certificatePem)};
}

CDeviceIdentity::tagShown& CDeviceIdentity::Shown(bool impostor)
{
    if (impostor && !m_impostor.context)
    {
        m_impostor = Show(DevWire::NewTlsIdentity(m_name));
    }
    return impostor ? m_impostor : m_own;
}

std::shared_ptr<DevWire::CTlsContext> CDeviceIdentity::Context(bool impostor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Shown(impostor).context;
}

std::string CDeviceIdentity::Fingerprint(bool impostor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Shown(impostor).fingerprint;
}
} // namespace DevSim
