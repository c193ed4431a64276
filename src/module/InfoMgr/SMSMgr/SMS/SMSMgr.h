// Owner of every registered stream media server: loads, creates, deletes and finds them.
#pragma once

#include "module/InfoMgr/SMSMgr/SMS/SMS.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/RelinkableHandle.h"

#include <functional>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Dizid
{

// Reached through CSingleton<CSMSMgr>::Instance().  The core initialisation loads it after the
// devices and before the groups (cameras find their server by key).  The list keeps the stored
// order at start; new servers are appended; a deletion closes the gap.  Deleting a server deletes
// its row (the database unlinks the cameras that used it), takes it out of the list, empties every
// handle on it (cameras hear it and drop the server) and destroys it.
//
// Threads: any thread.  A readers-writer lock guards the list: finds and IsCondition hold it
// shared, creation, deletion, loading and clearing exclusively; a deleted server is unlinked and
// destroyed after the list is released.  Lock order: a server's own mutex, then the list lock,
// then a server's record lock.
// Errors: a deletion the database refused sets ErrNotStored (main module 2, sub module 0) and
// keeps the server; other failures show as empty handles.  Table-layer exceptions pass through.
class CSMSMgr : public CBaseErrorCode
{
public:
    using Condition = std::function<bool(const tagSMSData&)>;

    enum ErrorNumber : uint32_t
    {
        ErrNotStored = 0x60103, // a deletion the database refused: nothing changed
    };

    CSMSMgr() = default;
    ~CSMSMgr();
    CSMSMgr(const CSMSMgr&) = delete;
    CSMSMgr& operator=(const CSMSMgr&) = delete;

    void InitSMSMgr();
    void UninitSMSMgr();
    // Drops every server object; the database is untouched.
    void ClearWithoutDB();

    // Empty handle for an empty name or address, or a name, or an address and port, in use.
    CHandle<CSMS> CreateSMS(const std::string& name, const std::string& address, uint16_t port);
    // True when a server other than the one with key skipLSH satisfies the condition.
    bool IsCondition(const Condition& condition, uint32_t skipLSH) const;

    // False, changing nothing, for an index out of range, a handle not in the list, or a row the
    // database did not delete (ErrNotStored).
    bool Delete(unsigned int index);
    bool Delete(const CHandle<CSMS>& server);
    void DeleteAll();

    int FindSMSIndex(const CHandle<CSMS>& server) const;
    // Replaced by one handle per server, in list order.
    void GetAllSMSs(std::vector<CHandle<CSMS>>& servers) const;
    CHandle<CSMS> FindSMS(uint32_t lsh) const;
    // Whole-text equality.
    CHandle<CSMS> FindSMSByName(const std::string& name) const;
    // Whole-text equality with the address; the first in list order (the port is not compared).
    CHandle<CSMS> FindSMSByIp(const std::string& address) const;

    // The conditions of the uniqueness checks (texts compared on their first 64 characters).
    static Condition SameName(const std::string& name);
    static Condition SamePlace(const std::string& address, uint16_t port);
    static Condition SameNameOrPlace(const std::string& name, const std::string& address, uint16_t port);

private:
    CHandle<CSMS> FindFirst(const Condition& condition) const;
    // Under the exclusive hold: deletes the row and takes the server out of the list.
    bool TakeOut(std::size_t index, CRelinkableHandle<CSMS>& removed);
    static void Destroy(CRelinkableHandle<CSMS>& handle);

    std::vector<CRelinkableHandle<CSMS>> m_servers;
    mutable std::shared_mutex m_mutex;
};

} // namespace Dizid
