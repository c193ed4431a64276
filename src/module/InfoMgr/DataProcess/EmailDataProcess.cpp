#include "module/InfoMgr/DataProcess/EmailDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

bool CEmailDataProcess::Select(tagEmailData& record)
{
    CBaseProcess::ConvertColumnOnce("TCfg_Email", "SMTPPwd",
                                    CBaseProcess::LegacySecretConverter("TCfg_Email.SMTPPwd"));
    bool found = false;
    CBaseProcess::Select(CSqlStatement("SELECT * FROM TCFG_Email;"),
                         [&](const CSQLite3Recordset& row)
                         {
                             if (found)
                             {
                                 return;
                             }
                             ReadText(row, 0, record.SMTPAddr);
                             record.SMTPPort = static_cast<uint16_t>(row.GetInt(1));
                             ReadText(row, 2, record.SMTPUserName);
                             SetText(record.SMTPPwd,
                                     CBaseProcess::DecryptSecret(row.GetString(3), "TCfg_Email.SMTPPwd"));
                             ReadText(row, 4, record.EmailFrom);
                             ReadText(row, 5, record.EmailTo);
                             record.IsSSL = row.GetInt(6) != 0;
                             found = true;
                         });
    if (!found)
    {
        record = tagEmailData();
    }
    return found;
}

bool CEmailDataProcess::Update(const tagEmailData& record)
{
    CDbTransaction transaction;
    if (!transaction.Begin())
    {
        return false;
    }
    long long rows = 0;
    if (!CBaseProcess::SelectCount(CSqlStatement("SELECT COUNT(*) FROM TCFG_Email;"), rows))
    {
        return false;
    }
    CSqlStatement statement(rows > 0 ? "UPDATE TCfg_Email SET SMTPAddr = ?, SMTPPort = ?, SMTPUserName = ?, "
                                       "SMTPPwd = ?, EmailFrom = ?, EmailTo = ?, IsSSL = ?;"
                                     : "INSERT INTO TCfg_Email VALUES (?, ?, ?, ?, ?, ?, ?); ");
    statement.Text(GetText(record.SMTPAddr)).Int(record.SMTPPort).Text(GetText(record.SMTPUserName));
    CBaseProcess::BindSecret(statement, GetText(record.SMTPPwd), "TCfg_Email.SMTPPwd")
        .Text(GetText(record.EmailFrom))
        .Text(GetText(record.EmailTo))
        .Flag(record.IsSSL);
    return CBaseProcess::Execute(statement) && transaction.Commit();
}

bool CEmailDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TCFG_Email;"));
}

} // namespace Dizid
