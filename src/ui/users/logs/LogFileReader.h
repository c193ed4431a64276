// What a log file of the viewer holds, read without widgets (any thread): whether it is a log
// back-up of the search page (local) or a device-log export (first kind element "RemoteLog"),
// and its rows as cell texts by column with the attributes of a local row's action cell.
//
// A row ends with its last element (read with its text), so a row without one runs on into the
// next "Log", whose values overwrite its cells.  Only the two icons the search page writes are
// kept as an action's icon: a path from outside never reaches the image loader.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <limits>
#include <optional>

enum class ELogFileKind
{
    NotALog,  // no "LogTypes" root at all
    Mismatch, // another root element first: the viewer says so
    Local,
    Remote,
};

struct tagLogFileAction
{
    QString icon;
    unsigned clip = 0;     // INVALID_LSH when absent, 0 when not a number
    unsigned snapshot = 0; // likewise
};

struct tagLogFileRow
{
    QMap<int, QString> cells; // by column
    std::optional<tagLogFileAction> action;
};

struct tagLogFile
{
    ELogFileKind kind = ELogFileKind::NotALog;
    bool kindNamed = false; // a kind element said so (a bare "LogTypes" reads as local)
    bool alarmRows = false; // a "Log" came before the end of "AlarmLog"
    QList<tagLogFileRow> rows;
    bool cut = false; // more rows than the reader keeps followed
};

// At most maxRows rows are kept; the rest are read through (so that the kind holds) and dropped.
tagLogFile ReadLogFile(const QByteArray& bytes, int maxRows = std::numeric_limits<int>::max());
