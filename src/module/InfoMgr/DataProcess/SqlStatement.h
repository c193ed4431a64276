// An SQL text with the values bound to its "?" parameters, in order.
//
// Every value of a table statement goes through here: values are never formatted
// into the SQL text, so quotes, "%s" or ";--" in a text are stored as they are.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace Dizid
{

class CSQLite3Recordset;

class CSqlStatement
{
public:
    explicit CSqlStatement(std::string sql = std::string()) : m_strSql(std::move(sql)) {}

    // Appends SQL text (fixed pieces only, never a value).
    CSqlStatement& Sql(const std::string& piece);

    CSqlStatement& Int(long long value);
    // An unsigned 32-bit key or link, stored as the signed 32-bit value, so that
    // "no row" (all bits set) is stored as -1.
    CSqlStatement& Key(uint32_t value);
    CSqlStatement& Flag(bool value) { return Int(value ? 1 : 0); }
    CSqlStatement& Real(double value);
    CSqlStatement& Text(const std::string& value);
    CSqlStatement& Null();
    // A point in time as local date-time text ("0000-00-00 00:00:00" when negative).
    CSqlStatement& DateTime(time_t value);
    // A time of day as local "%H:%M:%S" text ("00:00:00" when negative).
    CSqlStatement& Clock(time_t value);

    // Marks the statement as one that must not run: a value could not be prepared
    // (a secret that could not be encrypted).  The runners refuse it.
    CSqlStatement& Refuse()
    {
        m_bRefused = true;
        return *this;
    }
    bool IsRefused() const { return m_bRefused; }

    const std::string& GetSql() const { return m_strSql; }
    size_t GetValueCount() const { return m_values.size(); }
    // Binds the values to positions 1, 2, ... of a prepared statement.
    void BindTo(CSQLite3Recordset& recordset) const;

private:
    struct Value
    {
        enum Kind
        {
            Integer,
            Float,
            String,
            Nothing
        } kind;
        long long integer;
        double real;
        std::string text;
    };

    std::string m_strSql;
    std::vector<Value> m_values;
    bool m_bRefused = false;
};

} // namespace Dizid
