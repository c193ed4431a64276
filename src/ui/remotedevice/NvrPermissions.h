// The permissions of a device user account: the 24 codes with their texts, where each is kept in
// the account entry, which a device offers and which it grants channel by channel, and the
// channels an account's per-channel grants are listed for.  Pure functions.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <vector>

namespace qDizid
{
namespace NvrPermissions
{

const int s_nCodes = 24;
const int s_nLocalCodes = 10;      // codes 0-9 are local, 10-23 remote
const int s_nReservationCode = 21; // never shown, never written
const int s_nRemotePreviewCode = 17;
const int s_nOtherCode = 23; // what an unknown text maps to
const int s_nChannelPositions = 64;

// The code's text; "Preview" for the remote preview of device type 2301; empty for other codes.
QString PermissionText(int code, uint16_t deviceType);
// The first code whose text (of any device type) equals text; s_nOtherCode for none.
int PermissionOfText(const QString& text);
// The code's index in the local rights (0-9) or the remote rights (10-23: code - 10); -1 else.
int SdkIndex(int code);

// The entry's grant byte of the code; null for codes outside 0-23.
uint8_t* GrantByte(DEZ_USER_INFO_V30& entry, int code);
// The code's 64 per-channel grants; null for codes granted for the whole device.
uint8_t* ChannelGrants(DEZ_USER_INFO_V30& entry, int code);

// The device offers the code (never the reservation).
bool IsOffered(uint16_t deviceType, int code);
// The device grants the code channel by channel.
bool HasChannelGrants(uint16_t deviceType, int code);

// One channel of the channel grants: its text and its position (0-63) in the grant arrays.
struct tagChannelRow
{
    QString text;
    int position = 0;
};
// The analog channels, then the IP channels in use, each at its channel's position: from the
// 64-channel record when given, else from the older 32-channel one (IP channel i at 32 + i).
std::vector<tagChannelRow> ChannelRows(int analogCount, const tagDEZ_IPPARACFG_V40* ipChannels,
                                       const tagDEZ_IPPARACFG_V31* olderIpChannels = nullptr);

} // namespace NvrPermissions
} // namespace qDizid
