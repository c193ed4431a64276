// What the Network page's save decides from its records and texts alone: the refusals of its
// typed addresses and ports, how a typed multicast address lands in an address pair, and whether
// the written interface records need the device restarted.  Pure, so tests check them as tables.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

namespace qDizid
{
namespace EncoderSave
{

// The multicast field as typed into a pair: an IPv4 multicast address (or "0.0.0.0") to the
// IPv4 text, a set IPv6 text becoming "::"; an IPv6 address to the IPv6 text, the IPv4 text
// becoming "0.0.0.0"; anything else (empty too) leaves both as they are.
void StoreMulticast(char (&ipv4)[16], char (&ipv6)[128], const QString& typed);
// The multicast address a page shows of a pair: its IPv6 text when that is a real address, else
// its IPv4 text.  A save stores the field only when it no longer shows this.
QString MulticastShown(const char (&ipv4)[16], const char (&ipv6)[128]);

struct tagNetworkRebootInput
{
    int deviceType = 0;
    bool rv7700 = false;
    bool multiCard = false;
    int mode = 0;       // the work mode to be written; -1 when the page offered none
    int modeLoaded = 0; // the work mode last loaded or written
    bool multicastChangeNeedsReboot = false;
    // The device's own restart flags for its ports and addressing, when its capability sent them:
    // a change of such a field in any interface record written then asks for the restart.
    bool portFlagsSent = false;
    bool httpPortChangeNeedsReboot = false;
    bool devicePortChangeNeedsReboot = false;
    bool dhcpChangeNeedsReboot = false;
    const DEZ_NETCFG_V30* netWorking = nullptr;
    const DEZ_NETCFG_V30* netLoaded = nullptr;
    // Both null when the device has no multi-card record.
    const DEZ_NETCFG_MULTI* multiWorking = nullptr;
    const DEZ_NETCFG_MULTI* multiLoaded = nullptr;
};

// The refusals of the page's fields, empty when the trimmed text is accepted (the texts are the
// dialog's own).  The first card's address: an IPv4 or IPv6 address, or "0.0.0.0" on an IP camera.
QString FirstAddressRefusal(const QString& text, bool ipCamera);
// The second card's address: an address, or anything while the first card has none ("0.0.0.0").
QString SecondAddressRefusal(const QString& text, const QString& firstAddress);
// A mask; the caller skips the check of a mask "0.0.0.0".
QString MaskRefusal(const QString& text);
// An IPv4 gateway, or an IPv6 one beside an IPv6 address; an IPv4 gateway beside an IPv4
// address and mask lies in their subnet (no mask given: not asked), else the device reaches it
// through none of its cards.
QString GatewayRefusal(const QString& gateway, const QString& address, const QString& mask = QString());
QString MulticastRefusal(const QString& text);
QString DevicePortRefusal(const QString& text);
QString HttpPortRefusal(const QString& text);
QString RtspPortRefusal(const QString& text);
QString MtuRefusal(const QString& text);
// Whether the RTSP port is checked, by the device's RTSP declaration and the result of reading
// the RTSP record: a port that is not the device's to change is not.
bool RtspPortChecked(bool rtspDeclared, unsigned int readResult);

// Whether writing the interface records (as working differs from loaded) needs a restart.
bool NetworkChangeNeedsReboot(const tagNetworkRebootInput& input);

} // namespace EncoderSave
} // namespace qDizid
