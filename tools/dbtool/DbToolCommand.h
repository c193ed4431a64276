// The database tool's command line: parsing and running one command.
//
//   -update -level=<n> <source db> <target db>  move the source's data into the target
//   -from4k <source mdb> <target db>            legacy desktop database (not supported here)
//   -compress <db file> <archive>               pack one file
//   -decompress <archive> <new folder>          unpack into a folder that does not exist yet
// An optional first argument -max-entry=<bytes> lowers the unpacking size limit.
// Exit codes: EToolExit; the client counts only Success as success.
#pragma once

#include <string>
#include <vector>

namespace DbTool
{

enum EToolExit
{
    Success = 1,
    Usage = 2,
    Unsupported = 3,
    DatabaseFailed = 4,
    ArchiveFailed = 5,
    ArchiveRefused = 6,
};

// Runs the command the arguments name (program name excluded); why it failed goes to message.
int RunCommand(const std::vector<std::string>& arguments, std::string& message);

} // namespace DbTool
