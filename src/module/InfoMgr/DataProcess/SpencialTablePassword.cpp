#include "module/InfoMgr/DataProcess/SpencialTablePassword.h"

#include "module/Crypto/SecretCipher.h"
#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

const char s_szUserColumn[] = "TSpecial1.Symbol1";
const char s_szPasswordColumn[] = "TSpecial1.Symbol2";
const size_t s_nPrefixLength = 6; // "$gcm2$" or, in values written before, "$gcm1$"

CSqlStatement& BindValues(CSqlStatement& statement, const std::string& user, const std::string& password)
{
    std::string userText;
    std::string passwordText;
    if (!CSpencialTablePassword::EncodeValue(user, s_szUserColumn, userText) ||
        !CSpencialTablePassword::EncodeValue(password, s_szPasswordColumn, passwordText))
    {
        statement.Refuse();
    }
    return statement.Text(userText)
        .Int(static_cast<long long>(user.size()))
        .Text(passwordText)
        .Int(static_cast<long long>(password.size()));
}

} // namespace

bool CSpencialTablePassword::EncodeValue(const std::string& value, const char* column, std::string& text)
{
    text.clear();
    std::string cipher;
    if (!CBaseProcess::EncryptSecret(value, column, cipher))
    {
        return false;
    }
    // The column holds the Base64 text alone, its "=" fill characters removed.
    text = cipher.empty() ? cipher : cipher.substr(s_nPrefixLength);
    while (!text.empty() && text.back() == '=')
    {
        text.pop_back();
    }
    return true;
}

std::string CSpencialTablePassword::DecodeValue(const std::string& stored, long long size, const char* column)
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
    // Values are bound to their column; values written before were not.
    const std::string bound = CSecretCipher::CipherPrefix() + text;
    std::string plain = CSecretCipher::IsCipherText(bound) ? CBaseProcess::DecryptSecret(bound, column) : "";
    if (plain.empty())
    {
        plain = CBaseProcess::DecryptSecret("$gcm1$" + text, column);
    }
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
    return CBaseProcess::Execute(BindValues(statement, user, password));
}

bool CSpencialTablePassword::Update(const std::string& user, const std::string& password)
{
    CSqlStatement statement("UPDATE TSpecial1 SET Symbol1 = ?, Size1 = ?, Symbol2 = ?, Size2 = ?");
    return CBaseProcess::Execute(BindValues(statement, user, password));
}

bool CSpencialTablePassword::Select(std::string& user, std::string& password)
{
    return CBaseProcess::SelectFirst(
        CSqlStatement("SELECT * FROM TSpecial1"),
        [&](const CSQLite3Recordset& row)
        {
            user = DecodeValue(row.GetString(0), row.GetInt64(1), s_szUserColumn);
            password = DecodeValue(row.GetString(2), row.GetInt64(3), s_szPasswordColumn);
        });
}

} // namespace Dizid
