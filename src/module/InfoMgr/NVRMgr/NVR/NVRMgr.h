// Owner of every registered NVR: loads, creates, deletes and finds them.
#pragma once

#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/Public/Handle.h"
#include "module/Public/LockedHandleList.h"

#include <functional>
#include <string>
#include <vector>

namespace Dizid
{

// Reached through CSingleton<CNVRMgr>::Instance().  The list keeps the stored order at start;
// new NVRs are appended, a deletion closes the gap.  Deleting an NVR deletes its row, takes it
// out of the list, empties every handle on it and destroys it (which logs it out).
//
// Threads: any thread.  The list is guarded by a readers-writer lock: finds, GetNVR, GetAllNVRs,
// IsCondition and the all-NVR operations hold it shared, creation, deletion, loading and clearing
// exclusively, so a start-up log-in thread reading the list never meets a half-changed one.
// Lock order: the list lock, then an NVR's own locks.
// Errors: failures show as empty handles and false; table-layer exceptions pass through.
class CNVRMgr
{
public:
    using Condition = std::function<bool(const tagNVRData&)>;

    CNVRMgr() = default;
    ~CNVRMgr();
    CNVRMgr(const CNVRMgr&) = delete;
    CNVRMgr& operator=(const CNVRMgr&) = delete;

    void InitNVRMgr();
    void UninitNVRMgr();
    // Drops every NVR object; the database is untouched.
    void ClearWithoutDB();

    // Empty handle for an empty name, address or user name, or a name or address and port in use.
    CHandle<CNVR> CreateNVRByIP(const std::string& name, const std::string& address, uint16_t port,
                                const std::string& userName, const std::string& password);
    CHandle<CNVR> CreateNVRByCommonDomain(const std::string& name, const std::string& address, uint16_t port,
                                          const std::string& userName, const std::string& password);
    CHandle<CNVR> CreateNVRByIPOrDomain(const std::string& name, const std::string& address, uint16_t port,
                                        const std::string& userName, const std::string& password, bool byIP);
    // Empty handle for an empty name, IP-server address, user name or id, or a name in use.
    CHandle<CNVR> CreateNVRByPrivateDomain(const std::string& name, uint16_t port,
                                           const std::string& userName, const std::string& password,
                                           const std::string& ipServerAddr, const std::string& deviceID);
    // Stores the row (its new key goes into data) and appends the NVR.
    CHandle<CNVR> CreateNVR(tagNVRData& data);

    // An index out of range, or a handle not in the list, does nothing.
    void Delete(unsigned int index);
    void Delete(const CHandle<CNVR>& nvr);
    void DeleteAll();

    CHandle<CNVR> GetNVR(unsigned int index) const;
    void GetAllNVRs(std::vector<CHandle<CNVR>>& nvrs) const;
    int FindNVRIndex(const CHandle<CNVR>& nvr) const;
    CHandle<CNVR> FindNVR(uint32_t lsh) const;
    CHandle<CNVR> FindNVR(const std::string& name) const;
    CHandle<CNVR> FindNVR(const std::string& address, uint16_t port) const;
    CHandle<CNVR> FindNVRBySN(const std::string& serial) const;
    CHandle<CNVR> FindNVRByUserID(int userID) const;
    // True when an NVR other than the one with key skipLSH satisfies the condition.
    bool IsCondition(const Condition& condition, uint32_t skipLSH) const;

    // Logs out the NVR logged in with that SDK id, with the list held so that it cannot be
    // deleted meanwhile; false when no NVR has the id.  name (may be null) gets its name.
    bool LogoutByUserID(int userID, std::string* name);

    // Calls reader with the NVR of that SDK id, the list held shared so that the NVR cannot be
    // deleted while it is read.  False, without a call, when no NVR has the id.  reader must not
    // create or delete NVRs.
    bool ReadByUserID(int userID, const std::function<void(CNVR&)>& reader) const;

    // Logs every NVR in; false when any failed (true for none).
    bool LoginAll();
    void LogoutAll();
    // False when any NVR's clock could not be set (a logged-out NVR counts as failed).
    bool CheckTimeAll() const;

private:
    bool IsTaken(const std::string& name, const std::string& address, uint16_t port, bool nameOnly) const;

    CLockedHandleList<CNVR> m_nvrs;
};

} // namespace Dizid
