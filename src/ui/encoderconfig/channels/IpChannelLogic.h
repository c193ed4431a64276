// What the IP channel dialog decides without its widgets: which channels can take a camera,
// what a stored channel shows, what each adding method fills in, the checks on Confirm, the
// duplicate test and what is written into the recorder's IP channel record.  Pure functions
// on a record copy and the form's values; UI thread or any other.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace Dizid
{

// The ways a camera is reached (the item data of the method list).
enum class AddChannelMode
{
    IpAddress = 0,
    DomainName = 1,
    IpServer = 2,
    VtDdns = 3,
};

// The form's texts (untrimmed; the checks and writes trim them) and choices.
struct tagIpChannelForm
{
    AddChannelMode method = AddChannelMode::IpAddress;
    QString address;
    QString server;
    QString port;
    QString userName;
    QString password; // empty: the stored password stays
    QString channelNo;
    QString deviceName;
    QString serial;
    QString deviceDomain;
    int protocol = 0; // type code of the current protocol item; -1: none chosen, the stored type stays

    bool operator==(const tagIpChannelForm& other) const;
};

// Values the opener may take from its settings.  The password is offered only when adding.
struct tagIpChannelDefaults
{
    QString userName = QStringLiteral("admin");
    QString factoryPassword;
    QString vtDdnsServer = QStringLiteral("www.vtddns.com");

    // No password is part of the program: the field starts empty unless the site names one in the
    // environment variable DIZID_IPC_FACTORY_PASSWORD.
    static tagIpChannelDefaults FromSettings();
};

enum class IpChannelField
{
    Address,
    Port,
    UserName,
    Password,
    ChannelNo,
    Serial,
    DeviceDomain,
    DeviceName,
    Server,
};

struct tagIpChannelRefusal
{
    IpChannelField field;
    QString text;
    bool focus = true; // false: the focus stays where it is
};

class CIpChannelLogic
{
    Q_DECLARE_TR_FUNCTIONS(CIpChannelLogic)
public:
    // The channels a camera can be added to, in order (the walk ends at the first free IP-server
    // or dynamic-DNS channel and at a channel of another source type).
    static std::vector<int> FreeChannels(const tagDEZ_IPPARACFG_V40& record, int ipChannelCount);
    // The first IP device entry not in use and whose number no channel but `channel` carries, or -1.
    static int FirstFreeDevice(const tagDEZ_IPPARACFG_V40& record, int channel = -1);
    // The IP device entry a direct channel uses (its ipDeviceId - 1), or -1 for none and for a
    // channel behind an IP server or the dynamic DNS, which uses no entry.
    static int DeviceOfChannel(const tagDEZ_IPPARACFG_V40& record, int channel);

    // The method a stored channel opens with and its values over `form` (passwords never
    // shown); nullopt when the channel keeps the first method and the form's defaults.
    static std::optional<tagIpChannelForm> StoredForm(const tagDEZ_IPPARACFG_V40& record, int channel,
                                                      tagIpChannelForm form, bool offersServers);
    // The form after switching to `method`.
    static tagIpChannelForm SwitchMethod(const tagDEZ_IPPARACFG_V40& record, int channel, bool modify,
                                         tagIpChannelForm form, AddChannelMode method,
                                         const tagIpChannelDefaults& defaults);
    // The longest text of the address (methods 0, 1) or server (2, 3) field.
    static int FieldLength(AddChannelMode method);

    struct tagTarget
    {
        bool modify = false;
        int channel = -1; // the IP channel edited
        int device = -1;  // modify: its IP device entry, -1 when it names none
        int ipChannelCount = 0;
    };
    // The first failing check of the form.  When modifying, an empty password keeps the recorder's
    // stored one only for the stored camera (same method, address or server and camera, port and
    // user); otherwise it must be typed.
    static std::optional<tagIpChannelRefusal>
    Check(const tagIpChannelForm& form, const tagDEZ_IPPARACFG_V40& record, const tagTarget& target);
    // Whether another channel already takes this camera.
    static bool IsDuplicate(const tagDEZ_IPPARACFG_V40& record, const tagIpChannelForm& form,
                            const tagTarget& target);

    // Writes the form into the record; false (the record untouched) with `refusal` set when no
    // channel is chosen, or when a camera reached by address or domain finds no free IP device entry.
    static bool Write(tagDEZ_IPPARACFG_V40& record, const tagIpChannelForm& form, const tagTarget& target,
                      QString* refusal);

    // The adding modes of a channel's interface options, in their order: "poe0" plug-and-play (0),
    // "eth0" manual (1); others are skipped.
    static std::vector<int> AddingModes(const std::vector<std::string>& nicTypes);
    static QString DuplicateText() { return tr("This IP channel already exists."); }
};

} // namespace Dizid
