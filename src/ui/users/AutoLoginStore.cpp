#include "ui/users/AutoLoginStore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringList>
#include <sys/stat.h>
#include <unistd.h>

#include "module/Crypto/SecretCipher.h"
#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/StringResource.h"

namespace
{
const char* const s_szVersion = "1";

QByteArray Fingerprint(const Dizid::CUser& user)
{
    const Dizid::tagUserData data = user.GetData();
    return QCryptographicHash::hash(QByteArray(data.Password), QCryptographicHash::Sha256).toHex();
}

QByteArray RandomToken()
{
    QByteArray token(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(token.data()), token.size() / 4);
    return token.toHex();
}

// Only a file of ours that nobody else may read or change is trusted.
bool IsPrivateFile(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
    {
        return false;
    }
    return S_ISREG(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}
} // namespace

CAutoLoginStore::CAutoLoginStore()
    : CAutoLoginStore(QString::fromStdString(Dizid::g_struStrResource.strDBPath) + "AutoLogin.dat",
                      Dizid::CBaseProcess::GetKeyFilePath())
{
}

CAutoLoginStore::CAutoLoginStore(QString filePath, std::string keyPath)
    : m_strFile(std::move(filePath)), m_strKeyPath(std::move(keyPath))
{
}

bool CAutoLoginStore::Remember(const Dizid::CUser& user) const
{
    const QByteArray payload = QByteArray(s_szVersion) + '\n' + QByteArray::number(user.GetLSH()) + '\n' +
                               Fingerprint(user) + '\n' + RandomToken();
    std::string sealed;
    Dizid::CSecretCipher cipher(m_strKeyPath);
    if (!cipher.Encrypt(payload.toStdString(), sealed))
    {
        DIZID_LOG_ERR("[qa][CAutoLoginStore::Remember]key unavailable");
        return false;
    }
    QSaveFile file(m_strFile);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(sealed.data(), static_cast<qint64>(sealed.size())) != static_cast<qint64>(sealed.size()) ||
        !file.commit())
    {
        DIZID_LOG_ERR("[qa][CAutoLoginStore::Remember]cannot write %s",
                      QFile::encodeName(m_strFile).constData());
        return false;
    }
    return true;
}

void CAutoLoginStore::Forget() const
{
    QFile::remove(m_strFile);
}

bool CAutoLoginStore::Recall(const Dizid::CUserMgr& users, uint32_t& lsh) const
{
    if (!IsPrivateFile(m_strFile))
    {
        return false;
    }
    QFile file(m_strFile);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    std::string plain;
    Dizid::CSecretCipher cipher(m_strKeyPath);
    const QByteArray sealed = file.read(4096);
    if (!Dizid::CSecretCipher::IsCipherText(sealed.toStdString()) ||
        !cipher.Decrypt(sealed.toStdString(), plain))
    {
        return false;
    }
    const QList<QByteArray> fields = QByteArray::fromStdString(plain).split('\n');
    bool isNumber = false;
    const uint32_t key = fields.size() == 4 ? fields[1].toUInt(&isNumber) : 0;
    const Dizid::CUser* user = isNumber && fields[0] == s_szVersion ? users.FindUserByLSH(key) : nullptr;
    if (user == nullptr || Fingerprint(*user) != fields[2])
    {
        return false;
    }
    lsh = key;
    return true;
}
