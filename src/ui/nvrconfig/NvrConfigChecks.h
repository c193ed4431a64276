// What the NVR dialog's Network page refuses in its address fields, as typed (blanks around the
// text do not count).  Each gives the reason, empty when the text is accepted.  Pure.
#pragma once

#include <QString>

namespace qDizid
{
namespace NvrChecks
{
QString DeviceAddress(const QString& typed);
// "0.0.0.0" stands for no mask and no gateway.
QString SubnetMask(const QString& typed);
QString Gateway(const QString& typed);
// A gateway the address and mask (each accepted by its own check) give no way to: one outside
// their subnet.  Asked only when all three are IPv4 texts other than "0.0.0.0".
QString GatewaySubnet(const QString& gateway, const QString& address, const QString& mask);
} // namespace NvrChecks
} // namespace qDizid
