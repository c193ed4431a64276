#include "ui/encoderconfig/storage/RaidRecords.h"

#include "ui/widgets/base/Helper.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace qDizid
{

QString RaidName(const char (&name)[16])
{
    char terminated[sizeof name + 1] = {};
    std::memcpy(terminated, name, sizeof name);
    return ConvertToUnicode(terminated, true);
}

void SetRaidName(char (&field)[16], const QString& name)
{
    const std::string bytes = ConvertFromUnicodeQString(name, true);
    std::memset(field, 0, sizeof field);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), sizeof field));
}

} // namespace qDizid
