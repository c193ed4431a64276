#include "ui/encoderconfig/storage/NetDiskRows.h"

#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
const QString kAnyAddress = QStringLiteral("0.0.0.0");

QString Tr(const char* text)
{
    return QCoreApplication::translate("CNFSSettings", text);
}

std::optional<CNetDiskRows::tagFailure> CheckRow(const CNetDiskRows::Rows& rows, int r)
{
    using Field = CNetDiskRows::Field;
    const QString address = rows[r].address.trimmed();
    const QString path = rows[r].path.trimmed();
    if (!address.isEmpty())
    {
        if (!qDizid::IsAvailableIpv4(address) && address != kAnyAddress)
            return CNetDiskRows::tagFailure{r, Field::Address, Tr("IP Address is not correct.")};
        if (address != kAnyAddress && path.isEmpty())
            return CNetDiskRows::tagFailure{r, Field::Path, Tr("Please input file path.")};
        for (int later = r + 1; later < CNetDiskRows::s_nRows && !path.isEmpty(); ++later)
        {
            if (rows[later].address.trimmed() == address && rows[later].path.trimmed() == path)
                return CNetDiskRows::tagFailure{later, Field::Path, Tr("NFS already exists.")};
        }
    }
    if (!path.isEmpty())
    {
        if (address.isEmpty() || address == kAnyAddress)
            return CNetDiskRows::tagFailure{r, Field::Address, Tr("Please input the IP address")};
        if (path.contains(QLatin1Char('\'')))
            return CNetDiskRows::tagFailure{r, Field::Path,
                                            Tr("File Path cannot contain the following symbol (').")};
        // Stored whole or refused here, never cut.
        const tagDEZ_SINGLE_NET_DISK_INFO* disk = nullptr;
        if (const QString refusal = qDizid::DeviceText::Encode(path, sizeof disk->directoryPath).refusal;
            !refusal.isEmpty())
            return CNetDiskRows::tagFailure{r, Field::Path, refusal};
    }
    return std::nullopt;
}
} // namespace

std::optional<CNetDiskRows::tagFailure> CNetDiskRows::Check(const Rows& rows)
{
    int ipSanRows = 0;
    int lastIpSan = -1;
    for (int r = 0; r < s_nRows; ++r)
    {
        if (std::optional<tagFailure> failure = CheckRow(rows, r))
            return failure;
        if (rows[r].type != 0)
        {
            ++ipSanRows;
            lastIpSan = r;
        }
    }
    if (ipSanRows > 1)
        return tagFailure{lastIpSan, Field::Type, Tr("Only support 1 IP SAN.")};
    return std::nullopt;
}
