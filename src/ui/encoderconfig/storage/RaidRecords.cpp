#include "ui/encoderconfig/storage/RaidRecords.h"

#include "ui/widgets/base/DeviceText.h"

#include <QCoreApplication>

namespace qDizid
{

QString GigabyteText(int64_t gigabytes)
{
    return QCoreApplication::translate("CRaidConfigDlg", "%1 GB").arg(gigabytes);
}

QString RaidName(const char (&name)[16])
{
    return DeviceText::Read(name);
}

QString RaidNameRefusal(const QString& name)
{
    return DeviceText::Encode(name, 16).refusal;
}

void SetRaidName(char (&field)[16], const QString& name)
{
    DeviceText::Write(name, field);
}

} // namespace qDizid
