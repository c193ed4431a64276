// Rows of the ATM dialogs' field tables.  The ATM records keep their switches and text types as
// 1 for on (HEX); any other value shows off and a Confirm stores 0 for it, so such a flag comes
// back as 0 or 1.  UI thread.
#pragma once

#include "ui/configkit/Fields.h"

#include <QAbstractButton>

namespace Dizid
{
namespace AtmRows
{

// A flag that is on when the member is 1: on checked for it, off (may be null: a check box)
// checked otherwise.
template <class Record, class Access>
tagField OneFlag(QAbstractButton* on, QAbstractButton* off, CRecordRef<Record> record, Access access,
                 const QString& label)
{
    namespace Kit = qDizid::ConfigKit;
    using Field = std::remove_reference_t<decltype(Kit::Member(record, access))>;
    auto load = [=]
    {
        const bool set = Kit::AsNumber(Kit::Member(record, access)) == 1;
        on->setChecked(set);
        if (off != nullptr)
            off->setChecked(!set);
    };
    auto store = [=] { Kit::Member(record, access) = static_cast<Field>(on->isChecked() ? 1 : 0); };
    return {on, label, load, store, {}, Kit::WatchSignal(on, &QAbstractButton::toggled)};
}

// A field shown whatever applies says, but stored and checked only while it applies: a part of
// the record that a switch turns off keeps its bytes.
inline tagField StoredWhile(std::function<bool()> applies, tagField field)
{
    const tagField guarded = qDizid::ConfigKit::When(std::move(applies), field);
    field.store = guarded.store;
    field.check = guarded.check;
    return field;
}

} // namespace AtmRows
} // namespace Dizid
