#include "module/InfoMgr/DataProcess/EmailDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{
const char s_szSmtpPasswordColumn[] = "TCfg_Email.SMTPPwd";

// The rowid of the table's row (the first, should there be more); false without one.
bool EmailRowId(uint32_t& rowid)
{
    return CBaseProcess::SelectFirst(CSqlStatement("SELECT rowid FROM TCfg_Email ORDER BY rowid;"),
                                     [&](const CSQLite3Recordset& row)
                                     { rowid = static_cast<uint32_t>(row.GetInt64(0)); });
}
} // namespace

bool CEmailDataProcess::Select(tagEmailData& record)
{
    CBaseProcess::BindOlderRowSecretsOnce();
    const bool found = CBaseProcess::SelectFirst(
        CSqlStatement("SELECT rowid, SMTPAddr, SMTPPort, SMTPUserName, SMTPPwd, EmailFrom, EmailTo, IsSSL "
                      "FROM TCfg_Email ORDER BY rowid;"),
        [&](const CSQLite3Recordset& row)
        {
            const auto rowid = static_cast<uint32_t>(row.GetInt64(0));
            ReadText(row, 1, record.SMTPAddr);
            record.SMTPPort = static_cast<uint16_t>(row.GetInt(2));
            ReadText(row, 3, record.SMTPUserName);
            SetText(record.SMTPPwd,
                    CBaseProcess::DecryptRowSecret(row.GetString(4), s_szSmtpPasswordColumn, rowid));
            ReadText(row, 5, record.EmailFrom);
            ReadText(row, 6, record.EmailTo);
            record.IsSSL = row.GetInt(7) != 0;
        });
    if (!found)
    {
        record = tagEmailData();
    }
    return found;
}

bool CEmailDataProcess::Update(const tagEmailData& record)
{
    // The password is bound to the row like the devices' (an unknown one is kept as stored).
    uint32_t rowid = 0;
    const bool exists = EmailRowId(rowid);
    CSqlStatement statement(exists ? "UPDATE TCfg_Email SET SMTPAddr = ?, SMTPPort = ?, SMTPUserName = ?, "
                                     "EmailFrom = ?, EmailTo = ?, IsSSL = ? WHERE rowid = ?;"
                                   : "INSERT INTO TCfg_Email (SMTPAddr, SMTPPort, SMTPUserName, EmailFrom, "
                                     "EmailTo, IsSSL, SMTPPwd) VALUES (?, ?, ?, ?, ?, ?, '');");
    statement.Text(GetText(record.SMTPAddr))
        .Int(record.SMTPPort)
        .Text(GetText(record.SMTPUserName))
        .Text(GetText(record.EmailFrom))
        .Text(GetText(record.EmailTo))
        .Flag(record.IsSSL);
    const std::string password = GetText(record.SMTPPwd);
    if (exists)
    {
        return CBaseProcess::UpdateWithSecret(statement.Key(rowid), password, s_szSmtpPasswordColumn, rowid);
    }
    return CBaseProcess::InsertWithSecret(statement, password, s_szSmtpPasswordColumn, rowid);
}

bool CEmailDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TCFG_Email;"));
}

} // namespace Dizid
