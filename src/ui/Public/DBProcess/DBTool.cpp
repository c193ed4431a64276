#include "DBTool.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Singleton.h"
#include "ui/widgets/base/ClientConfigMgr.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>

namespace
{

struct tagToolSetting
{
    QString folder;
    QString name;
    bool named = false; // else the client setting "DBToolName"
    int timeLimitMs = 30000;
};

QMutex g_mutex;
tagToolSetting g_setting;

tagToolSetting Setting()
{
    QMutexLocker lock(&g_mutex);
    tagToolSetting setting = g_setting;
    if (setting.folder.isEmpty())
        setting.folder = QCoreApplication::applicationDirPath();
    if (!setting.named)
        setting.name = Dizid::CSingleton<ClientConfigMgr>::Instance()->GetDBToolName();
    return setting;
}

} // namespace

void CDBTool::Configure(const QString& folder, const QString& name)
{
    QMutexLocker lock(&g_mutex);
    g_setting.folder = folder;
    g_setting.name = name;
    g_setting.named = !name.isEmpty();
}

void CDBTool::SetTimeLimit(int milliseconds)
{
    QMutexLocker lock(&g_mutex);
    g_setting.timeLimitMs = milliseconds;
}

int CDBTool::TimeLimit()
{
    return Setting().timeLimitMs;
}

bool CDBTool::IsAcceptableName(const QString& name)
{
    static const QRegularExpression bare("^[A-Za-z0-9._-]+$");
    return name != "." && name != ".." && bare.match(name).hasMatch();
}

QString CDBTool::ToolPath()
{
    const tagToolSetting setting = Setting();
    if (!IsAcceptableName(setting.name))
        return QString();
    QFileInfo tool(setting.folder + "/" + setting.name);
    const auto writableByOthers = QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!tool.isFile() || tool.isSymLink() || !tool.isExecutable() || (tool.permissions() & writableByOthers))
        return QString();
    return tool.absoluteFilePath();
}

int CDBTool::Run(const QStringList& arguments)
{
    const QString path = ToolPath();
    if (path.isEmpty())
    {
        DIZID_LOG_ERR("[qa][CDBTool::Run]The database tool is not acceptable: [%s]",
                      QFile::encodeName(Setting().name).constData());
        return NotStarted;
    }
    QProcess tool;
    tool.setProgram(path);
    tool.setArguments(arguments);
    const int code = RunProgram(tool);
    const QByteArray said = tool.readAllStandardError().trimmed();
    if (!said.isEmpty())
        DIZID_LOG_INF("[qa][CDBTool::Run]%s", said.constData());
    return code;
}

int CDBTool::RunProgram(QProcess& process)
{
    const int limit = TimeLimit();
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(limit))
        return NotStarted;
    process.closeWriteChannel();
    if (!process.waitForFinished(limit))
    {
        process.kill();
        process.waitForFinished(-1);
        DIZID_LOG_ERR("[qa][CDBTool::RunProgram]%s did not finish in %d ms",
                      QFile::encodeName(process.program()).constData(), limit);
        return TimedOut;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : Crashed;
}
