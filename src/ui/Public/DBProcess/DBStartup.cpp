#include "DBStartup.h"

#include "DBFiles.h"
#include "ResourceProcess.h"
#include "ZozAzoProcess.h"
#include "module/InfoMgr/DataProcess/DBApp.h"
#include "module/InitModule/InitModule.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Error.h"
#include "module/Public/StringResource.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/Public/DBImportThread/UpdateNeySysThread.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QFile>

namespace
{

constexpr int kSqliteCorrupt = 11;

// Appends a line to the message for the user.
void AddLine(QString& message, const QString& line)
{
    if (line.isEmpty())
        return;
    if (!message.isEmpty())
        message += "\n";
    message += line;
}

} // namespace

CDBStartup::CDBStartup(const QString& folder)
    : m_strFolder(folder.isEmpty() ? QCoreApplication::applicationDirPath() + "/" : folder),
      m_runBusy(
          [](CBaseProcessThread& thread)
          {
              thread.start(QThread::InheritPriority);
              WaitThread(thread);
          }),
      m_initCore([](int logLevel) { Dizid::InitModule(logLevel); })
{
}

int CDBStartup::ParseLogLevel(const QString& value)
{
    bool ok = false;
    const int level = value.trimmed().toInt(&ok, 10);
    return ok ? level : 0;
}

bool CDBStartup::LoadDataBase(int logLevel, QString& message)
{
    Dizid::g_struStrResource.strDBPath = QFile::encodeName(m_strFolder).toStdString();
    try
    {
        if (!PrepareDatabase(message))
            return false;
        StartCore(logLevel);
        return true;
    }
    catch (const Dizid::CError& error)
    {
        return AnswerDatabaseFailure(error, message);
    }
}

bool CDBStartup::PrepareDatabase(QString& message)
{
    QString notice;
    QString error;
    bool taken = ZozAzoProcess::TakeRepairedDB(notice, error);
    AddLine(message, notice);
    if (!taken)
    {
        AddLine(message, error);
        return false;
    }
    if (!PrepareLiveDB(message))
        return false;
    if (ZozAzoProcess::IsDBExpired() && !Upgrade(message))
        return false;
    if (TransportResource::ResourceProcess::IsNeedToReplace() &&
        !TransportResource::ResourceProcess::Replace(error))
    {
        AddLine(message, error);
        return false;
    }
    return true;
}

// The live database: made from a staged or the reference copy when missing, refused when
// read-only or held by another program, replaced by a staged copy of the current version.
bool CDBStartup::PrepareLiveDB(QString& message)
{
    QString notice;
    QString error;
    const ZozAzoProcess::ELiveDB live = ZozAzoProcess::IsDBExisted(notice);
    AddLine(message, notice);
    if (live == ZozAzoProcess::ELiveDB::Locked || live == ZozAzoProcess::ELiveDB::Blocked)
        return false;
    if (live == ZozAzoProcess::ELiveDB::Missing)
    {
        // Only a staged copy that is a database may become the live one.
        const bool stagedUsable = CDBFiles::VersionOf(CDBFiles::StagedDB()).IsValid();
        bool made = (stagedUsable && ZozAzoProcess::Replace(error)) || ZozAzoProcess::CopyBenchmarkDB(error);
        if (!made)
            AddLine(message, error);
        return made;
    }
    if (!ZozAzoProcess::IsDBWriteable())
    {
        AddLine(message, tr("Database is not existed or read only.") + CDBFiles::LiveDB());
        return false;
    }
    notice.clear();
    const bool staged = ZozAzoProcess::IsNeedToReplace(notice);
    AddLine(message, notice);
    if (staged && !ZozAzoProcess::Replace(error))
    {
        AddLine(message, error);
        return false;
    }
    return true;
}

bool CDBStartup::Upgrade(QString& message)
{
    CUpdateNeySysThread thread;
    m_runBusy(thread);
    WaitThread(thread);
    if (thread.GetResult())
        return true;
    DIZID_LOG_ERR("[qa][CDizidApplication::LoadDataBase]Update db error, [%s]",
                  QFile::encodeName(thread.GetError()).constData());
    AddLine(message, thread.GetError());
    return false;
}

void CDBStartup::StartCore(int logLevel)
{
    Dizid::CDBApp app;
    if (!app.CompleteSchema(CDBFiles::Native(CDBFiles::LiveDB())))
        DIZID_LOG_ERR("[qa][CDBStartup::StartCore]Later tables not added: %s", app.GetErrorMsg().c_str());
    if (!app.ChangeDefaultSysPath(CDBFiles::Native(CDBFiles::LiveDB()), Dizid::CDBApp::GetDefaultMediaBase()))
        DIZID_LOG_ERR("[qa][CDBStartup::StartCore]Default folders not set: %s", app.GetErrorMsg().c_str());
    m_initCore(logLevel);
    NameAdditionalLibraries();
}

void CDBStartup::NameAdditionalLibraries()
{
    // The SDK is told where its helper libraries lie; it answers for itself, so the results
    // are not checked.
    static const struct
    {
        int type;
        const char* name;
    } libraries[] = {{2, "libZavozEzod.dylib"}, {3, "libVevezIdaz.dylib"}, {0, "libVudove.dylib"}};
    for (const auto& library : libraries)
    {
        const QByteArray path =
            qDizid::ConvertFromUnicodeByteArray(qDizid::GetTargetPath() + "../Plugins/" + library.name, true);
        DEZ_LoadAdditionalLib(library.type, path.constData());
    }
}

bool CDBStartup::AnswerDatabaseFailure(const Dizid::CError& error, QString& message)
{
    const int level1 = error.GetErrorLevel1();
    const int level2 = error.GetErrorLevel2();
    if (level1 == Dizid::CError::DatabaseFailed && level2 == kSqliteCorrupt)
    {
        AddLine(message, tr("Database disk image is malformed, try to repair."));
        QString repairError;
        if (ZozAzoProcess::RepairDBDiskImage(repairError))
        {
            AddLine(message, tr("Take effect after reboot."));
            return false;
        }
        AddLine(message, repairError);
        DIZID_LOG_ERR("[qa][main]CError[%s]", QFile::encodeName(repairError).constData());
        return false;
    }
    if (level1 == Dizid::CError::DatabaseFailed || level1 == Dizid::CError::DataInconsistent)
    {
        AddLine(message, tr("Database exception occurs, please reinstall the database. code:") +
                             QString(" %1").arg(level2));
        DIZID_LOG_ERR("[qa][main]CError[%s]", error.GetErrorMsg().c_str());
        return false;
    }
    throw error;
}
