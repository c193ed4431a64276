// Checks of what the user typed before it reaches a device or the database: addresses,
// masks, MAC addresses, days of a month and forbidden name characters.  Pure functions,
// callable from any thread; each accepts exactly what its comment says.
#pragma once

class QRegularExpression;
class QString;

namespace qDizid
{

// Four decimal numbers 0-255 separated by dots; the fourth is not 0.
bool ParseIp4(const QString& text);
// ParseIp4 and a first number of 1-223 (no 0.x, multicast or reserved range).
bool IsAvailableIpv4(const QString& text);
// A contiguous mask from 0.0.0.0 to 255.255.255.252.
bool IsNetMask(const QString& text);
// Whether two dotted IPv4 addresses lie in one subnet of the dotted mask (every address does in
// that of 0.0.0.0); false when a text is no four numbers 0-255.
bool InOneSubnet(const QString& first, const QString& second, const QString& mask);
// Four numbers below 256 at the start of the text, the first 224-239; the rest is not examined.
bool ParseIpv4Multicast(const QString& text);
// 192.168.1.10 -> 192.168.001.010 (sortable as text); empty when ParseIp4 refuses the text.
QString IPToFullString(const QString& text);
// The inverse: leading zeros of each of four parts removed ("000" -> "0"); other text unchanged.
QString FullStringToIP(const QString& text);

// An IPv6 text, with an optional zone suffix after "%" that is not checked.
bool ParseIpv6(const QString& text);
bool ParseIpv6Multicast(const QString& text);
// Any valid IPv6 text, else the IPv4 rule of ParseIpv4Multicast.
bool IsMulticast(const QString& text);

// Six pairs of hexadecimal digits separated by colons.
bool ParseMacAddress(const QString& text);
// Neither ' \ / : * ? " < > | in the text.
bool IsInputValid(const QString& text);
// The same without the apostrophe in the forbidden set.
bool IsInputValidV2(const QString& text);
// A parenthesised alternation of the characters, each escaped: finds any one of them.
QRegularExpression ForbiddenCharacterPattern(const QString& characters);
// False only for 30/31 February and the 31st of April, June, September and November.
bool ParseMonthValid(int month, int day);

} // namespace qDizid
