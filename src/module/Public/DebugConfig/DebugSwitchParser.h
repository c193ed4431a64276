// Reads debug switches out of an XML fragment of "Module.xml".
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Dizid
{
// One switch: its element name and the flag it sets.
using DebugSwitch = std::pair<const char*, bool*>;

// Looks for the switch elements of content in the given order, each one searched after the
// element found before it (a switch placed before an earlier one is not seen).  A found
// element sets its flag to whether its text is a number other than 0; a missing one leaves
// its flag as it was.  Content that is not well-formed XML sets nothing.
void ParseDebugSwitches(const std::string& content, const std::vector<DebugSwitch>& switches);
} // namespace Dizid
