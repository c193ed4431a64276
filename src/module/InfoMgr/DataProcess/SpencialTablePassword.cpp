#include "module/InfoMgr/DataProcess/SpencialTablePassword.h"

#include "module/Crypto/SecretCipher.h"
#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

const char s_szCipherPrefix[] = "$gcm1$";

} // namespace

std::string CSpencialTablePassword::EncodeValue(const std::string& value)
{
    std::string cipher = CBaseProcess::EncryptSecret(value);
    if (cipher.empty())
    {
        return std::string();
    }
    // The column holds the Base64 text alone, its "=" fill characters removed.
    std::string text = cipher.substr(sizeof(s_szCipherPrefix) - 1);
    while (!text.empty() && text.back() == '=')
    {
        text.pop_back();
    }
    return text;
}

std::string CSpencialTablePassword::DecodeValue(const std::string& stored, long long size)
{
    if (size < 1 || stored.empty())
    {
        return std::string();
    }
    std::string text = stored;
    while (text.size() % 4 != 0)
    {
        text += '=';
    }
    std::string plain = CBaseProcess::DecryptSecret(s_szCipherPrefix + text, "TSpecial1");
    // A value with a zero byte reads back cut at it.
    return plain.substr(0, plain.find('\0'));
}

bool CSpencialTablePassword::CreateTable()
{
    return CBaseProcess::Execute(
        "CREATE TABLE TSpecial1(Symbol1 VARCHAR(256), Size1 INTEGER, Symbol2 VARCHAR(256), Size2 INTEGER)");
}

bool CSpencialTablePassword::IsTableCreate()
{
    return CBaseProcess::HasRow(
        CSqlStatement("SELECT * FROM sqlite_master WHERE (type = 'table' and name = 'TSpecial1')"));
}

bool CSpencialTablePassword::HasValues()
{
    return CBaseProcess::HasRow(CSqlStatement("SELECT * FROM TSpecial1"));
}

bool CSpencialTablePassword::InsertInto(const std::string& user, const std::string& password)
{
    CSqlStatement statement("INSERT INTO TSpecial1 VALUES(?, ?, ?, ?)");
    statement.Text(EncodeValue(user))
        .Int(static_cast<long long>(user.size()))
        .Text(EncodeValue(password))
        .Int(static_cast<long long>(password.size()));
    return CBaseProcess::Execute(statement);
}

bool CSpencialTablePassword::Update(const std::string& user, const std::string& password)
{
    CSqlStatement statement("UPDATE TSpecial1 SET Symbol1 = ?, Size1 = ?, Symbol2 = ?, Size2 = ?");
    statement.Text(EncodeValue(user))
        .Int(static_cast<long long>(user.size()))
        .Text(EncodeValue(password))
        .Int(static_cast<long long>(password.size()));
    return CBaseProcess::Execute(statement);
}

bool CSpencialTablePassword::Select(std::string& user, std::string& password)
{
    return CBaseProcess::SelectFirst(CSqlStatement("SELECT * FROM TSpecial1"),
                                     [&](const CSQLite3Recordset& row)
                                     {
                                         user = DecodeValue(row.GetString(0), row.GetInt64(1));
                                         password = DecodeValue(row.GetString(2), row.GetInt64(3));
                                     });
}

} // namespace Dizid
