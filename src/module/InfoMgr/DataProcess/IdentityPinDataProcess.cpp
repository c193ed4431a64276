#include "module/InfoMgr/DataProcess/IdentityPinDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

// Cheap once the table exists; an older database gains it at its first use.
bool EnsureTable()
{
    return CBaseProcess::Execute(
        std::string("CREATE TABLE IF NOT EXISTS TInfo_IdentityPin (OwnerKind INTEGER, OwnerLSH INTEGER, "
                    "Fingerprint VARCHAR(96), PRIMARY KEY (OwnerKind, OwnerLSH));"));
}

} // namespace

std::string CIdentityPinDataProcess::Select(EPinOwner owner, uint32_t lsh)
{
    std::string fingerprint;
    if (EnsureTable())
    {
        CBaseProcess::SelectFirst(
            CSqlStatement("SELECT Fingerprint FROM TInfo_IdentityPin WHERE (OwnerKind = ? AND OwnerLSH = ?);")
                .Int(static_cast<int32_t>(owner))
                .Key(lsh),
            [&](const CSQLite3Recordset& row) { fingerprint = row.GetString(0); });
    }
    return fingerprint;
}

bool CIdentityPinDataProcess::Store(EPinOwner owner, uint32_t lsh, const std::string& fingerprint)
{
    if (!EnsureTable())
        return false;
    if (fingerprint.empty())
        return CBaseProcess::Execute(
            CSqlStatement("DELETE FROM TInfo_IdentityPin WHERE (OwnerKind = ? AND OwnerLSH = ?);")
                .Int(static_cast<int32_t>(owner))
                .Key(lsh));
    return CBaseProcess::Execute(
        CSqlStatement(
            "INSERT OR REPLACE INTO TInfo_IdentityPin (OwnerKind, OwnerLSH, Fingerprint) VALUES (?, ?, ?);")
            .Int(static_cast<int32_t>(owner))
            .Key(lsh)
            .Text(fingerprint));
}

} // namespace Dizid
