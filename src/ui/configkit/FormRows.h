// Rows for the small settings dialogs a configuration page opens (e-mail, FTP, PPPoE, ...): texts
// typed with blanks around them, secrets the device never shows, and a dialog's checks that run
// across its fields in an order of their own.  UI thread.
#pragma once

#include "ui/configkit/Fields.h"

#include <optional>
#include <utility>

namespace qDizid
{
namespace ConfigKit
{

// Device text as typed, blanks around it dropped: stored in the device codec within maxBytes
// (0: the field) whole, or refused at the field and the member left as it was.
template <class Record, class Access>
tagField TrimmedDeviceText(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label,
                           size_t maxBytes = 0)
{
    auto refusal = std::make_shared<QString>();
    auto load = [=]
    {
        const auto& field = Member(record, access);
        edit->setText(DeviceText::Read(field, maxBytes == 0 ? sizeof(field) : maxBytes));
    };
    auto store = [=]
    {
        auto& field = Member(record, access);
        *refusal =
            DeviceText::WriteTo(edit->text().trimmed(), field, sizeof(field), maxBytes, DeviceText::Codec());
    };
    return {edit, label, load, store, [=] { return *refusal; }, WatchSignal(edit, &QLineEdit::textChanged)};
}

// A secret the device keeps but never shows (a password): the field loads empty, an empty entry
// keeps the stored bytes, anything else is stored as TrimmedDeviceText.
template <class Record, class Access>
tagField Secret(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label,
                size_t maxBytes = 0)
{
    tagField row = TrimmedDeviceText(edit, record, access, label, maxBytes);
    row.load = [edit] { edit->clear(); };
    row.store = [edit, store = row.store]
    {
        if (!edit->text().trimmed().isEmpty())
            store();
    };
    // A cleared entry refuses nothing: the last refusal belongs to text no longer there.
    row.check = [edit, check = row.check] { return edit->text().trimmed().isEmpty() ? QString() : check(); };
    return row;
}

// Where a dialog's check chain stops: the index of the field in the chain's list, and why.
struct tagRefusalAt
{
    int field = 0;
    QString reason;
};

// A dialog's checks in their own order across its fields: check gives the first refusal of the
// whole chain and the field it names (an index into fields).  One rule row per field, so the
// table shows the refusal at that field; added before the fields' own rows, the chain comes first.
inline std::vector<tagField> CheckChain(std::vector<std::pair<QWidget*, QString>> fields,
                                        std::function<std::optional<tagRefusalAt>()> check)
{
    std::vector<tagField> rows;
    for (int index = 0; index < int(fields.size()); ++index)
    {
        rows.push_back(Rule(fields[size_t(index)].first, fields[size_t(index)].second,
                            [check, index]
                            {
                                const std::optional<tagRefusalAt> refused = check();
                                return refused && refused->field == index ? refused->reason : QString();
                            }));
    }
    return rows;
}

} // namespace ConfigKit
} // namespace qDizid
