#include "ui/encoderconfig/channels/IpChannelLogic.h"

#include "ui/encoderconfig/channels/DeviceText.h"
#include "ui/encoderconfig/network/FieldChecks.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <algorithm>
#include <cstring>

namespace Dizid
{
namespace
{
const char* const s_pNoAddress = "0.0.0.0";
constexpr int s_nIpEntries = DEZ_MAX_IP_DEVICES;

// The stream-source kind of an IP channel.
uint8_t SourceKind(const tagDEZ_IPPARACFG_V40& record, int channel)
{
    return record.ipChanSources[channel].srcKind;
}

using DeviceText::Encoded;
using DeviceText::Show;
using DeviceText::Store;

template <size_t Width>
bool Same(const char (&field)[Width], const QString& typed)
{
    return std::string(field, strnlen(field, Width)) == Encoded<Width>(typed);
}

// A typed password is written; an empty one keeps what is stored (the device answers it
// zeroed, and zero written means unchanged).
template <size_t Width>
void PutPassword(char (&field)[Width], const QString& typed)
{
    if (!typed.trimmed().isEmpty())
        Store(field, typed);
}

uint16_t Number(const QString& text)
{
    bool ok = false;
    const uint16_t value = text.trimmed().toUShort(&ok);
    return ok ? value : 0;
}

int ChannelLimit(int ipChannelCount)
{
    return std::min(ipChannelCount, s_nIpEntries);
}

// The first channel whose source names IP device entry `device`, or -1.  Only a direct source
// takes its camera from an entry.
int ChannelOfDevice(const tagDEZ_IPPARACFG_V40& record, int device, int ipChannelCount)
{
    for (int channel = 0; channel < ChannelLimit(ipChannelCount); ++channel)
        if (SourceKind(record, channel) == DEZ_SOURCE_KIND_DIRECT &&
            record.ipChanSources[channel].direct.srcDevIndex == device + 1)
            return channel;
    return -1;
}

// Whether a channel other than `channel` carries entry number device + 1 in byte 5, whatever its
// source: the record's channel lists read that byte as the channel's mark of use.
bool NamedElsewhere(const tagDEZ_IPPARACFG_V40& record, int device, int channel)
{
    for (int other = 0; other < DEZ_MAX_CHANNELS; ++other)
        if (other != channel && record.ipChanSources[other].direct.srcDevIndex == device + 1)
            return true;
    return false;
}

// The mark an IP-server or dynamic-DNS channel carries in byte 5 when added: the number of an
// entry no other channel names, unused ones first, so that no camera added later shares it.  It
// takes no entry; one of the 64 numbers is always left, as at most 63 other channels name one.
uint8_t ServerChannelMark(const tagDEZ_IPPARACFG_V40& record, int channel)
{
    const int unused = CIpChannelLogic::FirstFreeDevice(record, channel);
    if (unused >= 0)
        return static_cast<uint8_t>(unused + 1);
    for (int device = 0; device < s_nIpEntries; ++device)
        if (!NamedElsewhere(record, device, channel))
            return static_cast<uint8_t>(device + 1);
    return 0;
}

// The account the password of a form goes to: the camera's address, or the IP or DDNS server it
// is reached through, with the port and the user.
qDizid::tagPasswordAccount Account(const tagIpChannelForm& form)
{
    qDizid::tagPasswordAccount account{
        {QString::number(int(form.method))}, Number(form.port), form.userName.trimmed()};
    switch (form.method)
    {
    case AddChannelMode::IpAddress:
    case AddChannelMode::DomainName:
        account.target << form.address.trimmed();
        break;
    case AddChannelMode::IpServer:
    case AddChannelMode::VtDdns:
        account.target << form.server.trimmed();
        break;
    }
    return account;
}

void FillIpServer(const DEZ_SOURCE_IPSERVER& source, tagIpChannelForm& form)
{
    form.server = Show(source.serverAddress.ipv4);
    form.port = QString::number(source.serverPort);
    form.deviceName = Show(source.deviceName);
    form.serial = Show(source.serial);
    form.userName = Show(source.userName);
    form.password.clear();
    form.channelNo = QString::number(source.channel);
}

void FillVtDdns(const DEZ_SOURCE_VTDDNS& source, tagIpChannelForm& form)
{
    form.server = Show(source.server);
    form.port = QString::number(source.serverPort);
    form.deviceDomain = Show(source.deviceDomain);
    form.userName = Show(source.userName);
    form.password.clear();
    form.channelNo = QString::number(source.channel);
}

bool DirectDuplicate(const tagDEZ_IPPARACFG_V40& record, const tagIpChannelForm& form,
                     const CIpChannelLogic::tagTarget& target)
{
    for (int device = 0; device < s_nIpEntries; ++device)
    {
        if (target.modify && device == target.device)
            continue;
        const DEZ_IPDEVINFO& entry = record.ipDevices[device];
        const int channel = ChannelOfDevice(record, device, target.ipChannelCount);
        if (channel < 0 || entry.ipDevPort != Number(form.port) ||
            !Same(entry.ipDevAddress.ipv4, form.address))
            continue;
        if (record.ipChanSources[channel].direct.srcDevChannel != Number(form.channelNo))
            continue;
        if (target.modify || entry.ipDevProtocol == static_cast<uint8_t>(std::max(form.protocol, 0)))
            return true;
    }
    return false;
}

bool DomainDuplicate(const tagDEZ_IPPARACFG_V40& record, const tagIpChannelForm& form,
                     const CIpChannelLogic::tagTarget& target)
{
    for (int device = 0; device < s_nIpEntries; ++device)
    {
        if (target.modify && device == target.device)
            continue;
        const DEZ_IPDEVINFO& entry = record.ipDevices[device];
        if (entry.ipDevPort == Number(form.port) && Same(entry.ipDevDomain, form.address))
            return true;
    }
    return false;
}

bool IpServerDuplicate(const DEZ_SOURCE_IPSERVER& source, const tagIpChannelForm& form, bool modify)
{
    if (!Same(source.serverAddress.ipv4, form.server) || source.serverPort != Number(form.port) ||
        source.channel != Number(form.channelNo))
        return false;
    const bool name = Same(source.deviceName, form.deviceName);
    const bool serial = Same(source.serial, form.serial);
    return modify ? name && serial : name || serial;
}

bool VtDdnsDuplicate(const DEZ_SOURCE_VTDDNS& source, const tagIpChannelForm& form)
{
    return Same(source.server, form.server) && Same(source.deviceDomain, form.deviceDomain) &&
           source.serverPort == Number(form.port) && source.channel == Number(form.channelNo);
}

bool SourceDuplicate(const tagDEZ_IPPARACFG_V40& record, const tagIpChannelForm& form,
                     const CIpChannelLogic::tagTarget& target)
{
    const bool server = form.method == AddChannelMode::IpServer;
    const uint8_t wanted = server ? DEZ_SOURCE_KIND_IPSERVER : DEZ_SOURCE_KIND_VTDDNS;
    for (int channel = 0; channel < s_nIpEntries; ++channel)
    {
        if ((target.modify && channel == target.channel) || SourceKind(record, channel) != wanted)
            continue;
        const DEZ_STREAM_MODE& source = record.ipChanSources[channel];
        if (server ? IpServerDuplicate(source.ipServer, form, target.modify)
                   : VtDdnsDuplicate(source.vtDdns, form))
            return true;
    }
    return false;
}

// Whether the recorder's stored password may stay for the form: the recorder keeps it for an
// untyped one, which must never reach another camera, server or user.
bool KeepsStoredPassword(const tagDEZ_IPPARACFG_V40& record, const tagIpChannelForm& form, int channel)
{
    if (channel < 0 || channel >= s_nIpEntries)
        return false;
    const auto stored = CIpChannelLogic::StoredForm(record, channel, form, true);
    return stored && Account(*stored) == Account(form);
}

void WriteDevice(tagDEZ_IPPARACFG_V40& record, const tagIpChannelForm& form, int device, bool adding)
{
    DEZ_IPDEVINFO& entry = record.ipDevices[device];
    entry.ipDevEnable = 1;
    if (form.protocol >= 0 || adding)
        entry.ipDevProtocol = static_cast<uint8_t>(std::max(form.protocol, 0));
    Store(entry.ipDevUserName, form.userName);
    if (adding)
        Store(entry.ipDevPassword, form.password);
    else
        PutPassword(entry.ipDevPassword, form.password);
    if (form.method == AddChannelMode::IpAddress)
    {
        Store(entry.ipDevAddress.ipv4, form.address);
        std::memset(entry.ipDevDomain, 0, sizeof entry.ipDevDomain);
    }
    else
    {
        Store(entry.ipDevDomain, form.address);
        Store(entry.ipDevAddress.ipv4, QString::fromLatin1(s_pNoAddress));
    }
    entry.ipDevPort = Number(form.port);
}

void WriteIpServer(tagDEZ_IPPARACFG_V40& record, const tagIpChannelForm& form, int channel)
{
    record.ipChanSources[channel].srcKind = DEZ_SOURCE_KIND_IPSERVER;
    DEZ_SOURCE_IPSERVER& source = record.ipChanSources[channel].ipServer;
    source.enable = 1;
    Store(source.serverAddress.ipv4, form.server);
    source.serverPort = Number(form.port);
    source.nameLength = static_cast<uint16_t>(Store(source.deviceName, form.deviceName));
    source.serialLength = static_cast<uint16_t>(Store(source.serial, form.serial));
    Store(source.userName, form.userName);
    PutPassword(source.password, form.password);
    source.channel = static_cast<uint8_t>(Number(form.channelNo));
}

void WriteVtDdns(tagDEZ_IPPARACFG_V40& record, const tagIpChannelForm& form, int channel)
{
    record.ipChanSources[channel].srcKind = DEZ_SOURCE_KIND_VTDDNS;
    DEZ_SOURCE_VTDDNS& source = record.ipChanSources[channel].vtDdns;
    source.enable = 1;
    Store(source.server, form.server);
    source.serverPort = Number(form.port);
    source.domainLength = static_cast<uint16_t>(Store(source.deviceDomain, form.deviceDomain));
    source.serialLength = 0;
    source.serial[0] = 0;
    Store(source.userName, form.userName);
    PutPassword(source.password, form.password);
    source.channel = static_cast<uint8_t>(Number(form.channelNo));
}
} // namespace

bool tagIpChannelForm::operator==(const tagIpChannelForm& other) const
{
    return method == other.method && address == other.address && server == other.server &&
           port == other.port && userName == other.userName && password == other.password &&
           channelNo == other.channelNo && deviceName == other.deviceName && serial == other.serial &&
           deviceDomain == other.deviceDomain && protocol == other.protocol;
}

std::vector<int> CIpChannelLogic::FreeChannels(const tagDEZ_IPPARACFG_V40& record, int ipChannelCount)
{
    std::vector<int> channels;
    for (int channel = 0; channel < ChannelLimit(ipChannelCount); ++channel)
    {
        const DEZ_STREAM_MODE& source = record.ipChanSources[channel];
        switch (source.srcKind)
        {
        case DEZ_SOURCE_KIND_DIRECT:
            if (source.direct.srcDevIndex == 0)
                channels.push_back(channel);
            continue;
        case DEZ_SOURCE_KIND_IPSERVER:
        {
            const QString server = Show(source.ipServer.serverAddress.ipv4);
            if (server.isEmpty() || server == QLatin1String(s_pNoAddress))
                channels.push_back(channel);
            else
                continue;
            break;
        }
        case DEZ_SOURCE_KIND_VTDDNS:
            if (source.vtDdns.server[0] == 0)
                channels.push_back(channel);
            else
                continue;
            break;
        }
        // The walk ends at the first free server channel and at any other source type.
        return channels;
    }
    return channels;
}

int CIpChannelLogic::FirstFreeDevice(const tagDEZ_IPPARACFG_V40& record, int channel)
{
    for (int device = 0; device < s_nIpEntries; ++device)
        if (record.ipDevices[device].ipDevEnable == 0 && !NamedElsewhere(record, device, channel))
            return device;
    return -1;
}

int CIpChannelLogic::DeviceOfChannel(const tagDEZ_IPPARACFG_V40& record, int channel)
{
    if (channel < 0 || channel >= s_nIpEntries || SourceKind(record, channel) != DEZ_SOURCE_KIND_DIRECT)
        return -1;
    const int id = record.ipChanSources[channel].direct.srcDevIndex;
    return id >= 1 && id <= s_nIpEntries ? id - 1 : -1;
}

std::optional<tagIpChannelForm> CIpChannelLogic::StoredForm(const tagDEZ_IPPARACFG_V40& record, int channel,
                                                            tagIpChannelForm form, bool offersServers)
{
    const DEZ_STREAM_MODE& source = record.ipChanSources[channel];
    switch (source.srcKind)
    {
    case DEZ_SOURCE_KIND_DIRECT:
    {
        const int device = DeviceOfChannel(record, channel);
        if (device < 0)
            return std::nullopt;
        const DEZ_IPDEVINFO& entry = record.ipDevices[device];
        const QString domain = Show(entry.ipDevDomain);
        const QString ipv4 = Show(entry.ipDevAddress.ipv4);
        if (domain.isEmpty() && (ipv4.isEmpty() || ipv4 == QLatin1String(s_pNoAddress)))
            return std::nullopt;
        form.method = domain.isEmpty() ? AddChannelMode::IpAddress : AddChannelMode::DomainName;
        form.address = domain.isEmpty() ? ipv4 : domain;
        form.port = QString::number(entry.ipDevPort);
        form.userName = Show(entry.ipDevUserName);
        form.password.clear();
        form.channelNo = QString::number(source.direct.srcDevChannel);
        return form;
    }
    case DEZ_SOURCE_KIND_IPSERVER:
        if (!offersServers)
            return std::nullopt;
        form.method = AddChannelMode::IpServer;
        FillIpServer(source.ipServer, form);
        return form;
    case DEZ_SOURCE_KIND_VTDDNS:
        if (!offersServers)
            return std::nullopt;
        form.method = AddChannelMode::VtDdns;
        FillVtDdns(source.vtDdns, form);
        return form;
    }
    return std::nullopt;
}

tagIpChannelDefaults tagIpChannelDefaults::FromSettings()
{
    tagIpChannelDefaults defaults;
    const QByteArray password = qgetenv("DIZID_IPC_FACTORY_PASSWORD");
    if (!password.isEmpty())
        defaults.factoryPassword = QString::fromUtf8(password);
    return defaults;
}

tagIpChannelForm CIpChannelLogic::SwitchMethod(const tagDEZ_IPPARACFG_V40& record, int channel, bool modify,
                                               tagIpChannelForm form, AddChannelMode method,
                                               const tagIpChannelDefaults& defaults)
{
    form.method = method;
    const uint8_t type = channel >= 0 && channel < s_nIpEntries ? SourceKind(record, channel) : 0xFF;
    const int device = modify ? DeviceOfChannel(record, channel) : -1;
    switch (method)
    {
    case AddChannelMode::IpAddress:
    case AddChannelMode::DomainName:
        if (!modify)
            form.port = QStringLiteral("8000");
        if (device < 0)
            form.address.clear();
        else if (method == AddChannelMode::IpAddress)
            form.address = Show(record.ipDevices[device].ipDevAddress.ipv4);
        else
            form.address = Show(record.ipDevices[device].ipDevDomain);
        break;
    case AddChannelMode::IpServer:
        if (modify && type == DEZ_SOURCE_KIND_IPSERVER)
        {
            FillIpServer(record.ipChanSources[channel].ipServer, form);
            break;
        }
        form.server.clear();
        form.port = QStringLiteral("7071");
        if (modify)
        {
            form.deviceName.clear();
            form.serial.clear();
        }
        break;
    case AddChannelMode::VtDdns:
        if (modify && type == DEZ_SOURCE_KIND_VTDDNS)
        {
            FillVtDdns(record.ipChanSources[channel].vtDdns, form);
            break;
        }
        form.server = defaults.vtDdnsServer;
        form.port = QStringLiteral("80");
        if (modify)
            form.deviceDomain.clear();
        break;
    }
    return form;
}

int CIpChannelLogic::FieldLength(AddChannelMode method)
{
    switch (method)
    {
    case AddChannelMode::IpAddress:
        return 15;
    case AddChannelMode::IpServer:
        return 16;
    default:
        return 64;
    }
}

std::optional<tagIpChannelRefusal> CIpChannelLogic::Check(const tagIpChannelForm& form,
                                                          const tagDEZ_IPPARACFG_V40& record,
                                                          const tagTarget& target)
{
    const QString quote = QStringLiteral("'");
    const QString address = form.address.trimmed();
    const QString port = form.port.trimmed();
    const QString channel = form.channelNo.trimmed();
    const bool addressShown =
        form.method == AddChannelMode::IpAddress || form.method == AddChannelMode::DomainName;
    if (addressShown && address.isEmpty())
        return tagIpChannelRefusal{IpChannelField::Address, tr("Address cannot be empty.")};
    if (addressShown && form.method != AddChannelMode::IpAddress && address.contains(quote))
        return tagIpChannelRefusal{IpChannelField::Address,
                                   tr("Domain name cannot contain the following symbol (').")};
    if (form.method == AddChannelMode::IpAddress && !qDizid::IsAvailableIpv4(address))
        return tagIpChannelRefusal{IpChannelField::Address, tr("IP address is not correct.")};
    if (port.isEmpty())
        return tagIpChannelRefusal{IpChannelField::Port, tr("Port cannot be empty.")};
    if (Number(port) == 0)
        return tagIpChannelRefusal{IpChannelField::Port, tr("Port range is 1 to 65535.")};
    if (form.userName.trimmed().isEmpty())
        return tagIpChannelRefusal{IpChannelField::UserName, tr("User name cannot be empty.")};
    if (form.userName.contains(quote))
        return tagIpChannelRefusal{IpChannelField::UserName,
                                   tr("User name cannot contain the following symbol (').")};
    if (form.password.contains(quote))
        return tagIpChannelRefusal{IpChannelField::Password,
                                   tr("Password cannot contain the following symbol (').")};
    // Stored whole or refused here: a cut name or password would fail at the camera.
    const DEZ_IPDEVINFO* entry = nullptr;
    if (const QString refusal = DeviceText::Refusal<sizeof entry->ipDevUserName>(form.userName);
        !refusal.isEmpty())
        return tagIpChannelRefusal{IpChannelField::UserName, refusal};
    if (const QString refusal = DeviceText::Refusal<sizeof entry->ipDevPassword>(form.password);
        !refusal.isEmpty())
        return tagIpChannelRefusal{IpChannelField::Password, refusal};
    // A domain that does not fit would leave the stored one in place while the dialog says done.
    if (form.method == AddChannelMode::DomainName)
    {
        if (const QString refusal = DeviceText::Refusal<sizeof entry->ipDevDomain>(address);
            !refusal.isEmpty())
            return tagIpChannelRefusal{IpChannelField::Address, refusal};
    }
    if (channel.isEmpty())
        return tagIpChannelRefusal{IpChannelField::ChannelNo, tr("Channel No. cannot be empty.")};
    if (Number(channel) == 0 || Number(channel) > 64)
        return tagIpChannelRefusal{IpChannelField::ChannelNo, tr("Channel No. ranges from 1 to 64.")};
    if (form.method == AddChannelMode::IpServer && form.deviceName.trimmed().isEmpty() &&
        form.serial.trimmed().isEmpty())
        return tagIpChannelRefusal{IpChannelField::Serial,
                                   tr("Device name and serial cannot be both empty.")};
    if (form.method == AddChannelMode::VtDdns && form.deviceDomain.trimmed().isEmpty())
        return tagIpChannelRefusal{IpChannelField::DeviceDomain, tr("Device name cannot be empty."), false};
    const DEZ_STREAM_MODE* source = nullptr;
    if (form.method == AddChannelMode::IpServer)
    {
        if (const QString refusal =
                DeviceText::Refusal<sizeof source->ipServer.serverAddress.ipv4>(form.server);
            !refusal.isEmpty())
            return tagIpChannelRefusal{IpChannelField::Server, refusal};
        if (const QString refusal = DeviceText::Refusal<sizeof source->ipServer.deviceName>(form.deviceName);
            !refusal.isEmpty())
            return tagIpChannelRefusal{IpChannelField::DeviceName, refusal};
        if (const QString refusal = DeviceText::Refusal<sizeof source->ipServer.serial>(form.serial);
            !refusal.isEmpty())
            return tagIpChannelRefusal{IpChannelField::Serial, refusal};
    }
    if (form.method == AddChannelMode::VtDdns)
    {
        if (const QString refusal = DeviceText::Refusal<sizeof source->vtDdns.server>(form.server);
            !refusal.isEmpty())
            return tagIpChannelRefusal{IpChannelField::Server, refusal};
        if (const QString refusal =
                DeviceText::Refusal<sizeof source->vtDdns.deviceDomain>(form.deviceDomain);
            !refusal.isEmpty())
            return tagIpChannelRefusal{IpChannelField::DeviceDomain, refusal, false};
    }
    // Last, once the fields themselves are sound: what an untyped password would reach.
    if (target.modify && form.password.trimmed().isEmpty() &&
        !KeepsStoredPassword(record, form, target.channel))
        return tagIpChannelRefusal{IpChannelField::Password,
                                   tr("The address or user name changed, please type the password again.")};
    return std::nullopt;
}

bool CIpChannelLogic::IsDuplicate(const tagDEZ_IPPARACFG_V40& record, const tagIpChannelForm& form,
                                  const tagTarget& target)
{
    switch (form.method)
    {
    case AddChannelMode::IpAddress:
        return DirectDuplicate(record, form, target);
    case AddChannelMode::DomainName:
        return DomainDuplicate(record, form, target);
    default:
        return SourceDuplicate(record, form, target);
    }
}

bool CIpChannelLogic::Write(tagDEZ_IPPARACFG_V40& record, const tagIpChannelForm& form,
                            const tagTarget& target, QString* refusal)
{
    if (target.channel < 0 || target.channel >= s_nIpEntries)
    {
        *refusal = tr("No free IP channel is left.");
        return false;
    }
    const bool direct = form.method == AddChannelMode::IpAddress || form.method == AddChannelMode::DomainName;
    if (!direct)
    {
        // A camera behind an IP server or the dynamic DNS needs no IP device entry: an added channel
        // only carries its mark of use in byte 5.
        if (!target.modify)
            record.ipChanSources[target.channel].direct.srcDevIndex =
                ServerChannelMark(record, target.channel);
        if (form.method == AddChannelMode::IpServer)
            WriteIpServer(record, form, target.channel);
        else
            WriteVtDdns(record, form, target.channel);
        return true;
    }
    // A modified channel that names no IP device entry takes a free one, as an added one does.
    const bool newDevice = !target.modify || target.device < 0;
    const int device = newDevice ? FirstFreeDevice(record, target.channel) : target.device;
    if (newDevice && device < 0)
    {
        *refusal = tr("No free IP device entry is left.");
        return false;
    }
    if (newDevice)
        record.ipChanSources[target.channel].direct.srcDevIndex = static_cast<uint8_t>(device + 1);
    WriteDevice(record, form, device, newDevice);
    record.ipChanSources[target.channel].srcKind = DEZ_SOURCE_KIND_DIRECT;
    record.ipChanSources[target.channel].direct.srcDevChannel = static_cast<uint8_t>(Number(form.channelNo));
    return true;
}

std::vector<int> CIpChannelLogic::AddingModes(const std::vector<std::string>& nicTypes)
{
    std::vector<int> modes;
    for (const std::string& type : nicTypes)
    {
        if (type == "poe0")
            modes.push_back(0);
        else if (type == "eth0")
            modes.push_back(1);
    }
    return modes;
}

} // namespace Dizid
