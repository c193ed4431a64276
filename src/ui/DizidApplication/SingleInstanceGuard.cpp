#include "ui/DizidApplication/SingleInstanceGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
QString MakeKey(const QString& id, const QString& programFolder)
{
    const QByteArray seed = id.toUtf8() + '\n' + QDir(programFolder).canonicalPath().toUtf8() + '\n' +
                            QByteArray::number(static_cast<qulonglong>(::getuid()));
    return QStringLiteral("dizid-") +
           QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex().left(16));
}

// A folder (not a link) of this user that nobody else may enter or write to.
bool IsPrivateFolder(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

// Where the lock and the socket go: the user's runtime folder, or a private folder of ours in the
// temporary folder.  In the shared temporary folder itself another local user could take their
// predictable names first and keep the client from starting.  Empty when neither can be had.
QString PrivateRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return QFile::decodeName(runtime);
    const QByteArray own =
        QFile::encodeName(QDir::temp().filePath(QStringLiteral("dizid-%1").arg(::getuid())));
    ::mkdir(own.constData(), 0700);
    return IsPrivateFolder(own) ? QFile::decodeName(own) : QString();
}
} // namespace

CSingleInstanceGuard::CSingleInstanceGuard(const QString& id, const QString& programFolder, QObject* parent)
    : QObject(parent), m_strKey(MakeKey(id, programFolder)), m_strFolder(PrivateRuntimeFolder())
{
    // Without a private folder the client starts unguarded rather than not at all.
    if (m_strFolder.isEmpty())
        return;
    m_pLock = std::make_unique<QLockFile>(QDir(m_strFolder).filePath(m_strKey + ".lock"));
    // tryLock removes a lock whose owner process is gone.
    m_bOtherRunning = !m_pLock->tryLock(0);
    if (!m_bOtherRunning)
    {
        Listen();
    }
}

QString CSingleInstanceGuard::ServerPath() const
{
    return QDir(m_strFolder).filePath(m_strKey);
}

CSingleInstanceGuard::~CSingleInstanceGuard() = default;

void CSingleInstanceGuard::Listen()
{
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(ServerPath()); // we hold the lock, so a socket left here is stale
    if (m_pServer->listen(ServerPath()))
    {
        connect(m_pServer, &QLocalServer::newConnection, this, &CSingleInstanceGuard::OnNewConnection);
    }
}

void CSingleInstanceGuard::OnNewConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection())
    {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket]
                {
                    while (socket->canReadLine())
                    {
                        emit SignalMessageReceived(QString::fromUtf8(socket->readLine()).trimmed());
                    }
                });
    }
}

bool CSingleInstanceGuard::SendMessage(const QString& message, int timeoutMs) const
{
    if (!m_bOtherRunning)
    {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(ServerPath());
    if (!socket.waitForConnected(timeoutMs))
    {
        return false;
    }
    socket.write(message.toUtf8() + '\n');
    return socket.waitForBytesWritten(timeoutMs);
}
