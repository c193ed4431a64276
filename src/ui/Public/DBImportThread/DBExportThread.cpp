#include "DBExportThread.h"

#include "ui/Public/DBProcess/DBFiles.h"
#include "ui/Public/DBProcess/DBTool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

CDBExportThread::CDBExportThread(const QString& archive) : m_strArchive(archive) {}

bool CDBExportThread::Process()
{
    if (QFile::exists(m_strArchive) && !QFile::remove(m_strArchive))
    {
        Fail(tr("Failed to export the database, can not operate file. ") + m_strArchive);
        return false;
    }
    QTemporaryDir work(QDir::tempPath() + "/dizid-export-XXXXXX");
    if (!work.isValid())
    {
        Fail(tr("Failed to export the database, can not operate dir. ") + QDir::tempPath());
        return false;
    }
    const QString live = CDBFiles::LiveDB();
    if (!CDBFiles::Exists(live))
    {
        Fail(tr("Failed to export the database, database file does not exist. ") + live);
        return false;
    }
    const QString copy = work.filePath("ZozAzo.db");
    // The core may be writing the live database meanwhile: a plain file copy could catch
    // it half-way through a transaction.
    if (!CDBFiles::SnapshotDatabase(live, copy))
    {
        Fail(tr("Failed to export the database, database file are not operated. ") + copy);
        return false;
    }
    const int code = CDBTool::Run({"-compress", copy, m_strArchive});
    if (code == CDBTool::kSuccess)
        Reset();
    else
        Fail(tr("Failed to export the database, failed to compress database files. Error code: ") +
             QString::number(code));
    return GetResult();
}
