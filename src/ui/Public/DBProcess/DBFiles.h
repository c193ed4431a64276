// The database files beside the program and the safe ways this program touches them.
//
// Folder: the core's database folder (g_struStrResource.strDBPath, set by the start-up),
// else the executable's folder.  Every path reaches the file system through
// QFile::encodeName (UTF-8).
// Safety: a database file is never deleted because its version could not be read: it is
// renamed aside with a time stamp.  Copies that become databases are written owner-only
// (0600) into a temporary file beside the target and renamed over it, so a crash never
// leaves half a file under the target's name.
// Threads: static operations without shared state, except the lock wait (set once, before use).
#pragma once

#include <QString>
#include <string>

#include "module/InfoMgr/DataProcess/ZozAzoVersion.h"

class CDBFiles
{
public:
    enum class EVersionRead
    {
        Valid,      // a version other than 0.0.0.0
        Missing,    // no such file
        Locked,     // another connection holds a lock longer than the lock wait
        Unreadable, // not a database, or no version in it
    };

    static QString Folder();
    static QString LiveDB();       // "ZozAzo.db"
    static QString BenchmarkDB();  // "maintain/ZozAzo.db.benchmark", the reference copy
    static QString StagedDB();     // "maintain/ZozAzo.db", the work and staged copy
    static QString RepairDB();     // "ZozAzo.db.repair.bak"
    static QString RepairScript(); // "ZozAzo.db.repair.sql"

    static std::string Native(const QString& path);

    // Reads a file's version, waiting up to the lock wait while another connection holds it.
    static EVersionRead ReadVersion(const QString& path, Dizid::CZozAzoVersion& version);
    static Dizid::CZozAzoVersion VersionOf(const QString& path);
    // How long a version read waits for a lock to be released (default 3000 ms).
    static void SetLockWait(int milliseconds);

    // Copies from over to (replacing it), owner-only, through a temporary file beside to.
    static bool CopyPrivate(const QString& from, const QString& to);
    // A consistent copy of a database that may be in use (SQLite's on-line back-up), owner-only.
    static bool SnapshotDatabase(const QString& from, const QString& to);
    // Renames a file to "<path>.<reason>-<yyyyMMdd-hhmmss>" (a free name); the new path,
    // empty when it could not be renamed.
    static QString MoveAside(const QString& path, const QString& reason);
    static bool Exists(const QString& path);
    static bool Remove(const QString& path);
    // Whether SQLite's integrity check of the file answers "ok".
    static bool IsIntact(const QString& path);
};
