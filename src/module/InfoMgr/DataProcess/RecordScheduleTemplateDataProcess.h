// TCfg_RecordScheduleTemplate: the 66 schedule templates, by number and name.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Dizid
{

struct tagRecordScheduleTemplate
{
    int32_t No = 0;
    char Name[65] = {};
};

class CRecordScheduleTemplateDataProcess
{
public:
    // Every template in ascending No.
    static bool SelectAll(std::vector<tagRecordScheduleTemplate>& templates);
    static bool Update(const std::string& name, uint32_t no);
};

} // namespace Dizid
