#include "ui/shell/title/ConfigTransfer.h"

#include "module/Public/ClientCodes.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include "ui/shell/title/TitleCoreCalls.h"
#include "ui/shell/title/TitleHooks.h"

#include "ui/Public/DBImportThread/DBExportThread.h"
#include "ui/Public/DBImportThread/DBImportThread.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

#include <memory>

namespace qDizid
{

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CWindowTitle", text);
}

QWidget* MainWindowOr(QWidget* fallback)
{
    QWidget* main = TitleCore::MainWindow();
    return main ? main : fallback;
}

const char* BusyTitle(CTitleHooks::TransferKind kind)
{
    switch (kind)
    {
    case CTitleHooks::ImportArchive:
        return QT_TRANSLATE_NOOP("CWindowTitle", "Being Imported Into The Database");
    case CTitleHooks::ImportDatabase:
        return QT_TRANSLATE_NOOP("CWindowTitle", "Being imported into the database.");
    default:
        return QT_TRANSLATE_NOOP("CWindowTitle", "Being Exported Database");
    }
}

// The database tool thread runs while the busy dialog waits modally; its end closes the dialog,
// and the result is read only after the thread has finished.
bool RunUnderBusyDialog(CTitleHooks::TransferKind kind, const QString& path, QString& message)
{
    std::unique_ptr<CBaseProcessThread> thread;
    if (kind == CTitleHooks::ImportArchive)
        thread = std::make_unique<CDBImportThread>(path);
    else if (kind == CTitleHooks::ImportDatabase)
        thread = std::make_unique<CDBImportThread>(QVector<QString>{path});
    else
        thread = std::make_unique<CDBExportThread>(path);
    ChaseDialog busy(nullptr, QStringLiteral(":/images/Loading.gif"), Tr(BusyTitle(kind)), false);
    busy.setWindowFlags(Qt::SplashScreen);
    QObject::connect(thread.get(), &CBaseProcessThread::SignalStopThread, &busy,
                     &ChaseDialog::OnImmediatelyStopChase);
    thread->start(QThread::InheritPriority);
    busy.exec();
    WaitThread(*thread);
    message = thread->GetError();
    return thread->GetResult();
}
} // namespace

bool CConfigTransfer::IsArchive(const QString& path)
{
    return path.endsWith(QLatin1String(".zip"), Qt::CaseSensitive);
}

QString CConfigTransfer::ExportArchiveName(const QString& chosen)
{
    return IsArchive(chosen) ? chosen : chosen + QLatin1String(".zip");
}

bool CConfigTransfer::IsLiveDatabase(const QString& path)
{
    const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    return path == dir + QLatin1String("ZozAzo.db") || path == dir + QLatin1String("RodurareZor.db");
}

QString CConfigTransfer::ChooseFile(bool save, const QString& title, const QString& filter) const
{
    if (CTitleHooks::ChooseFile)
        return CTitleHooks::ChooseFile(save, m_pAt, title, filter);
    return save ? QFileDialog::getSaveFileName(m_pAt, title, QStringLiteral("."), filter)
                : QFileDialog::getOpenFileName(m_pAt, title, QStringLiteral("."), filter);
}

bool CConfigTransfer::Transfer(int kind, const QString& path, QString& message)
{
    const auto transferKind = static_cast<CTitleHooks::TransferKind>(kind);
    if (CTitleHooks::RunTransfer)
        return CTitleHooks::RunTransfer(transferKind, path, message);
    return RunUnderBusyDialog(transferKind, path, message);
}

void CConfigTransfer::Report(bool ok, const QString& success, const QString& message) const
{
    if (ok)
        CTitleHooks::Notice(success, m_pAt, false);
    else
        CTitleHooks::Notice(message, nullptr, false);
}

// An import replaces users and their passwords at the next start and an export hands out every
// password hash and log: the right alone would let an administrator become the super user.
bool CConfigTransfer::MayTransfer()
{
    return TitleCore::VerifyPermission(Dizid::Right::ConfigFileTransfer) && TitleCore::IsSuperUser();
}

void CConfigTransfer::Import()
{
    if (!MayTransfer())
    {
        CTitleHooks::Notice(QCoreApplication::translate("QObject", "No import Configuration File privilege."),
                            MainWindowOr(m_pAt), false);
        return;
    }
    const QString path = ChooseFile(false, Tr("Please Select A Database File"),
                                    Tr("Database Files") + QLatin1String("(*.zip *.db)"));
    if (path.isEmpty())
        return;
    if (!IsArchive(path) && IsLiveDatabase(path))
    {
        CTitleHooks::Notice(Tr("Filed to Import the database, not allowed to import this file. ") + path,
                            m_pAt, true);
        return;
    }
    QString message;
    const bool ok =
        Transfer(IsArchive(path) ? CTitleHooks::ImportArchive : CTitleHooks::ImportDatabase, path, message);
    Report(ok, Tr("Import databases successful. Please restart the software."), message);
    TitleCore::AddOperationLog(Dizid::OpLog::ImportConfigFile, Tr("Import Client Config File"));
}

void CConfigTransfer::Export()
{
    if (!MayTransfer())
    {
        CTitleHooks::Notice(Tr("No Export Configuration File privilege."), MainWindowOr(m_pAt), false);
        return;
    }
    const QString chosen =
        ChooseFile(true, Tr("Export Database File"), Tr("Config Files") + QLatin1String("(*.zip)"));
    if (chosen.isEmpty())
        return;
    QString message;
    const bool ok = Transfer(CTitleHooks::ExportArchive, ExportArchiveName(chosen), message);
    Report(ok, Tr("Export databases successful."), message);
    TitleCore::AddOperationLog(Dizid::OpLog::ExportConfigFile, Tr("Export Client Config File"));
}

} // namespace qDizid
