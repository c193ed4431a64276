#include "module/InfoMgr/DataProcess/PasswordStorageMgr.h"

#include "module/InfoMgr/DataProcess/SpencialTablePassword.h"

namespace Dizid
{

CPasswordStorageMgr::CPasswordStorageMgr()
{
    if (!CSpencialTablePassword::IsTableCreate())
    {
        CSpencialTablePassword::CreateTable();
        CSpencialTablePassword::InsertInto(std::string(), std::string());
    }
    else if (CSpencialTablePassword::HasValues())
    {
        CSpencialTablePassword::Select(m_strUser, m_strPassword);
    }
    else
    {
        CSpencialTablePassword::InsertInto(std::string(), std::string());
    }
}

void CPasswordStorageMgr::SetUserAndPassword(const std::string& user, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (user == m_strUser && password == m_strPassword)
    {
        return;
    }
    m_strUser = user;
    m_strPassword = password;
    CSpencialTablePassword::Update(user, password);
}

std::string CPasswordStorageMgr::GetUser() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strUser;
}

std::string CPasswordStorageMgr::GetPassword() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strPassword;
}

} // namespace Dizid
