// The drag payload between group trees, tab bar and video windows (two 32-bit values, each 4
// bytes least significant first, a negative value left out), pop-up placement beside the
// widget that opened it, and the reset of cached channel thumbnails.  UI thread.
#pragma once

#include "module/Public/Handle.h"

class QByteArray;
class QWidget;

namespace Dizid
{
class CDevice;
} // namespace Dizid

// out becomes the payload of first (group) and second (camera): 8, 4 or 0 bytes.
void ConvertIntToArray(int first, int second, QByteArray& out);
// Both -1, then bytes 0-3 (at least 4 bytes) and 4-7 (at least 8 bytes).
void ConvertArrayToInt(QByteArray& in, int& first, int& second);
// Appends the 4 bytes of value.
void ConvertIntToArray(int value, QByteArray& out);
// Reads exactly 4 bytes; any other length leaves value unchanged.
void ConvertArrayToInt(QByteArray& in, int& value);

// Right of the anchor 3 pixels away when the anchor's screen has room, else left of it.
void MoveWndAtSuitedPos(QWidget* anchor, QWidget* popup);

// Deletes the thumbnail folder of every device (no refresh).
void ClearAllChannelsPics();
// Refreshes the device from the device, then deletes its thumbnail folder.
void ClearDeviceChannelPics(Dizid::CHandle<Dizid::CDevice> device);
// The same for the device at index of the device list; nothing outside the list.
void ClearDeviceChannelPics(int index);
