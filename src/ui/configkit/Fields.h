// The rows of a field table for the usual kinds of field.  Each binds a widget to a member of a
// record's working copy; `access` is a member pointer (&DEZ_X::dwPort) or a callable returning a
// reference to the member ([](DEZ_X& r) -> auto& { return r.struSub.byMode; }).  A page whose
// widget is its own adds a tagField with its own load/store pair.
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHostAddress>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace qDizid
{
namespace ConfigKit
{

template <class Record, class Access>
auto& Member(const CRecordRef<Record>& record, const Access& access)
{
    return std::invoke(access, record.Working());
}

// Connects a widget's change signal: a watch for tagField.
template <class Widget, class Signal>
std::function<void(QObject*, const std::function<void()>&)> WatchSignal(Widget* widget, Signal signal)
{
    return [widget, signal](QObject* context, const std::function<void()>& changed)
    { QObject::connect(widget, signal, context, [changed] { changed(); }); };
}

template <class Field>
long long AsNumber(Field value)
{
    return static_cast<long long>(value);
}

// A number in a spin box; its range is the box's own.
template <class Record, class Access>
tagField Number(QSpinBox* box, CRecordRef<Record> record, Access access, const QString& label)
{
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    return {box,
            label,
            [=] { box->setValue(static_cast<int>(Member(record, access))); },
            [=] { Member(record, access) = static_cast<Field>(box->value()); },
            {},
            WatchSignal(box, &QSpinBox::valueChanged)};
}

// A number typed in a line; text that is no number in [min, max] (or does not fit the member)
// is refused with reason and leaves the member as it was.
template <class Record, class Access>
tagField Number(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label,
                long long min, long long max, const QString& reason)
{
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    auto refused = std::make_shared<bool>(false);
    auto store = [=]
    {
        bool ok = false;
        const long long value = edit->text().trimmed().toLongLong(&ok);
        *refused = !ok || value < min || value > max || value < AsNumber(std::numeric_limits<Field>::min()) ||
                   value > AsNumber(std::numeric_limits<Field>::max());
        if (!*refused)
            Member(record, access) = static_cast<Field>(value);
    };
    return {edit,
            label,
            [=] { edit->setText(QString::number(AsNumber(Member(record, access)))); },
            store,
            [=] { return *refused ? reason : QString(); },
            WatchSignal(edit, &QLineEdit::textChanged)};
}

// Text in a fixed char field, UTF-8, read within the field (no terminator needed) and cut on a
// character boundary so that it keeps a terminator.  check (may be empty) gives a refusal.
template <class Record, class Access>
tagField Text(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label,
              std::function<QString(const QString&)> check = {})
{
    auto load = [=]
    {
        const auto& field = Member(record, access);
        edit->setText(QString::fromUtf8(field, int(strnlen(field, sizeof(field)))));
    };
    auto store = [=]
    {
        auto& field = Member(record, access);
        QByteArray bytes = edit->text().toUtf8();
        qsizetype keep = std::min<qsizetype>(bytes.size(), qsizetype(sizeof(field)) - 1);
        while (keep > 0 && keep < bytes.size() && (uchar(bytes[keep]) & 0xC0) == 0x80)
            --keep;
        std::memset(field, 0, sizeof(field));
        std::memcpy(field, bytes.constData(), size_t(keep));
    };
    auto checkStored = [=]
    {
        const auto& field = Member(record, access);
        return check ? check(QString::fromUtf8(field, int(strnlen(field, sizeof(field))))) : QString();
    };
    return {edit, label, load, store, checkStored, WatchSignal(edit, &QLineEdit::textChanged)};
}

// An IPv4 address in a fixed char field; anything else is refused with reason.
template <class Record, class Access>
tagField IpAddress(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label,
                   const QString& reason)
{
    return Text(edit, record, access, label,
                [reason](const QString& text)
                {
                    const QHostAddress address(text);
                    return address.protocol() == QAbstractSocket::IPv4Protocol ? QString() : reason;
                });
}

// A choice whose items stand for codes (item i for codes[i]).  A code not in the list selects
// nothing, and nothing selected keeps the member's value: an unknown code is never overwritten.
template <class Record, class Access>
tagField Combo(QComboBox* combo, CRecordRef<Record> record, Access access, std::vector<long long> codes,
               const QString& label)
{
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    auto load = [=]
    {
        const auto found = std::find(codes.begin(), codes.end(), AsNumber(Member(record, access)));
        combo->setCurrentIndex(found == codes.end() ? -1 : int(found - codes.begin()));
    };
    auto store = [=]
    {
        const int index = combo->currentIndex();
        if (index >= 0 && index < int(codes.size()))
            Member(record, access) = static_cast<Field>(codes[size_t(index)]);
    };
    return {combo, label, load, store, {}, WatchSignal(combo, &QComboBox::currentIndexChanged)};
}

// On or off: any non-zero value shows checked; storing writes 1 or 0.
template <class Record, class Access>
tagField Check(QCheckBox* box, CRecordRef<Record> record, Access access, const QString& label)
{
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    return {box,
            label,
            [=] { box->setChecked(AsNumber(Member(record, access)) != 0); },
            [=] { Member(record, access) = static_cast<Field>(box->isChecked() ? 1 : 0); },
            {},
            WatchSignal(box, &QCheckBox::toggled)};
}

// One bit of a member; the other bits are kept.
template <class Record, class Access>
tagField Bit(QCheckBox* box, CRecordRef<Record> record, Access access, unsigned int bit, const QString& label)
{
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    static_assert(std::is_integral<Field>::value, "bit fields are integers");
    const auto mask = static_cast<Field>(Field(1) << bit);
    return {box,
            label,
            [=] { box->setChecked((Member(record, access) & mask) != 0); },
            [=]
            {
                auto& field = Member(record, access);
                field = static_cast<Field>(box->isChecked() ? (field | mask) : (field & Field(~mask)));
            },
            {},
            WatchSignal(box, &QCheckBox::toggled)};
}

// A time of day kept as hour and minute members.
template <class Record, class Hour, class Minute>
tagField TimeOfDay(QTimeEdit* edit, CRecordRef<Record> record, Hour hour, Minute minute, const QString& label)
{
    using HourField = std::remove_reference_t<decltype(Member(record, hour))>;
    using MinuteField = std::remove_reference_t<decltype(Member(record, minute))>;
    auto load = [=]
    {
        const QTime time(int(Member(record, hour)), int(Member(record, minute)));
        edit->setTime(time.isValid() ? time : QTime(0, 0));
    };
    auto store = [=]
    {
        Member(record, hour) = static_cast<HourField>(edit->time().hour());
        Member(record, minute) = static_cast<MinuteField>(edit->time().minute());
    };
    return {edit, label, load, store, {}, WatchSignal(edit, &QTimeEdit::timeChanged)};
}

} // namespace ConfigKit
} // namespace qDizid
