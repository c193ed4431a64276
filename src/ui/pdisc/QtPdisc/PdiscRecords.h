// One device found on the local network, as the discovery dialog keeps it and hands it to the
// device and NVR pages and the batch add; and the event that carries a report to the UI thread.
#pragma once

#include <QEvent>
#include <QMetaType>
#include <QString>

#include <cstdint>

struct tagPDISC_DEVICE_INFO;

// Texts are 8-bit and NUL-padded; a text that fills its field ends at the field's end.
struct UiPDISC_DEVICE_INFO
{
    char szSerialNo[64];
    char szMac[20];
    char szIpv4Addr[20];
    char szIpv4Mask[20];
    char szGateway[16];
    char szIpv6Addr[46];
    char szIpv6Gateway[46];
    char szSoftwareVersion[20];
    char szSecondVersion[20];
    char szStartTime[24];
    char szDevTypeName[24];
    uint32_t iDevType;
    int32_t iPort;
    uint32_t iExtra1;
    uint32_t iExtra2;
    uint8_t byValid;
    uint8_t byNetOpt1;
    uint8_t byNetOpt2;
};
Q_DECLARE_METATYPE(UiPDISC_DEVICE_INFO)

namespace qDizid
{
// A zero-filled record with byValid 1, copied field by field from the library's report.
UiPDISC_DEVICE_INFO PdiscRecordFromReport(const tagPDISC_DEVICE_INFO& report);
// A fixed-width text field as a string (never reads past the field).
QString PdiscText(const char* field, size_t size);
#define PDISC_TEXT(record, field) qDizid::PdiscText((record).field, sizeof((record).field))
} // namespace qDizid

// A discovery report posted from the library's thread; type 1100.
class CPdiscEvent : public QEvent
{
public:
    static constexpr int kType = 1100;
    CPdiscEvent(int result, const UiPDISC_DEVICE_INFO& info)
        : QEvent(static_cast<QEvent::Type>(kType)), m_iResult(result), m_devInfo(info)
    {
    }
    int m_iResult;
    UiPDISC_DEVICE_INFO m_devInfo;
};
