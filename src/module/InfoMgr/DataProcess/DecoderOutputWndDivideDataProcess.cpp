#include "module/InfoMgr/DataProcess/DecoderOutputWndDivideDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

bool CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(
    std::vector<tagDecoderOutputData::DivideTypes>& types, uint32_t output)
{
    types.clear();
    CSqlStatement query("SELECT WndDivideType FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH = ? "
                        "ORDER BY DecoderOutputLSH;");
    return CBaseProcess::Select(query.Key(output), [&](const CSQLite3Recordset& row)
                                { types.push_back(tagDecoderOutputData::DivideTypes(row.GetInt(0))); });
}

bool CDecoderOutputWndDivideDataProcess::InsertInto(
    const std::vector<tagDecoderOutputData::DivideTypes>& types, uint32_t output)
{
    CDbTransaction transaction;
    if (!transaction.Begin())
    {
        return false;
    }
    for (tagDecoderOutputData::DivideTypes type : types)
    {
        CSqlStatement statement("INSERT INTO TInfo_DecoderOutputWndDivide (WndDivideType, DecoderOutputLSH) "
                                "VALUES(?, ?)");
        if (!CBaseProcess::Execute(statement.Int(type).Key(output)))
        {
            return false;
        }
    }
    return transaction.Commit();
}

} // namespace Dizid
