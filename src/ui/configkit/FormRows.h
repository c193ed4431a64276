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

// Device text as typed, blanks around it dropped: stored in the device codec (or in codec, when
// given) within maxBytes (0: the field) whole, or refused at the field and the member left as it
// was.  Text that reads as the member did when loaded gets the loaded bytes back, so a field left
// alone (or typed back as it was) is no change.
template <class Record, class Access>
tagField TrimmedDeviceText(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label,
                           size_t maxBytes = 0, const CTextCodec* codec = nullptr)
{
    return CodecText(edit, record, access, label, codec != nullptr ? *codec : DeviceText::Codec(), maxBytes,
                     {}, Blanks::Trimmed);
}

// A secret the device keeps but never shows (a password): the field loads empty, an empty entry
// keeps the bytes as loaded, anything else is stored as typed, blanks around it trimmed or kept
// as blanks says (a kept blank is part of the secret, and a blank entry is not empty).
template <class Record, class Access>
tagField Secret(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label,
                size_t maxBytes = 0, const CTextCodec* codec = nullptr, Blanks blanks = Blanks::Trimmed)
{
    tagField row = CodecText(edit, record, access, label, codec != nullptr ? *codec : DeviceText::Codec(),
                             maxBytes, {}, blanks);
    const auto entered = [edit, blanks]
    { return !(blanks == Blanks::Trimmed ? edit->text().trimmed() : edit->text()).isEmpty(); };
    row.load = [edit] { edit->clear(); };
    row.store = [=, store = row.store]
    {
        if (entered())
            return store();
        auto& field = Member(record, access);
        std::memcpy(field, LoadedBytesOf(record, field), sizeof(field));
    };
    // A cleared entry refuses nothing: the last refusal belongs to text no longer there.
    row.check = [entered, check = row.check] { return entered() ? check() : QString(); };
    return row;
}

// A port typed as text: stored as the port, 0 for text that is no port 1-65535 (the dialog's
// checks refuse it where the device needs one); no check of its own.  A port never set (0) shows
// as unsetShows when one is given: the service's usual port, not a 0 the checks would refuse.
template <class Record, class Access>
tagField PortText(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label,
                  unsigned unsetShows = 0)
{
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    auto store = [=]
    {
        bool ok = false;
        const uint value = edit->text().trimmed().toUInt(&ok);
        Member(record, access) = static_cast<Field>(ok && value <= 65535 ? value : 0);
    };
    auto load = [=]
    {
        const long long port = AsNumber(Member(record, access));
        edit->setText(QString::number(port == 0 && unsetShows != 0 ? unsetShows : port));
    };
    return {edit, label, load, store, {}, WatchSignal(edit, &QLineEdit::textChanged)};
}

// Where a dialog's check chain stops: the index of the field in the chain's list, and why.
struct tagRefusalAt
{
    int field = 0;
    QString reason;
};

// A logic class's refusal ({field, message}, field an enumeration in the chain's order) for a
// check chain whose first field is the enumeration's value first.
template <class Problem>
std::optional<tagRefusalAt> RefusalAt(const std::optional<Problem>& problem, int first = 0)
{
    if (!problem)
        return std::nullopt;
    return tagRefusalAt{int(problem->field) - first, problem->message};
}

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
