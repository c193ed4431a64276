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
} // namespace NvrChecks
} // namespace qDizid
