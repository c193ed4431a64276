// The setters' pattern of the information model: change a record under its lock, and write a copy
// of it outside the lock only when something changed.
#pragma once

#include "module/InfoMgr/DataProcess/DataField.h"

#include <mutex>
#include <string>

namespace Dizid
{

// change(record) alters the record and tells whether it changed anything; then write(copy) stores
// the copy with the lock released.  True when the record changed.  Any thread; the mutex is the
// record's own.
template <typename Record, typename Mutex, typename Change, typename Write>
bool ChangeRecord(Mutex& mutex, Record& record, Change change, Write write)
{
    Record changed;
    {
        std::lock_guard<Mutex> guard(mutex);
        if (!change(record))
            return false;
        changed = record;
    }
    write(changed);
    return true;
}

// A text field takes the first N-1 characters of text; false when it held them already.
template <size_t N>
bool ReplaceText(char (&field)[N], const std::string& text)
{
    const std::string wanted = text.substr(0, N - 1);
    if (GetText(field) == wanted)
        return false;
    SetText(field, wanted);
    return true;
}

// A field takes the value; false when it held it already.
template <typename T>
bool ReplaceValue(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace Dizid
