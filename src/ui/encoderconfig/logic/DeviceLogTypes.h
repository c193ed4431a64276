// The type vocabulary of the device-log search: the minor types each main type offers, in list
// order, and the rule that a search asks for the disks' SMART records alone.  Pure tables; the
// texts are source texts of the "CDeviceConfig" translation context.
#pragma once

#include <QString>

#include <vector>

namespace qDizid
{
namespace EncoderLog
{

constexpr int s_nMainTypeAll = 0;
constexpr int s_nMainTypeInformation = 4;
constexpr int s_nMinorTypeSmart = 0xA2;

struct tagLogType
{
    int code;
    const char* text; // untranslated
};

// The minor types of a main type (0-4) in list order, "All" first; empty for any other code.
const std::vector<tagLogType>& MinorLogTypes(int mainType);
// Whether a search asks for SMART records only: a query mode that filters by type (1 or 3), the
// "Information" main type and the "SMART Information" minor type.
bool IsOnlyQuerySMARTLog(int queryMode, int mainType, int minorType);

} // namespace EncoderLog
} // namespace qDizid
