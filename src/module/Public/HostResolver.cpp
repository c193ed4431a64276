#include "module/Public/HostResolver.h"

#include "module/Public/Utility.h"

#include <atomic>

namespace Dizid
{

namespace
{
std::atomic<HostResolverFn> s_resolver{nullptr};
} // namespace

std::vector<std::string> ResolveHostName(const std::string& host)
{
    HostResolverFn resolver = s_resolver.load();
    return resolver != nullptr ? resolver(host) : GetAddressByName(host);
}

HostResolverFn SetHostResolver(HostResolverFn resolver)
{
    return s_resolver.exchange(resolver);
}

} // namespace Dizid
