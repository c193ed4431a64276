// The IP-camera encoding parameters behind CStreamCfgBusiness: fetching the
// compression capability document, condensing its video part into
// _tagIPCEncodeParameters, and the resolution and bitrate labels of the encoding
// pages.  Stateless; every function may be called from any thread.
#pragma once

#include "StreamCfgRecords.h"

#include <string>

namespace Dizid::IPCEncode
{
// The record before anything was found: channel 0, every list slot -1, names
// empty, bitrate limits 0.
_tagIPCEncodeParameters InitialParameters();

// Asks ability 8 for the channel and, when that fails, ability 3 for the whole
// device; out always receives the initial record overlaid by the document.  0 when
// a document came, -1 when both requests failed (a line to the debug output then).
int Fetch(int userId, int channel, _tagIPCEncodeParameters* out);

// Overlays record with the video encoding choices of a compression capability
// document.  Elements are matched by name wherever they stand among their siblings;
// repeated ones are all visited, later ones overwriting earlier ones.  A document
// that is not well-formed, or whose root is not AudioVideoCompressInfo, changes
// nothing.
void ParseDocument(const std::string& document, _tagIPCEncodeParameters& record);

// Stores the comma-separated decimal numbers of text into consecutive slots of out, in
// text order: a piece that is no number (an empty one too) stores 0, and the first piece
// outside 0..limit-1 ends the list; numbers beyond the last slot are ignored.
void SplitIndexList(const std::string& text, int32_t (&out)[kIPCListSlots], int limit);

// Display label of a resolution name: the first known size contained in the name
// (upper-cased), with the 625-line (pal) or 525-line dimensions; else the name.
std::string ResolutionLabel(const std::string& name, bool pal);
// Display label of a resolution number; empty for numbers without one.
std::string ResolutionLabelByValue(int number);
// Bitrate in kbit/s of a bitrate choice: a table code (0-30), or a self-defined
// rate in bit/s when bit 31 is set.  0 for any other value.
int BitrateKbps(unsigned int value);
} // namespace Dizid::IPCEncode
