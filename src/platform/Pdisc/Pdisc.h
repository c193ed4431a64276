// LAN discovery of devices: a small C API.  Discovery sends an inquiry over UDP and reports every
// device that answers through a callback; it repeats its inquiry by itself.  Network-parameter
// changes and default-password restores are proved with a challenge answered by an HMAC, so no
// password or reset text travels in the clear.
//
// Every call returns 1 on success and 0 on failure.  One discovery runs at a time per process.
//
// Where inquiries go: PDISC_SetInquiryTarget, else the environment variable DIZID_PDISC_TARGET
// ("address:port"), else 127.0.0.1:37020.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// One report, passed to the callback.  Texts are NUL-terminated inside their fields.
struct tagPDISC_DEVICE_INFO
{
    char szReserved1[12];
    char szSerialNo[48];
    char szMac[20];
    char szIpv4Addr[16];
    char szIpv4Mask[16];
    uint32_t dwDevType;
    int32_t iPort;
    uint32_t dwExtra1;
    uint32_t dwExtra2;
    char szSoftwareVersion[48];
    char szSecondVersion[48];
    char szStartTime[48];
    int32_t iResult; // PDISC_RESULT_*
    char szDevTypeName[24];
    char szReserved2[24];
    char szGateway[16];
    char szIpv6Addr[46];
    char szIpv6Gateway[46];
    uint8_t byNetOpt1;
    uint8_t byReserved3;
    uint8_t byNetOpt2;
    uint8_t byReserved4;
};

// The request of PDISC_ModifyDeviceNetParam; zero-fill it before filling it.
struct tagPDISC_NET_PARAM
{
    char szIpv4Addr[16];
    char szIpv4Mask[16];
    char szGateway[16];
    char szIpv6Addr[128];
    char szIpv6Gateway[128];
    uint16_t wPort;
    uint8_t byNetOpt1;
    uint8_t byNetOpt2;
    uint8_t byRes[128];
};
#pragma pack(pop)

static_assert(sizeof(tagPDISC_NET_PARAM) == 436, "request layout");
static_assert(offsetof(tagPDISC_DEVICE_INFO, iResult) == 272, "report layout");
static_assert(offsetof(tagPDISC_DEVICE_INFO, szGateway) == 324, "report layout");
static_assert(offsetof(tagPDISC_DEVICE_INFO, byNetOpt2) == 434, "report layout");

enum
{
    PDISC_RESULT_ONLINE = 1,
    PDISC_RESULT_CHANGED = 2,
    PDISC_RESULT_OFFLINE = 3,
};

// Runs on the library's own thread, one report at a time, never after PDISC_Stop returned.  It
// must return quickly and must not call PDISC_ functions; the record is valid only during the call.
using PDISC_CALLBACK = void (*)(const tagPDISC_DEVICE_INFO* info, void* user);

extern "C"
{
    // Starts discovery (flag is kept for compatibility and not read).  0 when one runs already or
    // the socket cannot be opened.
    int PDISC_Start_V30(PDISC_CALLBACK callback, int flag, void* user);
    // One more inquiry now.
    int PDISC_SendInquiry();
    // Stops discovery; when it returns no callback runs any more.  Call it from a thread other than
    // the callback's.
    int PDISC_Stop();
    // Asks the device with this MAC address to take the new IPv4 address, mask and port, proved with
    // its administrator password (refused at once when empty).  Blocks up to two seconds.
    int PDISC_ModifyDeviceNetParam(const char* mac, const char* password, tagPDISC_NET_PARAM* param);
    // Asks the device with this serial number to restore its default password, proved with the text
    // the operator typed (refused at once when empty).  Blocks up to two seconds.
    int PDISC_ResetDefaultPasswd(const char* serial, const char* text);
    // Where inquiries and requests go from now on.
    void PDISC_SetInquiryTarget(const char* address, unsigned short port);
    // How often discovery repeats its inquiry (default 15000 ms); a device missing from two rounds
    // in a row is reported offline.
    void PDISC_SetRepeatInterval(unsigned int milliseconds);
}
