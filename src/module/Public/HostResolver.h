// The host-name resolution the information model uses for device, NVR and IP-server names.
#pragma once

#include <string>
#include <vector>

namespace Dizid
{

// A resolver gives a host's addresses as texts in the resolver's order, empty on failure.
using HostResolverFn = std::vector<std::string> (*)(const std::string& host);

// The addresses of host through the installed resolver (GetAddressByName unless replaced).
// Any thread; may block on the system resolver.
std::vector<std::string> ResolveHostName(const std::string& host);

// Installs another resolver (null restores GetAddressByName) and returns the one before.
// For tests that must not reach a name server: they answer names from a table instead.
HostResolverFn SetHostResolver(HostResolverFn resolver);

} // namespace Dizid
