// TCfg_Email: the one SMTP account row.  The password is stored encrypted, bound to the row
// (CBaseProcess's row secrets: one that cannot be decrypted reads as empty and is kept on save).
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagEmailData
{
    char SMTPAddr[257] = {};
    uint16_t SMTPPort = 25;
    char SMTPUserName[65] = {};
    char SMTPPwd[65] = {}; // in clear in memory only
    char EmailFrom[257] = {};
    char EmailTo[257] = {};
    bool IsSSL = false;
};

class CEmailDataProcess
{
public:
    // The first row; without one: false and the record's defaults.
    static bool Select(tagEmailData& record);
    // Writes the record as the table's row, inserting it when the table is empty.  False, with
    // nothing written, when a new password cannot be encrypted (the key file is unusable).
    static bool Update(const tagEmailData& record);
    static bool DeleteAll();
};

} // namespace Dizid
