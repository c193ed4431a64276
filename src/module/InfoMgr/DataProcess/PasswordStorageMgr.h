// The remembered log-in (one user name and password), kept in TSpecial1.
//
// Reached through CSingleton<CPasswordStorageMgr>; created by the core
// initialisation, which makes the table and its row when missing and loads them.
// Threads: any thread; the pair is guarded by the object's mutex.
#pragma once

#include <mutex>
#include <string>

namespace Dizid
{

class CPasswordStorageMgr
{
public:
    CPasswordStorageMgr();
    ~CPasswordStorageMgr() = default;
    CPasswordStorageMgr(const CPasswordStorageMgr&) = delete;
    CPasswordStorageMgr& operator=(const CPasswordStorageMgr&) = delete;

    // Stores a changed pair; an equal pair writes nothing.
    void SetUserAndPassword(const std::string& user, const std::string& password);
    std::string GetUser() const;
    std::string GetPassword() const;

private:
    mutable std::mutex m_mutex;
    std::string m_strUser;
    std::string m_strPassword;
};

} // namespace Dizid
