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

class CUpnpSettingsLogic
{
public:
    static tagUpnpForm FromRecord(const tagDEZ_NAT_CFG& nat);
    // The message of the first port out of range while UPnP is on.
    static std::optional<QString> Check(const tagUpnpForm& form);
    // Off changes only the switch; on writes the switches, the entries' flags and the ports.
    static void Store(const tagUpnpForm& form, tagDEZ_NAT_CFG& nat);
    // Three rows (HTTP, server, RTSP) of six cells.
    static std::vector<QStringList> StateRows(const DEZ_UPNP_NAT_STATE& state);
};
