#include "ui/DizidApplication/SingleInstanceGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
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
} // namespace

CSingleInstanceGuard::CSingleInstanceGuard(const QString& id, const QString& programFolder, QObject* parent)
    : QObject(parent), m_strKey(MakeKey(id, programFolder)),
      m_pLock(std::make_unique<QLockFile>(QDir::temp().filePath(m_strKey + ".lock")))
{
    // tryLock removes a lock whose owner process is gone.
    m_bOtherRunning = !m_pLock->tryLock(0);
    if (!m_bOtherRunning)
    {
        Listen();
    }
}

CSingleInstanceGuard::~CSingleInstanceGuard() = default;

void CSingleInstanceGuard::Listen()
{
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_strKey); // we hold the lock, so a socket left here is stale
    if (m_pServer->listen(m_strKey))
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
    socket.connectToServer(m_strKey);
    if (!socket.waitForConnected(timeoutMs))
    {
        return false;
    }
    socket.write(message.toUtf8() + '\n');
    return socket.waitForBytesWritten(timeoutMs);
}
