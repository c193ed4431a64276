#include "ui/pdisc/QtPdisc/PdiscRecords.h"

#include "platform/Pdisc/Pdisc.h"

#include <algorithm>
#include <cstring>

namespace
{
template <size_t To, size_t From>
void CopyField(char (&to)[To], const char (&from)[From])
{
    std::memcpy(to, from, std::min(To, From));
}
} // namespace

namespace qDizid
{
UiPDISC_DEVICE_INFO PdiscRecordFromReport(const tagPDISC_DEVICE_INFO& report)
{
    UiPDISC_DEVICE_INFO record;
    std::memset(&record, 0, sizeof record);
    CopyField(record.szSerialNo, report.szSerialNo);
    CopyField(record.szMac, report.szMac);
    CopyField(record.szIpv4Addr, report.szIpv4Addr);
    CopyField(record.szIpv4Mask, report.szIpv4Mask);
    CopyField(record.szGateway, report.szGateway);
    CopyField(record.szIpv6Addr, report.szIpv6Addr);
    CopyField(record.szIpv6Gateway, report.szIpv6Gateway);
    CopyField(record.szSoftwareVersion, report.szSoftwareVersion);
    CopyField(record.szSecondVersion, report.szSecondVersion);
    CopyField(record.szStartTime, report.szStartTime);
    CopyField(record.szDevTypeName, report.szDevTypeName);
    record.iDevType = report.dwDevType;
    record.iPort = report.iPort;
    record.iExtra1 = report.dwExtra1;
    record.iExtra2 = report.dwExtra2;
    record.byValid = 1;
    record.byNetOpt1 = report.byNetOpt1;
    record.byNetOpt2 = report.byNetOpt2;
    return record;
}

QString PdiscText(const char* field, size_t size)
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, size)));
}
} // namespace qDizid
