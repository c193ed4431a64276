#include "ProgramRun.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>
#include <unistd.h>

#include "support/WaitFor.h"

namespace
{
// Hard links keep the program's own path inside the folder (a symbolic link would not).
bool Place(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).path());
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ||
           QFile::copy(from, to);
}
} // namespace

CProgramRun::CProgramRun(const QString& binFolder) : m_pDir(std::make_shared<DizidTest::CTempDir>())
{
    m_strFolder = QString::fromStdString(m_pDir->Path()) + "/bin";
    m_strAgent = QString::fromStdString(m_pDir->Path()) + "/agent";
    LayOut(binFolder);
}

CProgramRun::CProgramRun(const CProgramRun& sameFolder, const QString& agentName)
    : m_pDir(sameFolder.m_pDir), m_strFolder(sameFolder.m_strFolder),
      m_strAgent(QString::fromStdString(m_pDir->Path()) + '/' + agentName)
{
}

CProgramRun::~CProgramRun()
{
    m_socket.abort();
    if (m_process.state() != QProcess::NotRunning)
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    PassOnErrorOutput();
}

void CProgramRun::PassOnErrorOutput()
{
    QFile file(m_strErrorFile);
    if (m_strErrorFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    static const QRegularExpression s_report("^Dudizavu: (.+) waits on a device on the UI thread$");
    while (!file.atEnd())
    {
        const QByteArray line = file.readLine();
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        const QRegularExpressionMatch report = s_report.match(QString::fromUtf8(line).trimmed());
        if (report.hasMatch())
            ReportUiThreadCall(report.captured(1).toStdString() + " (in the program run)");
    }
}

bool CProgramRun::LayOut(const QString& binFolder)
{
    // The program, its tool and the shipped databases; never what an earlier run left (Log/, ZozAzo.db).
    const QStringList files = {"dizid", "RezEzuDiv", "RodurareZor.db", "maintain/ZozAzo.db.benchmark"};
    bool placed = true;
    for (const QString& name : files)
    {
        if (QFileInfo::exists(binFolder + '/' + name))
            placed = Place(binFolder + '/' + name, m_strFolder + '/' + name) && placed;
    }
    return placed;
}

bool CProgramRun::Start(const QStringList& extraEnvironment)
{
    QStringList environment = QProcess::systemEnvironment();
    environment << "DIZID_TEST_AGENT=" + m_strAgent << extraEnvironment;
    m_process.setEnvironment(environment);
    // Standard error goes to a file read when the run ends (its UI-thread reports fail the test).
    m_process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    m_strErrorFile = m_strAgent + "-stderr.log";
    m_process.setStandardErrorFile(m_strErrorFile, QIODevice::Append);
    m_process.setWorkingDirectory(m_strFolder);
    m_process.start(m_strFolder + "/dizid", {});
    return m_process.waitForStarted(10000);
}

bool CProgramRun::Connect()
{
    if (m_socket.state() == QLocalSocket::ConnectedState)
        return true;
    m_socket.abort();
    m_lateReplies = 0; // a new connection owes nothing
    m_socket.connectToServer(m_strAgent);
    return m_socket.waitForConnected(1000);
}

QString CProgramRun::Command(const QString& line)
{
    if (!Connect())
        return QString();
    m_socket.write(line.toUtf8() + '\n');
    m_socket.flush();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000)
    {
        while (m_socket.canReadLine())
        {
            const QString reply = QString::fromUtf8(m_socket.readLine()).trimmed();
            if (m_lateReplies == 0)
                return reply;
            --m_lateReplies;
        }
        if (!m_socket.waitForReadyRead(500) && m_socket.state() != QLocalSocket::ConnectedState)
            return QString();
    }
    ++m_lateReplies;
    return QString();
}

bool CProgramRun::WaitForWindow(const QString& className, int limitMs)
{
    return DizidTest::WaitFor(
        [&]
        {
            const QString windows = Command("windows");
            return windows.startsWith("ok") &&
                   (windows.contains(' ' + className + '|') || windows.contains("; " + className + '|'));
        },
        std::chrono::milliseconds(limitMs));
}

int CProgramRun::WaitForExit(int limitMs)
{
    if (!m_process.waitForFinished(limitMs))
        return -999;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -998;
}
