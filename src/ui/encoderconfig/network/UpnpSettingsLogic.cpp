#include "ui/encoderconfig/network/UpnpSettingsLogic.h"

#include "ui/encoderconfig/network/FieldChecks.h"
#include "ui/encoderconfig/network/WifiSettingsLogic.h"

#include <QCoreApplication>

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("UPnPSettings", text);
}

QString EnabledText(uint32_t enabled)
{
    return enabled == 0 ? Tr("No") : (enabled == 1 ? Tr("Yes") : QString());
}

QString StatusText(uint32_t status)
{
    return status <= 2 ? Tr("Not Valid") : (status == 3 ? Tr("Valid") : QString());
}
} // namespace

tagUpnpForm CUpnpSettingsLogic::FromRecord(const tagDEZ_NAT_CFG& nat, const tagUpnpPorts& own)
{
    const auto shown = [](uint16_t mapped, uint16_t device)
    {
        const uint16_t port = mapped != 0 ? mapped : device;
        return port != 0 ? QString::number(port) : QString();
    };
    tagUpnpForm form;
    form.enabled = nat.natUpnpEnabled != 0;
    form.httpPort = shown(nat.natHttpMapping.mapPort, own.http);
    form.serverPort = shown(nat.natServerMapping.mapPort, own.server);
    form.rtspPort = shown(nat.natRtspMapping.mapPort, own.rtsp);
    return form;
}

std::optional<tagUpnpProblem> CUpnpSettingsLogic::Check(const tagUpnpForm& form)
{
    if (!form.enabled)
        return std::nullopt;
    if (qDizid::PortValue(form.httpPort) == 0)
        return tagUpnpProblem{EUpnpField::HttpPort, Tr("HTTP port range is 1-65535.")};
    if (qDizid::PortValue(form.serverPort) == 0)
        return tagUpnpProblem{EUpnpField::ServerPort, Tr("Server port range is 1-65535.")};
    if (qDizid::PortValue(form.rtspPort) == 0)
        return tagUpnpProblem{EUpnpField::RtspPort, Tr("RTSP port range is 1-65535.")};
    return std::nullopt;
}

void CUpnpSettingsLogic::Store(const tagUpnpForm& form, tagDEZ_NAT_CFG& nat)
{
    if (!form.enabled)
    {
        nat.natUpnpEnabled = 0;
        return;
    }
    nat.natUpnpEnabled = 1;
    nat.natMappingEnabled = 1;
    const std::pair<DEZ_NAT_MAPPING*, const QString*> entries[] = {{&nat.natHttpMapping, &form.httpPort},
                                                                   {&nat.natServerMapping, &form.serverPort},
                                                                   {&nat.natRtspMapping, &form.rtspPort}};
    for (const auto& [entry, port] : entries)
    {
        entry->mapEnabled = 1;
        entry->mapPort = qDizid::PortValue(*port);
    }
}

std::vector<QStringList> CUpnpSettingsLogic::StateRows(const DEZ_UPNP_NAT_STATE& state)
{
    const char* const types[] = {"HTTP Port", "Server Port", "RTSP Port"};
    std::vector<QStringList> rows;
    for (int i = 0; i < 3; ++i)
    {
        const DEZ_NAT_STATE_ENTRY& entry = state.entries[i];
        rows.push_back({Tr(types[i]), EnabledText(entry.stateEnabled), QString::number(entry.statePort),
                        CWifiSettingsLogic::FieldText(entry.stateExternalAddress,
                                                      sizeof entry.stateExternalAddress, false),
                        QString::number(entry.stateExternalPort), StatusText(entry.stateStatus)});
    }
    return rows;
}
