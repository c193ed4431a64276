// The log files the client writes and its log viewer reads: a back-up of the local log search
// and a device-log export of the configuration dialogs.  Each row is a "Log" element holding one
// element per column, named here once for the writers and the reader.
#pragma once

#include <array>
#include <cstddef>

namespace qDizid
{
namespace LogFileFormat
{
// A local back-up's columns; the action column carries attributes, not text.
inline constexpr std::array<const char*, 8> s_localColumns = {
    "ID", "OperationTime", "Contents", "UserName", "ServerName", "ChannelName", "Action", "Notation"};
inline constexpr const char* s_actionColumn = "Action";
// A device-log export's columns, under its kind element "RemoteLog".
inline constexpr std::array<const char*, 9> s_remoteColumns = {
    "ID",           "OperationTime", "MajorType",         "MinorType",  "RemoteOperator",
    "LocalOperator", "RemoteHostAddress", "ChannelName", "Description"};

// The element of a column; null past the last.
template <std::size_t Count>
const char* ColumnElement(const std::array<const char*, Count>& columns, int column)
{
    return column >= 0 && column < int(Count) ? columns[std::size_t(column)] : nullptr;
}
} // namespace LogFileFormat
} // namespace qDizid
