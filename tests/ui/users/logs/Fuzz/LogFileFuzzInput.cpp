#include "LogFileFuzzInput.h"

#include "ui/users/logs/LogFileReader.h"
#include "ui/users/logs/search/OperatorLogSearchData.h"

#include <cstdio>
#include <cstdlib>

namespace DizidTest
{
namespace
{
constexpr int kLocalColumns = 8;
constexpr int kRemoteColumns = 9;
constexpr int kActionColumn = 6;

void Check(bool holds, const char* what)
{
    if (!holds)
    {
        std::fprintf(stderr, "log file fuzz: %s\n", what);
        std::abort();
    }
}
} // namespace

void RunLogFileFuzzInput(const std::uint8_t* data, std::size_t size)
{
    const tagLogFile file =
        ReadLogFile(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const bool rows = file.kind == ELogFileKind::Local || file.kind == ELogFileKind::Remote;
    Check(rows || file.rows.isEmpty(), "rows from a file that is no log");
    const int columns = file.kind == ELogFileKind::Remote ? kRemoteColumns : kLocalColumns;
    for (const tagLogFileRow& row : file.rows)
    {
        for (auto cell = row.cells.cbegin(); cell != row.cells.cend(); ++cell)
        {
            Check(cell.key() >= 0 && cell.key() < columns, "a cell outside the table");
            Check(file.kind == ELogFileKind::Remote || cell.key() != kActionColumn,
                  "text in the action column");
        }
        Check(!row.action || row.action->icon == QLatin1String(COperatorLogSearchData::s_szClipIcon) ||
                  row.action->icon == QLatin1String(COperatorLogSearchData::s_szSnapshotIcon),
              "an icon path from the file");
    }
}

std::vector<std::string> LogFileFuzzSeeds()
{
    const std::string clip = COperatorLogSearchData::s_szClipIcon;
    return {
        "<?xml version=\"1.0\"?><LogTypes><AlarmLog><Logs><Log><ID>1</ID><OperationTime>2024-06-01 10:00:00"
        "</OperationTime><Contents>&lt;b&gt;x</Contents><ServerName><![CDATA[<i>]]></ServerName>"
        "<ChannelName>c</ChannelName><Action ClipFileLsh=\"5\" CaptureLsh=\"x\" Pixmap=\"" +
            clip +
            "\"/><Notation>n</Notation></Log><Log><ID>2</ID><Action Pixmap=\"/etc/passwd\"/><Notation/></Log>"
            "</Logs></AlarmLog><OperationLog/><SystemLog/></LogTypes>",
        "<LogTypes><RemoteLog><Logs><Log><ID>1</ID><MajorType>Operation</MajorType><MinorType>Reboot"
        "</MinorType><RemoteHostAddress>10.0.0.5</RemoteHostAddress><Description>a &amp; b</Description>"
        "</Log></Logs></RemoteLog></LogTypes>",
        "<LogTypes><OperationLog><Log><UserName>u</UserName></Log><Log><Notation>n</Notation></Log>"
        "</OperationLog></LogTypes>",
        "<Log><ID>1</ID><Notation/></Log>",
    };
}
} // namespace DizidTest
