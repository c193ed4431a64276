// The rows of a field table for the usual kinds of field.  Each binds a widget to a member of a
// record's working copy; `access` is a member pointer (&DEZ_X::dwPort) or a callable returning a
// reference to the member ([](DEZ_X& r) -> auto& { return r.struSub.byMode; }).  A page whose
// widget is its own adds a tagField with its own load/store pair.
#pragma once

#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHostAddress>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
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

// The bytes of a member of the working copy in the copy as loaded.
template <class Record, class Field>
const char* LoadedBytesOf(const CRecordRef<Record>& record, const Field& field)
{
    const auto at = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&record.Working());
    return reinterpret_cast<const char*>(&record.Loaded()) + at;
}

// The member as it was loaded (the working copy's member at the same place).
template <class Record, class Field>
Field LoadedValueOf(const CRecordRef<Record>& record, const Field& field)
{
    Field loaded;
    std::memcpy(&loaded, LoadedBytesOf(record, field), sizeof(loaded));
    return loaded;
}

// What a spin box shows for value: the nearest end of its range for a value past it.
inline int SpinValueFor(const QSpinBox* box, long long value)
{
    return static_cast<int>(
        std::clamp(value, static_cast<long long>(box->minimum()), static_cast<long long>(box->maximum())));
}

// A number in a spin box; its range is the box's own.  A value past the range shows as its
// nearest end and is kept while the box shows that, so only a number the user sets is stored.
template <class Record, class Access>
tagField Number(QSpinBox* box, CRecordRef<Record> record, Access access, const QString& label)
{
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    auto store = [=]
    {
        auto& field = Member(record, access);
        const Field loaded = LoadedValueOf(record, field);
        if (box->value() == SpinValueFor(box, AsNumber(loaded)))
            field = loaded;
        else
            field = static_cast<Field>(box->value());
    };
    return {box,   label, [=] { box->setValue(SpinValueFor(box, AsNumber(Member(record, access)))); },
            store, {},    WatchSignal(box, &QSpinBox::valueChanged)};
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

// Text in a fixed char field in codec, at most maxBytes of it (0: the whole field); text that
// reads as the member did when loaded gets the loaded bytes back, so a field left alone (or typed
// back as it was) is no change.  Text that does not fit or that the codec cannot
// hold is refused with its reason and leaves the member as it was; check (may be empty) refuses
// stored text with its own reason.  Trimmed: blanks around the typed text are not stored.
enum class Blanks
{
    Kept,
    Trimmed,
};
template <class Record, class Access>
tagField CodecText(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label,
                   const CTextCodec& codec, size_t maxBytes, std::function<QString(const QString&)> check,
                   Blanks blanks = Blanks::Kept)
{
    auto refusal = std::make_shared<QString>();
    const CTextCodec* used = &codec;
    auto load = [=]
    {
        const auto& field = Member(record, access);
        edit->setText(DeviceText::Read(field, sizeof(field), *used));
    };
    auto store = [=]
    {
        auto& field = Member(record, access);
        const char* loaded = LoadedBytesOf(record, field);
        // Invisible characters go before the blanks are trimmed: a control character pasted
        // before a blank would otherwise keep that blank in the stored text.
        const QString visible = DeviceText::WithoutControls(edit->text());
        const QString text = blanks == Blanks::Trimmed ? visible.trimmed() : visible;
        const QString read = DeviceText::Read(loaded, sizeof(field), *used);
        refusal->clear();
        // Left as read (blanks the device keeps around it too) or typed back as it was.
        if (visible == read || text == read)
            std::memcpy(field, loaded, sizeof(field));
        else
            *refusal = DeviceText::WriteTo(text, field, sizeof(field), maxBytes, *used);
    };
    auto checkStored = [=]
    {
        if (!refusal->isEmpty() || !check)
            return *refusal;
        const auto& field = Member(record, access);
        return check(DeviceText::Read(field, sizeof(field), *used));
    };
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    auto bytes = std::make_shared<tagTextBytes>();
    bytes->width = maxBytes != 0 ? maxBytes : sizeof(Field);
    bytes->codec = used;
    bytes->ownCheck = bool(check);
    bytes->bytes = [=]
    {
        const auto& field = Member(record, access);
        return QByteArray(reinterpret_cast<const char*>(&field), int(sizeof(field)));
    };
    return {
        edit, label, load, store, checkStored, WatchSignal(edit, &QLineEdit::textChanged), std::move(bytes)};
}

// Text of the client's own records: UTF-8, with room for the terminator they need.
template <class Record, class Access>
tagField Text(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label,
              std::function<QString(const QString&)> check = {})
{
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    static_assert(std::is_array<Field>::value, "text lives in a char array");
    return CodecText(edit, record, access, label, DeviceText::Utf8(), sizeof(Field) - 1, std::move(check));
}

// Text of a device field in the device codec (taken when the row is made), at most maxBytes of
// it (0: the whole field, which then has no terminator).
template <class Record, class Access>
tagField DeviceTextRow(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label,
                       std::function<QString(const QString&)> check = {}, size_t maxBytes = 0)
{
    return CodecText(edit, record, access, label, DeviceText::Codec(), maxBytes, std::move(check));
}

// DeviceTextRow without the blanks around the typed text.
template <class Record, class Access>
tagField TrimmedDeviceTextRow(QLineEdit* edit, CRecordRef<Record> record, Access access, const QString& label,
                              std::function<QString(const QString&)> check = {}, size_t maxBytes = 0)
{
    return CodecText(edit, record, access, label, DeviceText::Codec(), maxBytes, std::move(check),
                     Blanks::Trimmed);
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

// What the address and mask rows refuse, in the page's own words.
struct tagIpv4Texts
{
    QString addressEmpty;
    QString addressWrong;
    QString maskEmpty;
    QString maskWrong;
    // "0.0.0.0" stands for "none" in the mask (and the address) of some records.
    bool noneAllowed = false;
};

// An IPv4 address (first number 1-223) and its mask (contiguous), each in a fixed char field of
// the device record.
template <class Record, class Address, class Mask>
std::vector<tagField> Ipv4WithMask(QLineEdit* address, QLineEdit* mask, CRecordRef<Record> record,
                                   Address addressAccess, Mask maskAccess, const QString& label,
                                   const tagIpv4Texts& texts)
{
    auto rule = [texts](bool (*valid)(const QString&), const QString& empty, const QString& wrong)
    {
        return [=](const QString& text)
        {
            if (text.isEmpty())
                return empty;
            if (texts.noneAllowed && text == QLatin1String("0.0.0.0"))
                return QString();
            return valid(text) ? QString() : wrong;
        };
    };
    return {
        DeviceTextRow(address, record, addressAccess, label,
                      rule(&IsAvailableIpv4, texts.addressEmpty, texts.addressWrong)),
        DeviceTextRow(mask, record, maskAccess, label, rule(&IsNetMask, texts.maskEmpty, texts.maskWrong))};
}

// Selects the item at index; with none (-1, a code no item stands for) the box shows the code
// itself, so a value the list cannot name never looks like an empty choice.
inline void ShowChoice(QComboBox* combo, int index, long long code)
{
    combo->setPlaceholderText(
        index < 0 ? QCoreApplication::translate("ConfigKit", "%1 (not in the list)").arg(code) : QString());
    combo->setCurrentIndex(index);
}

// Selects the item carrying code as its data, or shows the code as ShowChoice does.
inline void ShowCode(QComboBox* combo, long long code)
{
    ShowChoice(combo, combo->findData(qlonglong(code)), code);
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
        const long long code = AsNumber(Member(record, access));
        const auto found = std::find(codes.begin(), codes.end(), code);
        ShowChoice(combo, found == codes.end() ? -1 : int(found - codes.begin()), code);
    };
    auto store = [=]
    {
        const int index = combo->currentIndex();
        if (index >= 0 && index < int(codes.size()))
            Member(record, access) = static_cast<Field>(codes[size_t(index)]);
    };
    return {combo, label, load, store, {}, WatchSignal(combo, &QComboBox::currentIndexChanged)};
}

// A choice whose items carry their codes as item data; the list may be refilled per device.  A
// code no item carries selects nothing, and nothing selected keeps the member as it was.
template <class Record, class Access>
tagField DataCombo(QComboBox* combo, CRecordRef<Record> record, Access access, const QString& label)
{
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    auto load = [=] { ShowCode(combo, AsNumber(Member(record, access))); };
    auto store = [=]
    {
        if (combo->currentIndex() >= 0)
            Member(record, access) = static_cast<Field>(combo->currentData().toLongLong());
    };
    return {combo, label, load, store, {}, WatchSignal(combo, &QComboBox::currentIndexChanged)};
}

// A value of width bits from bit shift of a member, chosen by item data as DataCombo; the other
// bits are kept.
template <class Record, class Access>
tagField BitsCombo(QComboBox* combo, CRecordRef<Record> record, Access access, unsigned int shift,
                   unsigned int width, const QString& label)
{
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    static_assert(std::is_integral<Field>::value, "bit fields are integers");
    const unsigned long long mask = ((width >= 64 ? 0ULL : (1ULL << width)) - 1ULL) << shift;
    auto load = [=]
    {
        const unsigned long long value =
            (static_cast<unsigned long long>(Member(record, access)) & mask) >> shift;
        ShowCode(combo, qlonglong(value));
    };
    auto store = [=]
    {
        if (combo->currentIndex() < 0)
            return;
        auto& field = Member(record, access);
        const unsigned long long value = static_cast<unsigned long long>(combo->currentData().toLongLong())
                                         << shift;
        field = static_cast<Field>((static_cast<unsigned long long>(field) & ~mask) | (value & mask));
    };
    return {combo, label, load, store, {}, WatchSignal(combo, &QComboBox::currentIndexChanged)};
}

// A field the device may lack: loaded, stored and checked only while applies() holds, so a
// field the device's abilities leave out keeps its member as it was.
inline tagField When(std::function<bool()> applies, tagField field)
{
    const auto guard = [applies](std::function<void()> step) -> std::function<void()>
    {
        if (!step)
            return {};
        return [applies, step]
        {
            if (applies())
                step();
        };
    };
    field.load = guard(std::move(field.load));
    field.store = guard(std::move(field.store));
    if (field.check)
        field.check = [applies, check = std::move(field.check)] { return applies() ? check() : QString(); };
    return field;
}

// A check across fields, shown at widget: no load or store of its own.
inline tagField Rule(QWidget* widget, const QString& label, std::function<QString()> check)
{
    return {widget, label, {}, {}, std::move(check), {}};
}

// On or off: any non-zero value shows checked; a box the user changes stores 1 or 0, one left
// as loaded keeps the code it showed.
template <class Record, class Access>
tagField Check(QCheckBox* box, CRecordRef<Record> record, Access access, const QString& label)
{
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    auto store = [=]
    {
        auto& field = Member(record, access);
        const Field loaded = LoadedValueOf(record, field);
        if (box->isChecked() == (AsNumber(loaded) != 0))
            field = loaded;
        else
            field = static_cast<Field>(box->isChecked() ? 1 : 0);
    };
    return {box,   label, [=] { box->setChecked(AsNumber(Member(record, access)) != 0); },
            store, {},    WatchSignal(box, &QCheckBox::toggled)};
}

// On (1) or off (0) as the device counts them: only 1 shows checked.  Any other code shows off
// and is kept while the box stays as loaded, so a code the page cannot show is never overwritten
// unasked; a box the user changes stores 1 or 0.
template <class Record, class Access>
tagField OnOff(QCheckBox* box, CRecordRef<Record> record, Access access, const QString& label)
{
    using Field = std::remove_reference_t<decltype(Member(record, access))>;
    auto store = [=]
    {
        auto& field = Member(record, access);
        const Field loaded = LoadedValueOf(record, field);
        if (box->isChecked() == (AsNumber(loaded) == 1))
            field = loaded;
        else
            field = static_cast<Field>(box->isChecked() ? 1 : 0);
    };
    return {box,   label, [=] { box->setChecked(AsNumber(Member(record, access)) == 1); },
            store, {},    WatchSignal(box, &QCheckBox::toggled)};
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
    // A time the device sent that is none (hour 25) shows as midnight and is kept while the
    // editor shows that.
    auto store = [=]
    {
        auto& hourField = Member(record, hour);
        auto& minuteField = Member(record, minute);
        const HourField loadedHour = LoadedValueOf(record, hourField);
        const MinuteField loadedMinute = LoadedValueOf(record, minuteField);
        const QTime loaded(int(AsNumber(loadedHour)), int(AsNumber(loadedMinute)));
        if (edit->time() == (loaded.isValid() ? loaded : QTime(0, 0)))
        {
            hourField = loadedHour;
            minuteField = loadedMinute;
            return;
        }
        hourField = static_cast<HourField>(edit->time().hour());
        minuteField = static_cast<MinuteField>(edit->time().minute());
    };
    return {edit, label, load, store, {}, WatchSignal(edit, &QTimeEdit::timeChanged)};
}

// What names the entry of many that a page shows (an exception type, an alarm input): the
// boxes the user chooses it with and named(), the entry they name now (-1: none).
struct tagChooser
{
    std::vector<QComboBox*> boxes;
    std::function<int()> named;
};

// One box whose item data is the entry, one of entries (0 to entries - 1).
inline tagChooser ChooserByData(QComboBox* box, int entries)
{
    return {{box},
            [box, entries]
            {
                bool ok = false;
                const int entry = box->currentData().toInt(&ok);
                return ok && entry >= 0 && entry < entries ? entry : -1;
            }};
}

struct tagChosenEntryRows
{
    std::function<int()> current; // the entry the rows show; -1 for none
    std::vector<tagField> rows;   // for the page's table, in this order
};

// Rows that edit the entry the chooser names.  rowsOf(entry) makes the rows of one entry, on
// the same widgets in the same order for every entry; a row that only shows something of the
// entry (whether a box is enabled for it) is a row with a load alone.  Loading the table takes
// the entry the chooser names as it stands.  When the user moves a chooser after that, the rows
// are stored into the entry being left, then loaded from the entry now named, and the move is
// no change of its own; an entry whose stored rows are refused keeps the chooser on it and the
// refusal shows at its field.  With no entry named the rows neither load, store nor check.
inline tagChosenEntryRows ChosenEntryRows(tagChooser chooser, int entries,
                                          const std::function<std::vector<tagField>(int entry)>& rowsOf)
{
    struct tagState
    {
        tagChooser chooser;
        std::vector<std::vector<tagField>> rows; // by entry
        int entry = -1;
        bool loaded = false; // before the table's first load a move has nothing shown to store
        bool moving = false;
        std::vector<int> indices; // of the boxes, for a move taken back

        const tagField* Row(size_t column) const
        {
            return entry >= 0 && entry < int(rows.size()) ? &rows[size_t(entry)][column] : nullptr;
        }
        void Remember()
        {
            indices.clear();
            for (const QComboBox* box : chooser.boxes)
                indices.push_back(box->currentIndex());
        }
        void TakeBack()
        {
            for (size_t i = 0; i < chooser.boxes.size(); ++i)
            {
                const QSignalBlocker blocker(chooser.boxes[i]);
                chooser.boxes[i]->setCurrentIndex(indices[i]);
            }
        }
        void LoadShown()
        {
            if (entry < 0)
                return;
            std::vector<std::unique_ptr<QSignalBlocker>> blockers;
            for (const tagField& row : rows[size_t(entry)])
                if (row.widget != nullptr)
                    blockers.push_back(std::make_unique<QSignalBlocker>(row.widget));
            for (const tagField& row : rows[size_t(entry)])
                if (row.load)
                    row.load();
        }
        // The refusal of the entry shown, once stored.
        std::optional<tagInvalidField> StoreShown() const
        {
            if (entry < 0)
                return std::nullopt;
            for (const tagField& row : rows[size_t(entry)])
                if (row.store)
                    row.store();
            for (const tagField& row : rows[size_t(entry)])
                if (row.check)
                    if (const QString reason = row.check(); !reason.isEmpty())
                        return tagInvalidField{row.widget, row.label, reason};
            return std::nullopt;
        }
        void Move()
        {
            if (!loaded || moving)
                return;
            if (chooser.named() == entry)
                return Remember();
            moving = true;
            if (const std::optional<tagInvalidField> refused = StoreShown())
            {
                TakeBack();
                moving = false;
                ShowRefusal(*refused);
                return;
            }
            entry = chooser.named();
            LoadShown();
            Remember();
            moving = false;
        }
    };
    auto state = std::make_shared<tagState>();
    state->chooser = std::move(chooser);
    for (int entry = 0; entry < entries; ++entry)
        state->rows.push_back(rowsOf(entry));
    for (QComboBox* box : state->chooser.boxes)
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [state] { state->Move(); });

    tagChosenEntryRows made;
    made.current = [state] { return state->entry; };
    QWidget* first = state->chooser.boxes.empty() ? nullptr : state->chooser.boxes.front();
    made.rows.push_back({first,
                         QString(),
                         [state]
                         {
                             state->entry = state->chooser.named();
                             state->loaded = true;
                             state->Remember();
                         },
                         {},
                         {},
                         {}});
    const size_t columns = state->rows.empty() ? 0 : state->rows.front().size();
    for (size_t column = 0; column < columns; ++column)
    {
        const tagField& model = state->rows.front()[column];
        tagField row{model.widget, model.label, {}, {}, {}, {}};
        row.load = [state, column]
        {
            if (const tagField* shown = state->Row(column); shown != nullptr && shown->load)
                shown->load();
        };
        row.store = [state, column]
        {
            if (const tagField* shown = state->Row(column); shown != nullptr && shown->store)
                shown->store();
        };
        row.check = [state, column]
        {
            const tagField* shown = state->Row(column);
            return shown != nullptr && shown->check ? shown->check() : QString();
        };
        // A text column of a fixed-size device field in some entry (another may hold none there).
        const tagTextBytes* texts = nullptr;
        for (const std::vector<tagField>& entryRows : state->rows)
            if (texts == nullptr && entryRows[column].text != nullptr)
                texts = entryRows[column].text.get();
        if (texts != nullptr)
        {
            auto text = std::make_shared<tagTextBytes>(*texts);
            text->bytes = [state, column]
            {
                const tagField* shown = state->Row(column);
                return shown != nullptr && shown->text != nullptr ? shown->text->bytes() : QByteArray();
            };
            row.text = std::move(text);
        }
        if (model.watch)
            row.watch = [state, watch = model.watch](QObject* context, const std::function<void()>& changed)
            {
                watch(context,
                      [state, changed]
                      {
                          if (!state->moving)
                              changed();
                      });
            };
        made.rows.push_back(std::move(row));
    }
    return made;
}

} // namespace ConfigKit
} // namespace qDizid
