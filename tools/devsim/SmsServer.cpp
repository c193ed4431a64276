// Stream media server settings.
#include "SmsServer.h"

#include "platform/DevWire/WireSocket.h"

#include <cstdio>
#include <fstream>

namespace DevSim
{
namespace
{
constexpr unsigned kAnswerTimeoutMs = 5000;
} // namespace

CSmsServer::CSmsServer(tagSmsProfile profile, std::string address, const std::string& stateFolder)
    : m_profile(std::move(profile)), m_address(std::move(address)),
      m_file(stateFolder.empty() ? std::string() : stateFolder + "/sms-" + m_profile.name + ".conf"),
      m_rtspPort(m_profile.rtspPort), m_poolLower(m_profile.poolLower), m_poolUpper(m_profile.poolUpper)
{
    Load();
}

void CSmsServer::Load()
{
    if (m_file.empty())
    {
        return;
    }
    std::ifstream file(m_file);
    unsigned rtsp = 0;
    unsigned lower = 0;
    unsigned upper = 0;
    if (file >> rtsp >> lower >> upper && rtsp > 0 && rtsp < 65536 && lower < upper && upper < 65536)
    {
        m_rtspPort = static_cast<uint16_t>(rtsp);
        m_poolLower = static_cast<uint16_t>(lower);
        m_poolUpper = static_cast<uint16_t>(upper);
    }
}

bool CSmsServer::Save() const
{
    if (m_file.empty())
    {
        return true;
    }
    const std::string temporary = m_file + ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << m_rtspPort << ' ' << m_poolLower << ' ' << m_poolUpper << '\n';
        if (!file.good())
        {
            return false;
        }
    }
    return std::rename(temporary.c_str(), m_file.c_str()) == 0;
}

uint16_t CSmsServer::RtspPort() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rtspPort;
}

int CSmsServer::Configure(uint16_t rtsp, uint16_t privatePort, uint16_t upper, uint16_t lower)
{
    // The control port cannot move: clients always reach the server through it.
    if (rtsp == 0 || lower == 0 || upper <= lower || privatePort != m_profile.controlPort ||
        rtsp == privatePort || (rtsp >= lower && rtsp <= upper))
    {
        return kSmsErrParameter;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rtspPort = rtsp;
    m_poolLower = lower;
    m_poolUpper = upper;
    return Save() ? 0 : kSmsErrServer;
}

void CSmsServer::Serve(int fd, const std::atomic<bool>& stopping)
{
    ++m_links;
    DevWire::tagFrame frame;
    while (!stopping.load() && DevWire::RecvFrame(fd, frame, DevWire::kNoDeadline) == DevWire::IoStatus::Ok)
    {
        DevWire::CReader request(frame.payload);
        DevWire::CWriter body;
        int status = kSmsErrParameter;
        uint16_t rtsp = 0;
        uint16_t privatePort = 0;
        uint16_t upper = 0;
        uint16_t lower = 0;
        if (frame.header.code == DevWire::kSmsStateQuery && request.AtEnd())
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            body.U32(m_links.load()).U32(m_streams.load()).U16(m_poolLower).U16(m_poolUpper).U16(m_rtspPort);
            status = 0;
        }
        else if (frame.header.code == DevWire::kSmsRemoteConfig && request.U16(rtsp) &&
                 request.U16(privatePort) && request.U16(upper) && request.U16(lower) && request.AtEnd())
        {
            status = Configure(rtsp, privatePort, upper, lower);
        }
        if (DevWire::SendFrame(
                fd, frame.header.code | DevWire::kAnswerFlag, frame.header.sequence,
                DevWire::AnswerPayload(status, status == 0 ? body.Data() : std::vector<uint8_t>{}),
                DevWire::DeadlineIn(kAnswerTimeoutMs)) != DevWire::IoStatus::Ok)
        {
            break;
        }
    }
    --m_links;
}
} // namespace DevSim
