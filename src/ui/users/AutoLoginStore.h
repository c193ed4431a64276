// The remembered user of the automatic log-in.  No password is kept: the file holds,
// encrypted with the installation's key, the user's key, a fingerprint of the user's
// stored password hash and a random token.  A changed password, a removed user, a
// file of another owner or one others may read all end the automatic log-in.
// UI thread; errors are results (false), with a log line.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace Dizid
{
class CUser;
class CUserMgr;
} // namespace Dizid

class CAutoLoginStore
{
public:
    // The file and key beside the database.
    CAutoLoginStore();
    CAutoLoginStore(QString filePath, std::string keyPath);

    // Writes the file (mode 0600) for the user; false when it cannot be written.
    bool Remember(const Dizid::CUser& user) const;
    // Removes the file; nothing to remove is fine.
    void Forget() const;
    // The remembered user's key when the file is intact, ours and private, and the
    // user still exists with the same password.
    bool Recall(const Dizid::CUserMgr& users, uint32_t& lsh) const;

    const QString& FilePath() const { return m_strFile; }

private:
    QString m_strFile;
    std::string m_strKeyPath;
};
