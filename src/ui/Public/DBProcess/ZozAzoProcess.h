// The operations on the main database file at start-up and for imports: is a usable live
// database there, put the reference or the staged copy in place, upgrade, repair, stage an
// imported database for the next start.
//
// Operations that take an error text write one translated message into it on failure and
// leave it untouched on success; a notice is a message for the user on the way (a file was
// moved aside) while the operation goes on.  No operation deletes a database whose version
// could not be read; the reference copy is only ever read.
// Threads: static operations without state; the start-up calls them on the UI thread, the
// upgrade and import threads on theirs (never two at once).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ZozAzoProcess
{
    Q_DECLARE_TR_FUNCTIONS(ZozAzoProcess)

public:
    enum class ELiveDB
    {
        Usable,
        Missing, // none, or an unreadable one was moved aside (notice says where)
        Locked,  // another program holds it; left alone (notice says so)
        Blocked, // unreadable and could not be moved aside (notice says so)
    };

    static ELiveDB IsDBExisted(QString& notice);
    static bool IsDBWriteable();
    static bool CopyBenchmarkDB(QString& error);
    // A staged copy of the reference copy's version waits; an unreadable staged copy is moved aside.
    static bool IsNeedToReplace(QString& notice);
    static bool Replace(QString& error);
    static bool IsDBExpired();

    // Puts a database repaired at an earlier start in place of the live one (the damaged one
    // is kept aside).  False only when it cannot be put in place (error says why).
    static bool TakeRepairedDB(QString& notice, QString& error);
    // Dumps the live database and reloads the dump into the repair file with the sqlite3
    // program; the repaired file is checked and waits for the next start.
    static bool RepairDBDiskImage(QString& error);
    // The sqlite3 program the repair runs (default /usr/bin/sqlite3).
    static void SetRepairProgram(const QString& program);

    static bool UpdateDB(QString& error);
    // Stages an imported database for the next start: a private copy of the file checked
    // (CImportedConfig::Check), its rows moved by the database tool into a fresh copy of the
    // reference, and the staged copy keeps this installation's users (CImportedConfig::Secure).
    // The tool reads only the private copy, never the file.
    static bool Import(QString& error, const QString& path);
    static bool ImportMDB(QString& error, const QString& path);
    static bool IsDB(const QString& path);

private:
    // The version and CImportedConfig::Check of a file to import.
    static bool CheckImport(QString& error, const QString& path);
    // The tool run into the work copy, then the work copy made safe and staged.
    static bool RunImportTool(const QStringList& arguments, QString& error);
};
