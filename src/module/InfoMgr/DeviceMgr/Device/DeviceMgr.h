// Owner of every registered encoding device: loads, creates, deletes and finds them.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/LockedHandleList.h"

#include <functional>
#include <string>
#include <vector>

namespace Dizid
{

// Reached through CSingleton<CDeviceMgr>::Instance().  The list keeps the stored order at start;
// new devices are appended; a deletion closes the gap.  Deleting a device deletes its row (the
// database takes its channels, presets and cameras with it), takes it out of the list, empties
// every handle on it and destroys it (which logs it out and destroys its channels).
//
// Threads: any thread.  A readers-writer lock guards the list only: reads, LoginAll, LogoutAll,
// CheckTimeAll and LogoutByUserID hold it shared (their SDK calls run under it, so a create or
// delete waits for them); creation, deletion, loading and clearing hold it exclusively.  A deleted
// device is destroyed after the list is released.  Lock order: the list lock, then a device's own
// locks.  Device observers must not create or delete devices from Update().
// Errors: failures keep main module 2, sub module 0 errors (ErrorNumber); find operations set none.
// Table-layer exceptions and those of device construction pass through.
class CDeviceMgr : public CBaseErrorCode
{
public:
    enum ErrorNumber : uint32_t
    {
        ErrLoginFailed = 0x10103, // LoginAll: a device's log-in failed
        ErrFieldEmpty = 0x10104,  // a required field is empty, or a bad log-in type
        ErrNameOrPlace = 0x10105, // name, or address and port, in use
        ErrNameInUse = 0x10106,   // name in use (IP-server devices)
        ErrNoSuchIndex = 0x10108, // list index out of range, or a handle not in the list
    };

    // Creates the NVR manager and the talk manager if nothing has yet.  They outlive this one at
    // exit only when they were first asked for before it (the core initialisation sees to that):
    // its devices log out through the talk manager and their channels follow NVRs.
    CDeviceMgr();
    ~CDeviceMgr();
    CDeviceMgr(const CDeviceMgr&) = delete;
    CDeviceMgr& operator=(const CDeviceMgr&) = delete;

    void InitDeviceMgr();
    void UninitDeviceMgr();
    // Drops every device object; the database is untouched.
    void ClearWithoutDB();

    CHandle<CDevice> CreateDeviceByIP(const std::string& name, const std::string& address, uint16_t port,
                                      const std::string& userName, const std::string& password,
                                      const std::string& multicastAddr);
    CHandle<CDevice> CreateDeviceByCommonDomain(const std::string& name, const std::string& address,
                                                uint16_t port, const std::string& userName,
                                                const std::string& password,
                                                const std::string& multicastAddr);
    CHandle<CDevice> CreateDeviceByPrivateDomain(const std::string& name, const std::string& userName,
                                                 const std::string& password, const std::string& ipServerAddr,
                                                 uint16_t serverPort, const std::string& deviceID,
                                                 LoginType::Type loginType, const std::string& multicastAddr);
    // Stores the row (its new key goes into data) and appends the device.
    CHandle<CDevice> CreateDevice(tagDeviceData& data);

    void Delete(unsigned int index);
    void Delete(const CHandle<CDevice>& device);
    void DeleteAll();

    CHandle<CDevice> GetDevice(unsigned int index);
    void GetAllDevices(std::vector<CHandle<CDevice>>& devices) const;
    int FindDeviceIndex(const CHandle<CDevice>& device) const;
    CHandle<CDevice> FindDevice(uint32_t lsh) const;
    CHandle<CDevice> FindDevice(const std::string& name) const;
    CHandle<CDevice> FindDevice(const std::string& address, uint16_t port) const;
    CHandle<CDevice> FindDevice(const CHandle<CChannel>& channel) const;
    CHandle<CDevice> FindDeviceBySN(const std::string& serial) const;
    CHandle<CDevice> FindDeviceByUserID(int userID) const;
    bool FindDeviceAndChannel(CHandle<CDevice>& device, CHandle<CChannel>& channel,
                              uint32_t channelLSH) const;
    bool IsNameExist(const std::string& name) const;

    // Logs out the device logged in with that SDK id, with the list held so that it cannot be
    // deleted meanwhile; false when no device has the id.  name (may be null) gets its name.
    bool LogoutByUserID(int userID, std::string* name);

    // Calls reader with the device of that SDK id (or key), the list held shared so that the
    // device cannot be deleted while it is read (a handle alone does not keep it alive).  False,
    // without a call, when no device matches.  reader must not create or delete devices.
    bool ReadByUserID(int userID, const std::function<void(CDevice&)>& reader) const;
    bool ReadByLSH(uint32_t lsh, const std::function<void(CDevice&)>& reader) const;

    // Logs every device in, in list order; false (error ErrLoginFailed) when any failed.
    bool LoginAll();
    void LogoutAll();
    // Sets every device's clock except matrix encoders'; false when any failed.  The lists hold
    // each device's key, name and address only (no account).
    bool CheckTimeAll(std::vector<tagDeviceData>& succeeded, std::vector<tagDeviceData>& failed);

private:
    CHandle<CDevice> CreateDeviceByIPOrDomain(const std::string& name, const std::string& address,
                                              uint16_t port, const std::string& userName,
                                              const std::string& password, const std::string& multicastAddr,
                                              bool byIP);
    void SetError(uint32_t number);

    CLockedHandleList<CDevice> m_devices;
};

} // namespace Dizid
