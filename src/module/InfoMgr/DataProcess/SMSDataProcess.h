// TInfo_SMS: the stream media servers.  Deleting a server unlinks the cameras
// that used it (SMSLSH -1).
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagSMSData
{
    enum ProtocolType : int32_t
    {
    };

    uint32_t LSH = INVALID_LSH;
    char Name[65] = {};
    char Address[65] = {};
    uint16_t Port = 554;
    ProtocolType Protocol = ProtocolType(0);
    // SHA-256 of the server's RTSP certificate (64 hex digits) taken when it was registered or
    // last modified; empty: the server offered no TLS then (or could not be reached).
    char CertFingerprint[65] = {};
    // The installer's choice for a server without TLS: 1 lets streams go over plain RTSP, where
    // the device password travels in clear; 0 (the default) refuses them.
    int32_t PlainRtsp = 0;
};

class CSMSDataProcess
{
public:
    static bool SelectAll(std::vector<tagSMSData>& servers);
    static bool InsertInto(tagSMSData& server);
    static bool Update(const tagSMSData& server);
    static bool Delete(uint32_t lsh);
    static bool DeleteAll();
};

} // namespace Dizid
