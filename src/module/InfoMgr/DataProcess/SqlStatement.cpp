#include "module/InfoMgr/DataProcess/SqlStatement.h"

#include "module/InfoMgr/DataProcess/DbTime.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"

namespace Dizid
{

CSqlStatement& CSqlStatement::Sql(const std::string& piece)
{
    m_strSql += piece;
    return *this;
}

CSqlStatement& CSqlStatement::Int(long long value)
{
    m_values.push_back(Value{Value::Integer, value, 0.0, std::string()});
    return *this;
}

CSqlStatement& CSqlStatement::Key(uint32_t value)
{
    return Int(static_cast<int32_t>(value));
}

CSqlStatement& CSqlStatement::Real(double value)
{
    m_values.push_back(Value{Value::Float, 0, value, std::string()});
    return *this;
}

CSqlStatement& CSqlStatement::Text(const std::string& value)
{
    m_values.push_back(Value{Value::String, 0, 0.0, value});
    return *this;
}

CSqlStatement& CSqlStatement::Null()
{
    m_values.push_back(Value{Value::Nothing, 0, 0.0, std::string()});
    return *this;
}

CSqlStatement& CSqlStatement::DateTime(time_t value)
{
    return Text(DateTimeText(value));
}

CSqlStatement& CSqlStatement::Clock(time_t value)
{
    return Text(ClockText(value));
}

void CSqlStatement::BindTo(CSQLite3Recordset& recordset) const
{
    int position = 1;
    for (const Value& value : m_values)
    {
        switch (value.kind)
        {
        case Value::Integer:
            recordset.BindInt64(position, value.integer);
            break;
        case Value::Float:
            recordset.BindDouble(position, value.real);
            break;
        case Value::String:
            recordset.BindText(position, value.text);
            break;
        case Value::Nothing:
            recordset.BindNull(position);
            break;
        }
        ++position;
    }
}

} // namespace Dizid
