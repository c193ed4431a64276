// The steps every way of adding an encoding device or NVR shares after the core created it: the
// log-in with its checks, arming, the remembered user name and the operation-log row.  No widgets;
// callable from the UI thread's workers and from the batch thread.
//
// A device that answers as the wrong kind, whose serial number another registered device or NVR
// has, or whose serial number differs from the one discovery announced is logged out and deleted
// again: nothing of it stays stored, armed or listed.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/Public/ClientCodes.h"
#include "module/Public/Handle.h"

#include <QString>

#include <cstdint>
#include <string>

namespace qDizid
{
enum class ELoginOutcome
{
    Online,       // logged in and kept
    NotConnected, // kept, not logged in (unreachable, wrong password ...)
    Refused,      // deleted again; see refusal
    Gone,         // the object was deleted meanwhile
};

struct tagLoginResult
{
    ELoginOutcome outcome = ELoginOutcome::Gone;
    unsigned int module = 0; // the error that refused or failed the log-in
    unsigned int number = 0;
    QString refusal; // the sentence for a refusal (catalogue text or serial mismatch)
};

// expectedSerial empty: no comparison (a device typed in by hand).
tagLoginResult LoginNewDevice(const Dizid::CHandle<Dizid::CDevice>& device,
                              const std::string& expectedSerial);
tagLoginResult LoginNewNVR(const Dizid::CHandle<Dizid::CNVR>& nvr, const std::string& expectedSerial);

void ArmDevice(const Dizid::CHandle<Dizid::CDevice>& device);
void ArmNVR(const Dizid::CHandle<Dizid::CNVR>& nvr);

// Operation-log row with no group or camera, now, by the logged-in user; content translated by
// the caller, stored in the locale encoding.
void WriteDeviceLog(Dizid::OpLog::Code type, uint32_t deviceLSH, const QString& content);
} // namespace qDizid
