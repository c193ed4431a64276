// The rules of the UPnP dialog without its widgets: the record as a form, Confirm's checks, the
// form written back and the rows of the port-mapping state table.  Pure, any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QStringList>

#include <optional>
#include <vector>

struct tagUpnpForm
{
    bool enabled = false;
    QString httpPort;
    QString serverPort;
    QString rtspPort;
};

// The device's own ports, which a mapping never set (port 0) offers.
struct tagUpnpPorts
{
    uint16_t http = 0;
    uint16_t server = 0;
    uint16_t rtsp = 0;
};

enum class EUpnpField
{
    HttpPort,
    ServerPort,
    RtspPort,
};

struct tagUpnpProblem
{
    EUpnpField field = EUpnpField::HttpPort;
    QString message;
};

class CUpnpSettingsLogic
{
public:
    // A mapping port of 0 was never set: it shows the device's own port (empty when unknown).
    static tagUpnpForm FromRecord(const tagDEZ_NAT_CFG& nat, const tagUpnpPorts& own = {});
    // The first port out of range while UPnP is on.
    static std::optional<tagUpnpProblem> Check(const tagUpnpForm& form);
    // Off changes only the switch; on writes the switches, the entries' flags and the ports.
    static void Store(const tagUpnpForm& form, tagDEZ_NAT_CFG& nat);
    // Three rows (HTTP, server, RTSP) of six cells.
    static std::vector<QStringList> StateRows(const DEZ_UPNP_NAT_STATE& state);
};
