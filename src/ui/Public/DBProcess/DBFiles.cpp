#include "DBFiles.h"

#include "module/InfoMgr/DataProcess/ZozAzoParser.h"
#include "module/Public/StringResource.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::atomic<int> g_lockWaitMs{3000};

// SQLite's answer to a first read of the file: OK, BUSY/LOCKED or an error.
int ProbeDatabase(const std::string& path, int waitMs)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK)
    {
        sqlite3_busy_timeout(db, waitMs);
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return rc & 0xff;
}

bool WriteAll(int fd, const char* data, ssize_t size)
{
    while (size > 0)
    {
        ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool CopyBytes(int in, int out)
{
    char buffer[64 * 1024];
    for (;;)
    {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0 || !WriteAll(out, buffer, n))
            return false;
    }
}

} // namespace

QString CDBFiles::Folder()
{
    const std::string& folder = Dizid::g_struStrResource.strDBPath;
    if (!folder.empty())
        return QFile::decodeName(QByteArray::fromStdString(folder));
    return QCoreApplication::applicationDirPath() + "/";
}

QString CDBFiles::LiveDB()
{
    return Folder() + "ZozAzo.db";
}
QString CDBFiles::BenchmarkDB()
{
    return Folder() + "maintain/ZozAzo.db.benchmark";
}
QString CDBFiles::StagedDB()
{
    return Folder() + "maintain/ZozAzo.db";
}
QString CDBFiles::RepairDB()
{
    return Folder() + "ZozAzo.db.repair.bak";
}
QString CDBFiles::RepairScript()
{
    return Folder() + "ZozAzo.db.repair.sql";
}

std::string CDBFiles::Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

void CDBFiles::SetLockWait(int milliseconds)
{
    g_lockWaitMs = milliseconds;
}

CDBFiles::EVersionRead CDBFiles::ReadVersion(const QString& path, Dizid::CZozAzoVersion& version)
{
    version = Dizid::CZozAzoVersion();
    if (!Exists(path))
        return EVersionRead::Missing;
    const std::string native = Native(path);
    version = Dizid::CZozAzoParser::GetVersion(native);
    if (version.IsValid())
        return EVersionRead::Valid;
    int probe = ProbeDatabase(native, g_lockWaitMs);
    if (probe == SQLITE_BUSY || probe == SQLITE_LOCKED)
        return EVersionRead::Locked;
    // The lock may have gone while the probe waited: read once more.
    version = Dizid::CZozAzoParser::GetVersion(native);
    return version.IsValid() ? EVersionRead::Valid : EVersionRead::Unreadable;
}

Dizid::CZozAzoVersion CDBFiles::VersionOf(const QString& path)
{
    Dizid::CZozAzoVersion version;
    ReadVersion(path, version);
    return version;
}

bool CDBFiles::CopyPrivate(const QString& from, const QString& to)
{
    const std::string target = Native(to);
    std::string temporary = target + ".part-XXXXXX";
    int in = ::open(Native(from).c_str(), O_RDONLY | O_CLOEXEC);
    int out = in < 0 ? -1 : ::mkostemp(temporary.data(), O_CLOEXEC);
    bool done = out >= 0 && ::fchmod(out, 0600) == 0 && CopyBytes(in, out) && ::fsync(out) == 0;
    if (out >= 0)
        done = ::close(out) == 0 && done;
    if (in >= 0)
        ::close(in);
    if (done)
        done = ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!done && out >= 0)
        ::unlink(temporary.c_str());
    return done;
}

bool CDBFiles::SnapshotDatabase(const QString& from, const QString& to)
{
    const std::string target = Native(to);
    ::unlink(target.c_str());
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || ::close(fd) != 0)
        return false;
    sqlite3* source = nullptr;
    sqlite3* copy = nullptr;
    bool done = sqlite3_open_v2(Native(from).c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                sqlite3_open_v2(target.c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (done)
    {
        sqlite3_busy_timeout(source, g_lockWaitMs);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        done = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        done = sqlite3_backup_finish(backup) == SQLITE_OK && done;
    }
    sqlite3_close(copy);
    sqlite3_close(source);
    if (!done)
        ::unlink(target.c_str());
    return done;
}

QString CDBFiles::MoveAside(const QString& path, const QString& reason)
{
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss");
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        QString aside =
            path + "." + reason + "-" + stamp + (attempt ? QString("-%1").arg(attempt) : QString());
        if (Exists(aside))
            continue;
        return ::rename(Native(path).c_str(), Native(aside).c_str()) == 0 ? aside : QString();
    }
    return QString();
}

bool CDBFiles::Exists(const QString& path)
{
    struct stat st;
    return ::lstat(Native(path).c_str(), &st) == 0;
}

bool CDBFiles::Remove(const QString& path)
{
    return ::unlink(Native(path).c_str()) == 0;
}

bool CDBFiles::IsIntact(const QString& path)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(Native(path).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt* statement = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
         sqlite3_step(statement) == SQLITE_ROW &&
         QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return ok;
}
