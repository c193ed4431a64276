#include "ZozAzoProcess.h"

#include "DBFiles.h"
#include "DBTool.h"
#include "ImportedConfig.h"
#include "module/Log/logmodule/LogModule.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Dizid::CZozAzoVersion;
using EVersionRead = CDBFiles::EVersionRead;

namespace
{

QMutex g_programMutex;
QString g_repairProgram = "/usr/bin/sqlite3";

QString RepairProgram()
{
    QMutexLocker lock(&g_programMutex);
    return g_repairProgram;
}

// The repair program takes paths as arguments; a path that could be read as more than a
// path (control characters, quotes) is never handed over.
bool IsPlainPath(const QString& path)
{
    for (QChar c : path)
    {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == '\'' || c == '"' || c == '`')
            return false;
    }
    return true;
}

// Makes an empty owner-only file, so what a program then writes into it stays private.
bool CreatePrivateFile(const QString& path)
{
    CDBFiles::Remove(path);
    int fd = ::open(CDBFiles::Native(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    return fd >= 0 && ::close(fd) == 0;
}

// Runs the repair program; its exit code, or -1 when it did not start or finish in time.
int RunSqlite(const QStringList& arguments, const QString& input, const QString& output)
{
    QProcess sqlite;
    sqlite.setProgram(RepairProgram());
    sqlite.setArguments(arguments);
    if (!input.isEmpty())
        sqlite.setStandardInputFile(input);
    if (!output.isEmpty())
        sqlite.setStandardOutputFile(output, QIODevice::Truncate);
    const int code = CDBTool::RunProgram(sqlite);
    return code >= 0 ? code : -1;
}

// The work copy is built under a name of its own: the staged name means "ready for the next
// start", which a copy of the reference that a killed tool run left behind must never look like.
QString WorkCopy()
{
    return CDBFiles::StagedDB() + ".work";
}

// The private copy of a file being imported, the one checked and handed to the tool.
QString ImportCopy()
{
    return CDBFiles::StagedDB() + ".import";
}

bool PrivateImportCopy(const QString& path)
{
    QDir().mkpath(QFileInfo(CDBFiles::StagedDB()).absolutePath());
    if (CDBFiles::CopyPrivate(path, ImportCopy()))
        return true;
    CDBFiles::Remove(ImportCopy());
    return false;
}

bool FreshWorkCopy()
{
    CDBFiles::Remove(CDBFiles::StagedDB());
    CDBFiles::Remove(WorkCopy());
    QDir().mkpath(QFileInfo(CDBFiles::StagedDB()).absolutePath());
    return CDBFiles::CopyPrivate(CDBFiles::BenchmarkDB(), WorkCopy());
}

// The finished work copy takes the staged name in one step.
bool StageWorkCopy()
{
    if (::rename(CDBFiles::Native(WorkCopy()).c_str(), CDBFiles::Native(CDBFiles::StagedDB()).c_str()) == 0)
        return true;
    CDBFiles::Remove(WorkCopy());
    return false;
}

// The live database after a successful upgrade: the upgraded work copy is renamed over it;
// the old one is kept as a back-up until that rename succeeded.
bool PutUpgradeInPlace()
{
    const QString live = CDBFiles::LiveDB();
    const QString backup = live + ".bak";
    if (!CDBFiles::CopyPrivate(live, backup))
        return false;
    if (::rename(CDBFiles::Native(CDBFiles::StagedDB()).c_str(), CDBFiles::Native(live).c_str()) != 0)
        return false;
    CDBFiles::Remove(backup);
    return true;
}

// The imported work copy keeps this installation's users and is then staged; a copy that
// cannot be made safe is not kept.
bool SecureAndStage(QString& error)
{
    const QString live = CDBFiles::LiveDB();
    const QString keepFrom = CDBFiles::Exists(live) ? live : CDBFiles::BenchmarkDB();
    if (!CImportedConfig::Secure(WorkCopy(), keepFrom, CImportedConfig::OwnFolders(), error))
    {
        CDBFiles::Remove(WorkCopy());
        return false;
    }
    if (StageWorkCopy())
        return true;
    error = ZozAzoProcess::tr("Failed to import database, unable to copy database.");
    return false;
}

} // namespace

ZozAzoProcess::ELiveDB ZozAzoProcess::IsDBExisted(QString& notice)
{
    const QString live = CDBFiles::LiveDB();
    CZozAzoVersion version;
    switch (CDBFiles::ReadVersion(live, version))
    {
    case EVersionRead::Valid:
        return ELiveDB::Usable;
    case EVersionRead::Missing:
        return ELiveDB::Missing;
    case EVersionRead::Locked:
        notice = tr("The database is in use by another program, close it and start again: ") + live;
        return ELiveDB::Locked;
    case EVersionRead::Unreadable:
        break;
    }
    const QString aside = CDBFiles::MoveAside(live, "unreadable");
    if (aside.isEmpty())
    {
        notice = tr("The database cannot be read and cannot be moved aside: ") + live;
        return ELiveDB::Blocked;
    }
    DIZID_LOG_ERR("[qa][ZozAzoProcess::IsDBExisted]Unreadable database kept as [%s]",
                  CDBFiles::Native(aside).c_str());
    notice = tr("The database could not be read; it was kept as %1 and a new database was made.").arg(aside);
    return ELiveDB::Missing;
}

bool ZozAzoProcess::IsDBWriteable()
{
    // A file without any write bit counts as read-only also for a user whom access()
    // would let write anyway (the super user).
    const std::string live = CDBFiles::Native(CDBFiles::LiveDB());
    struct stat st;
    return ::access(live.c_str(), W_OK) == 0 && ::stat(live.c_str(), &st) == 0 && (st.st_mode & 0222) != 0;
}

bool ZozAzoProcess::CopyBenchmarkDB(QString& error)
{
    if (!CDBFiles::VersionOf(CDBFiles::BenchmarkDB()).IsValid())
    {
        error = tr("Failed to copy benchmark database, benchmark database is not existed.");
        return false;
    }
    if (!CDBFiles::CopyPrivate(CDBFiles::BenchmarkDB(), CDBFiles::LiveDB()))
    {
        error = tr("Failed to copy benchmark database, unable to copy database.");
        return false;
    }
    return true;
}

bool ZozAzoProcess::IsNeedToReplace(QString& notice)
{
    const QString staged = CDBFiles::StagedDB();
    CZozAzoVersion stagedVersion;
    if (CDBFiles::ReadVersion(staged, stagedVersion) == EVersionRead::Unreadable)
    {
        const QString aside = CDBFiles::MoveAside(staged, "unreadable");
        if (!aside.isEmpty())
            notice = tr("The waiting database copy could not be read; it was kept as %1.").arg(aside);
        return false;
    }
    const CZozAzoVersion reference = CDBFiles::VersionOf(CDBFiles::BenchmarkDB());
    return stagedVersion.IsValid() && stagedVersion == reference;
}

bool ZozAzoProcess::Replace(QString& error)
{
    if (!CDBFiles::CopyPrivate(CDBFiles::StagedDB(), CDBFiles::LiveDB()))
    {
        error = tr("Failed to replace database, unable to copy database.");
        return false;
    }
    CDBFiles::Remove(CDBFiles::StagedDB());
    return true;
}

bool ZozAzoProcess::IsDBExpired()
{
    const CZozAzoVersion reference = CDBFiles::VersionOf(CDBFiles::BenchmarkDB());
    const CZozAzoVersion live = CDBFiles::VersionOf(CDBFiles::LiveDB());
    return reference.IsValid() && live.IsValid() && live < reference;
}

bool ZozAzoProcess::TakeRepairedDB(QString& notice, QString& error)
{
    const QString repaired = CDBFiles::RepairDB();
    if (!CDBFiles::Exists(repaired))
        return true;
    if (!CDBFiles::IsIntact(repaired) || !CDBFiles::VersionOf(repaired).IsValid())
    {
        const QString aside = CDBFiles::MoveAside(repaired, "unusable");
        notice = tr("The repaired database is not usable; it was kept as %1.").arg(aside);
        return true;
    }
    const QString live = CDBFiles::LiveDB();
    const bool hadLive = CDBFiles::Exists(live);
    const QString aside = hadLive ? CDBFiles::MoveAside(live, "malformed") : QString();
    if ((hadLive && aside.isEmpty()) ||
        ::rename(CDBFiles::Native(repaired).c_str(), CDBFiles::Native(live).c_str()) != 0)
    {
        error = tr("Failed to replace database, unable to copy database.");
        return false;
    }
    ::chmod(CDBFiles::Native(live).c_str(), 0600);
    notice = hadLive ? tr("The repaired database is now in use; the damaged one was kept as %1.").arg(aside)
                     : tr("The repaired database is now in use.");
    return true;
}

void ZozAzoProcess::SetRepairProgram(const QString& program)
{
    QMutexLocker lock(&g_programMutex);
    g_repairProgram = program;
}

bool ZozAzoProcess::RepairDBDiskImage(QString& error)
{
    const QString live = CDBFiles::LiveDB();
    const QString repaired = CDBFiles::RepairDB();
    const QString script = CDBFiles::RepairScript();
    if (!QFileInfo(RepairProgram()).isExecutable())
    {
        error = tr("Requires the application to repair a database.");
        return false;
    }
    if (!IsPlainPath(live) || !IsPlainPath(repaired) || !IsPlainPath(script))
    {
        error = tr("The database path cannot be handed to the repair program: ") + live;
        return false;
    }
    CDBFiles::Remove(repaired);
    int dumped = CreatePrivateFile(script) ? RunSqlite({live, ".dump"}, QString(), script) : -1;
    int loaded =
        dumped == 0 && CreatePrivateFile(repaired) ? RunSqlite({"-bail", repaired}, script, QString()) : -1;
    CDBFiles::Remove(script);
    if (loaded != 0 || !CDBFiles::IsIntact(repaired) || !CDBFiles::VersionOf(repaired).IsValid())
    {
        DIZID_LOG_ERR("[qa][ZozAzoProcess::RepairDBDiskImage]dump %d, reload %d", dumped, loaded);
        CDBFiles::Remove(repaired);
        error = tr("Failed to repair the database, the damaged data cannot be read.");
        return false;
    }
    return true;
}

bool ZozAzoProcess::UpdateDB(QString& error)
{
    // Nothing is copied for a database that needs no upgrade, and the refusal says why.
    if (!(CDBFiles::VersionOf(CDBFiles::LiveDB()) < CDBFiles::VersionOf(CDBFiles::BenchmarkDB())))
    {
        error = tr("Failed to upgrade database, the database version is not lower than the benchmark "
                   "database.");
        return false;
    }
    if (!FreshWorkCopy())
    {
        error = tr("Failed to upgrade database, unable to copy database.");
        return false;
    }
    int code = CDBTool::Run({"-update", "-level=1", CDBFiles::LiveDB(), WorkCopy()});
    if (code != CDBTool::kSuccess)
    {
        error = tr("Failed to upgrade database, error code:") + QString(" %1").arg(code);
        CDBFiles::Remove(WorkCopy());
        return false;
    }
    if (!StageWorkCopy() || !PutUpgradeInPlace())
    {
        // The upgraded copy stays staged: its version is the reference's, so the next
        // start puts it in place.
        error = tr("Failed to upgrade database, unable to copy database.");
        return false;
    }
    return true;
}

bool ZozAzoProcess::CheckImport(QString& error, const QString& path)
{
    const CZozAzoVersion reference = CDBFiles::VersionOf(CDBFiles::BenchmarkDB());
    const CZozAzoVersion version = CDBFiles::VersionOf(path);
    if (!version.IsValid())
    {
        error = tr("Failed to import database, the database version is NOT valid. The database pathe: ") +
                path + ".";
        return false;
    }
    if (version > reference)
    {
        error = tr("Failed to import database, the database version is higher than the benchmark database.");
        return false;
    }
    return CImportedConfig::Check(path, CDBFiles::BenchmarkDB(), error);
}

bool ZozAzoProcess::Import(QString& error, const QString& path)
{
    // The file is looked at first only so that nothing is copied of one plainly refused; the check
    // that counts is the one of a private copy, and that copy is what the tool reads, so that a
    // file changed after its check is not what is imported.
    if (!CheckImport(error, path))
        return false;
    if (!PrivateImportCopy(path))
    {
        error = tr("Failed to import database, unable to copy database.");
        return false;
    }
    bool imported = CheckImport(error, ImportCopy());
    if (!imported)
        error.replace(ImportCopy(), path); // the user knows the file by its own name
    // Whatever its version, the file is never adopted as it is (it could carry triggers of its
    // own): the staged copy is the reference copy with the file's rows of known tables.
    else if (!FreshWorkCopy())
    {
        error = tr("Failed to import database, unable to copy database.");
        imported = false;
    }
    else
    {
        imported = RunImportTool({"-update", "-level=1", ImportCopy(), WorkCopy()}, error);
    }
    CDBFiles::Remove(ImportCopy());
    return imported;
}

bool ZozAzoProcess::ImportMDB(QString& error, const QString& path)
{
    // The tool reads a private copy: the file it names may change while the import runs.
    bool imported = PrivateImportCopy(path) && FreshWorkCopy();
    if (!imported)
        error = tr("Failed to import database, unable to copy database.");
    else
        imported = RunImportTool({"-from4k", ImportCopy(), WorkCopy()}, error);
    CDBFiles::Remove(ImportCopy());
    return imported;
}

bool ZozAzoProcess::RunImportTool(const QStringList& arguments, QString& error)
{
    const int code = CDBTool::Run(arguments);
    if (code == CDBTool::kSuccess)
        return SecureAndStage(error);
    error = tr("Failed to import database, error code:") + QString(" %1").arg(code);
    CDBFiles::Remove(WorkCopy());
    return false;
}

bool ZozAzoProcess::IsDB(const QString& path)
{
    return CDBFiles::VersionOf(path).IsValid();
}
