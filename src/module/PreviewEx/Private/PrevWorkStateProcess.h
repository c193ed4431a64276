// The live view's rows of the restore tables TState_Module, TState_Stream and
// TState_Group (ModuleNo 1).  Every value is bound, never formatted into the
// statement.  Threads and errors: as CBaseProcess (a refused statement is
// offered to the error sinks: false when one took it, a CError thrown
// otherwise).
#pragma once

#include <string>
#include <vector>

namespace Dizid
{

class CPrevWorkStateProcess
{
public:
    // The page-layout text; false when the row is missing.
    static bool SelectPrevState(std::string& param);
    // Cameras and their window positions, in row order.
    static bool SelectStreamState(std::vector<unsigned int>& lshs, std::vector<int>& params);
    // Cycling groups and their numbers (stored as decimal numbers joined by ",").
    static bool SelectGroupState(std::vector<unsigned int>& lshs, std::vector<std::vector<int>>& params);

    static bool InsertPrevState(const std::string& param);
    // One row per element (the vectors are of one length).
    static bool InsertStreamState(const std::vector<unsigned int>& lshs, const std::vector<int>& params);
    static bool InsertGroupState(const std::vector<unsigned int>& lshs,
                                 const std::vector<std::vector<int>>& params);
    // Changes no row when the row is missing.
    static bool UpdatePrevState(const std::string& param);
    static bool DeleteStreamState();
    static bool DeleteGroupState();
};

} // namespace Dizid
