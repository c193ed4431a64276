// One running client per program folder: a lock file held for the process's life
// (a lock left by a dead process is taken over) and a local server under the same
// name, through which a second start can reach the first.  Keyed by the id and the
// program folder, because the client's files (database, settings) live there: two
// installations are two clients.  Both live in the user's runtime folder (XDG_RUNTIME_DIR
// when it is private, else a folder of ours made 0700 in the temporary folder), never in the
// shared temporary folder, where another user could take their names first.  UI thread.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

class CSingleInstanceGuard : public QObject
{
    Q_OBJECT
public:
    CSingleInstanceGuard(const QString& id, const QString& programFolder, QObject* parent = nullptr);
    ~CSingleInstanceGuard() override;

    // True when another process holds the guard (this one must not start).
    bool isRunning() const { return m_bOtherRunning; }
    // From a second start: tells the running one (SignalMessageReceived there).
    bool SendMessage(const QString& message, int timeoutMs = 1000) const;
    // The name of the lock and of the local server.
    const QString& Key() const { return m_strKey; }
    // The private folder that holds them; empty when none could be had (the client runs unguarded).
    const QString& Folder() const { return m_strFolder; }

signals:
    void SignalMessageReceived(const QString& message);

private:
    void Listen();
    QString ServerPath() const;
    void OnNewConnection();

    QString m_strKey;
    QString m_strFolder;
    std::unique_ptr<QLockFile> m_pLock;
    QLocalServer* m_pServer = nullptr;
    bool m_bOtherRunning = false;
};
