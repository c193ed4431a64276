#include "DbToolCommand.h"

#include "DbArchive.h"
#include "module/InfoMgr/DataProcess/DBApp.h"

#include <cstdlib>

namespace DbTool
{

namespace
{

bool ParseNumberOption(const std::string& argument, const std::string& prefix, uint64_t& value)
{
    if (argument.compare(0, prefix.size(), prefix) != 0 || argument.size() == prefix.size())
        return false;
    char* end = nullptr;
    unsigned long long parsed = std::strtoull(argument.c_str() + prefix.size(), &end, 10);
    if (*end != '\0' || argument[prefix.size()] == '-')
        return false;
    value = parsed;
    return true;
}

int ArchiveExit(EArchiveResult result)
{
    switch (result)
    {
    case EArchiveResult::Ok:
        return Success;
    case EArchiveResult::Refused:
        return ArchiveRefused;
    case EArchiveResult::Failed:
        break;
    }
    return ArchiveFailed;
}

int RunUpdate(const std::vector<std::string>& args, std::string& message)
{
    uint64_t level = 0;
    if (args.size() != 4 || !ParseNumberOption(args[1], "-level=", level))
    {
        message = "usage: -update -level=<n> <source db> <target db>";
        return Usage;
    }
    Dizid::CDBApp app;
    if (app.ImportData(args[2], args[3], static_cast<int>(level)))
        return Success;
    message = app.GetErrorMsg();
    return DatabaseFailed;
}

} // namespace

int RunCommand(const std::vector<std::string>& arguments, std::string& message)
{
    std::vector<std::string> args = arguments;
    tagArchiveLimits limits;
    if (!args.empty() && ParseNumberOption(args.front(), "-max-entry=", limits.maxEntryBytes))
        args.erase(args.begin());
    const std::string command = args.empty() ? std::string() : args.front();
    if (command == "-update")
        return RunUpdate(args, message);
    if (command == "-from4k" && args.size() == 3)
    {
        message = "legacy desktop databases (.mdb) cannot be read on this platform: " + args[1];
        return Unsupported;
    }
    if (command == "-compress" && args.size() == 3)
        return ArchiveExit(CompressFile(args[1], args[2], message));
    if (command == "-decompress" && args.size() == 3)
        return ArchiveExit(DecompressArchive(args[1], args[2], limits, message));
    message = "usage: -update -level=<n> <src> <dst> | -from4k <mdb> <dst> | -compress <db> <archive> | "
              "-decompress <archive> <folder>";
    return Usage;
}

} // namespace DbTool
