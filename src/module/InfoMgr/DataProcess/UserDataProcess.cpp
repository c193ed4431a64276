#include "module/InfoMgr/DataProcess/UserDataProcess.h"

#include <openssl/crypto.h>

#include "module/Crypto/PasswordHash.h"
#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

// Plain-text passwords of older or imported databases are hashed on first use.
bool HashLegacyPassword(const std::string& stored, std::string& converted)
{
    if (CPasswordHash::IsHash(stored))
    {
        return false;
    }
    converted = CPasswordHash::Make(stored);
    return !converted.empty();
}

void BindUser(CSqlStatement& statement, const tagUserData& user)
{
    statement.Text(GetText(user.Name))
        .Text(CUserDataProcess::StoredPassword(GetText(user.Password)))
        .Int(user.Type)
        .Int(user.LoginTimes)
        .DateTime(user.LastLoginTime);
}

} // namespace

std::string CUserDataProcess::StoredPassword(const std::string& password)
{
    return CPasswordHash::IsHash(password) ? password : CPasswordHash::Make(password);
}

bool CUserDataProcess::VerifyPassword(const std::string& stored, const std::string& entered)
{
    if (CPasswordHash::IsHash(stored))
    {
        return CPasswordHash::Verify(entered, stored);
    }
    // A plain text not yet converted: compared in constant time.
    return stored.size() == entered.size() &&
           CRYPTO_memcmp(stored.data(), entered.data(), stored.size()) == 0;
}

bool CUserDataProcess::SelectAll(std::vector<tagUserData>& users)
{
    users.clear();
    CBaseProcess::ConvertColumnOnce("TInfo_User", "Password", HashLegacyPassword);
    return CBaseProcess::Select(CSqlStatement("SELECT * FROM TInfo_User;"),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagUserData user;
                                    user.LSH = ReadKey(row, 0);
                                    ReadText(row, 1, user.Name);
                                    ReadText(row, 2, user.Password);
                                    user.Type = tagUserData::UserLevel(row.GetInt(3));
                                    user.LoginTimes = row.GetInt(4);
                                    user.LastLoginTime = row.GetDateTime(5);
                                    users.push_back(user);
                                });
}

bool CUserDataProcess::InsertInto(tagUserData& user)
{
    CSqlStatement statement("INSERT INTO TInfo_User (Name, Password, Type, LoginTimes, LastLoginTime) "
                            "VALUES (?, ?, ?, ?, ?);");
    BindUser(statement, user);
    return CBaseProcess::Insert(statement, user.LSH);
}

bool CUserDataProcess::Update(const tagUserData& user)
{
    CSqlStatement statement("UPDATE TInfo_User Set Name = ?, Password = ?, Type = ?, LoginTimes = ?, "
                            "LastLoginTime = ? WHERE (LSH = ?)");
    BindUser(statement, user);
    return CBaseProcess::Execute(statement.Key(user.LSH));
}

bool CUserDataProcess::DeleteByLSH(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_User WHERE (LSH = ?);").Key(lsh));
}

bool CUserDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_User;"));
}

} // namespace Dizid
