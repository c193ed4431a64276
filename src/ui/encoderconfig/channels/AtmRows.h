// Rows of the ATM dialogs' field tables.  The ATM records keep their switches and text types as
// 1 for on (HEX); any other value shows off and a Confirm stores 0 for it, so such a flag comes
// back as 0 or 1.  UI thread.
#pragma once

#include "ui/configkit/FormRows.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace Dizid
{
namespace AtmRows
{

// Which values of a flag show it on.
enum class OnWhen
{
    One,
    NonZero,
};

// A flag: on checked while it shows on, off (may be null: a check box) otherwise; stored as 1 or 0.
template <class Record, class Access>
tagField Flag(QAbstractButton* on, QAbstractButton* off, CRecordRef<Record> record, Access access,
              const QString& label, OnWhen shown)
{
    namespace Kit = qDizid::ConfigKit;
    using Field = std::remove_reference_t<decltype(Kit::Member(record, access))>;
    auto load = [=]
    {
        const long long value = Kit::AsNumber(Kit::Member(record, access));
        const bool set = shown == OnWhen::One ? value == 1 : value != 0;
        on->setChecked(set);
        if (off != nullptr)
            off->setChecked(!set);
    };
    auto store = [=] { Kit::Member(record, access) = static_cast<Field>(on->isChecked() ? 1 : 0); };
    return {on, label, load, store, {}, Kit::WatchSignal(on, &QAbstractButton::toggled)};
}

// A flag that is on when the member is 1.
template <class Record, class Access>
tagField OneFlag(QAbstractButton* on, QAbstractButton* off, CRecordRef<Record> record, Access access,
                 const QString& label)
{
    return Flag(on, off, record, access, label, OnWhen::One);
}

// A number typed as decimal text (the field's validator keeps it in range), stored as typed; an
// empty text stores 0, the dialog's checks refuse it where a number is needed.
template <class Record, class Access>
tagField NumberText(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label)
{
    namespace Kit = qDizid::ConfigKit;
    using Field = std::remove_reference_t<decltype(Kit::Member(record, access))>;
    return {edit,
            label,
            [=] { edit->setText(QString::number(Kit::AsNumber(Kit::Member(record, access)))); },
            [=] { Kit::Member(record, access) = static_cast<Field>(edit->text().trimmed().toUInt()); },
            {},
            Kit::WatchSignal(edit, &QLineEdit::textChanged)};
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

// A text row whose field is shown whole: the validator that limits typing (to fewer bytes than
// the field holds) would cut a text the device filled to the field's width when it is set, and a
// Confirm would then store it cut.
inline tagField ShownWhole(tagField row)
{
    auto* edit = qobject_cast<QLineEdit*>(row.widget);
    if (edit == nullptr || !row.load)
        return row;
    row.load = [edit, load = row.load]
    {
        const QPointer<const QValidator> validator = edit->validator();
        edit->setValidator(nullptr);
        load();
        edit->setValidator(validator);
    };
    return row;
}

// A device text of an ATM record: TrimmedDeviceText shown whole.
template <class Record, class Access>
tagField AtmText(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label)
{
    return ShownWhole(qDizid::ConfigKit::TrimmedDeviceText(edit, record, access, label));
}

} // namespace AtmRows
} // namespace Dizid
