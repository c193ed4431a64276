// What the Channels page's actions decide on the recorder's IP-channel record without widgets:
// the recorder's own camera protocol, which channels offer the camera's address and password
// dialogs, what removing a channel clears and where a new camera address goes.  Pure functions
// on record copies; any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

namespace qDizid
{
namespace EncoderConfig
{

// The type of the first listed protocol whose description names the maker's own cameras; 0
// when none does.
uint32_t OwnProtocolType(const tagDEZ_IPC_PROTO_LIST& protocols);

// An online IP channel fed by an IP device of the recorder's own protocol: only such a camera
// takes a new address or password through the recorder.
bool CameraQualifies(const tagDEZ_IPPARACFG_V40& record, int channel, uint32_t ownProtocol);

// The IP device entry (0-based) feeding a direct channel, or -1 (a server channel names none).
int ChannelDevice(const tagDEZ_IPPARACFG_V40& record, int channel);

bool IsChannelOnline(const tagDEZ_IPPARACFG_V40& record, int channel);

// Clears the channel's source block, and its IP device entry when no other channel uses it.
void RemoveIpChannel(tagDEZ_IPPARACFG_V40& record, int channel);

// The camera's new address and port go into its IP device entry (the address cut to its field).
void PutCameraAddress(tagDEZ_IPPARACFG_V40& record, int device, const tagDEZ_IPC_NETCFG& net);

// The address text of an IP device entry, up to its terminator.
QString CameraAddress(const tagDEZ_IPPARACFG_V40& record, int device);

// "IP Camera " and the channel number from 01, as the page lists it.
QString IpChannelText(int channel);

} // namespace EncoderConfig
} // namespace qDizid
