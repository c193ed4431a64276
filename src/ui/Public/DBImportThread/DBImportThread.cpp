#include "DBImportThread.h"

#include "module/Log/logmodule/LogModule.h"
#include "ui/Public/DBProcess/DBFiles.h"
#include "ui/Public/DBProcess/DBTool.h"
#include "ui/Public/DBProcess/ResourceProcess.h"
#include "ui/Public/DBProcess/ZozAzoProcess.h"

#include <QDir>
#include <QTemporaryDir>

using TransportResource::ResourceProcess;

namespace
{

QString ExtensionOf(const QString& path)
{
    return path.split('.').last();
}

} // namespace

CDBImportThread::CDBImportThread(const QVector<QString>& files) : m_vecFiles(files) {}

CDBImportThread::CDBImportThread(const QString& archive) : m_strArchive(archive) {}

bool CDBImportThread::Process()
{
    if (!m_strArchive.isEmpty())
        return ImportArchive();
    QString error;
    if (m_vecFiles.isEmpty())
        Fail(tr("No imported database. "));
    else if (ImportDatabaseFromFiles(error, m_vecFiles))
        Reset();
    else
        Fail(error);
    return GetResult();
}

bool CDBImportThread::ImportArchive() const
{
    if (!m_strArchive.endsWith(".zip"))
    {
        Fail(tr("Invalid parameters: ") + m_strArchive);
        return false;
    }
    // A private folder of our own; the tool makes "files" inside it and refuses to write
    // anywhere else.  The folder goes with everything in it when this returns.
    QTemporaryDir work(QDir::tempPath() + "/dizid-import-XXXXXX");
    const QString folder = work.path() + "/files";
    const int code =
        work.isValid() ? CDBTool::Run({"-decompress", m_strArchive, folder}) : CDBTool::NotStarted;
    if (code != CDBTool::kSuccess)
    {
        Fail(tr("Failed to import the database, failed to decompress database files. Error Code: ") +
             QString::number(code));
        return false;
    }
    QVector<QString> files;
    const QDir unpacked(folder);
    for (const QString& name :
         unpacked.entryList({"*.db", "*.mdb"}, QDir::Files | QDir::NoSymLinks, QDir::Name))
        files.append(unpacked.filePath(name));
    QString error;
    if (ImportDatabaseFromFiles(error, files))
        Reset();
    else
        Fail(error);
    return GetResult();
}

bool CDBImportThread::ImportDatabaseFromFiles(QString& error, const QVector<QString>& files) const
{
    error.clear();
    if (files.isEmpty())
    {
        error = tr("No files can be imported.");
        return false;
    }
    bool success = true;
    bool database = false;
    bool resource = false;
    QStringList skipped;
    // Imports one file unless one of its kind came before; failures are collected.
    auto importOnce = [&](bool& done, const QString& file, auto import)
    {
        if (!done)
        {
            QString message;
            if (!import(message, file))
            {
                skipped << file;
                success = false;
                error += message;
            }
        }
        else
        {
            skipped << file;
        }
        done = true;
    };
    for (const QString& file : files)
    {
        if (ExtensionOf(file) == "mdb")
            importOnce(database, file, ZozAzoProcess::ImportMDB);
        else if (ZozAzoProcess::IsDB(file))
            importOnce(database, file, ZozAzoProcess::Import);
        else if (ResourceProcess::IsDB(file))
            importOnce(resource, file, ResourceProcess::Import);
        else
        {
            skipped << file;
            error += tr("Unrecognized database: ") + file + ". ";
            success = false;
        }
    }
    if (success && !database && !resource)
    {
        error = tr("No files can be imported.");
        success = false;
    }
    if (!skipped.isEmpty())
        DIZID_LOG_INF("[qa][CDBImportThread::Process]Threse files are not imported: %s",
                      QFile::encodeName(skipped.join(";") + ";").constData());
    return success;
}
