// Fuzzing a configuration dialog's form logic below its widgets: the dialog is made once and its
// pages built; each input then names a page, one of its typed fields, a value and changes to the
// page's records as the device sent them.  The page's field table loads the records, the value is
// typed into the field, and the table stores and checks, as Save does.  What must hold, as in the
// form test:
// - records loaded and stored untouched stay byte for byte as read;
// - a typed value is refused by a check of its own field, or reads back through the field's own
//   row exactly as the field showed it (no silent 0, cut or clamp);
// - once saved, the fields loaded again and stored change nothing (a second Save writes nothing).
// UI thread.
#pragma once

#include "support/FormDriver.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/widgets/base/DeviceText.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"

#include <QStackedWidget>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace DizidTest
{

// An input as its bytes say: [page][field][value length][value, UTF-8][patches: offset low,
// offset high, byte ...].  Each patch changes one byte of the page's records taken one after the
// other (the offset wraps round their size), so a short input reaches any field of them.
struct tagFieldFuzzInput
{
    std::uint8_t page = 0;
    std::uint8_t field = 0;
    QString value;
    std::vector<std::pair<std::size_t, std::uint8_t>> patches;
};

inline tagFieldFuzzInput ParseFieldFuzzInput(const std::uint8_t* data, std::size_t size)
{
    tagFieldFuzzInput input;
    std::size_t at = 0;
    auto next = [&] { return at < size ? data[at++] : std::uint8_t(0); };
    input.page = next();
    input.field = next();
    const std::size_t length = std::min<std::size_t>(next(), size - std::min(at, size));
    input.value = QString::fromUtf8(reinterpret_cast<const char*>(data + at), int(length));
    at += length;
    while (at + 3 <= size)
    {
        const std::size_t offset = std::size_t(data[at]) | (std::size_t(data[at + 1]) << 8);
        input.patches.emplace_back(offset, data[at + 2]);
        at += 3;
    }
    return input;
}

// The bytes of an input: the inverse of ParseFieldFuzzInput, for seeds and tests.
inline std::string FieldFuzzBytes(std::uint8_t page, std::uint8_t field, const std::string& value,
                                  const std::vector<std::pair<std::uint16_t, std::uint8_t>>& patches = {})
{
    std::string bytes{char(page), char(field), char(std::min<std::size_t>(value.size(), 255))};
    bytes += value.substr(0, 255);
    for (const auto& [offset, byte] : patches)
        bytes += std::string{char(offset & 0xff), char(offset >> 8), char(byte)};
    return bytes;
}

// Seeds: a number past 16 bits and a number with blanks around it in the first fields of the first
// pages, and a few values over changed records.
inline std::vector<std::string> FieldFuzzSeeds()
{
    std::vector<std::string> seeds;
    for (std::uint8_t page = 0; page < 12; ++page)
        for (std::uint8_t field = 0; field < 12; ++field)
            seeds.push_back(FieldFuzzBytes(page, field, field % 2 == 0 ? "70000" : " 12 "));
    seeds.push_back(FieldFuzzBytes(1, 0, "192.168.1.300", {{40, '9'}, {0, 0xff}}));
    seeds.push_back(FieldFuzzBytes(2, 1, std::string(200, '7')));
    seeds.push_back(FieldFuzzBytes(0, 3,
                                   "a\xe0\xb8\x81"
                                   "b"));
    return seeds;
}

// What a fuzz runner keeps from input to input until a test drops it; never destroyed at exit,
// where the kit's list of tables may already be gone.
template <class State>
std::unique_ptr<State>& HeldFuzzState()
{
    static auto* s_pState = new std::unique_ptr<State>();
    return *s_pState;
}

// The state made at the first input; it goes at exit before the registries its widgets use
// (made with it, so gone before it otherwise).
template <class State>
State& MadeFuzzState()
{
    std::unique_ptr<State>& held = HeldFuzzState<State>();
    if (!held)
    {
        held = std::make_unique<State>();
        std::atexit([] { HeldFuzzState<State>().reset(); });
    }
    return *held;
}

// Stops a fuzz run on a broken rule, saying which; libFuzzer keeps the input.
inline void AbortOnBrokenRule(const std::string& broken)
{
    if (broken.empty())
        return;
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
}

// Whether a widget shows on its page: hidden only as a page of a stack (a tab, a page of the
// dialog) it is not.
inline bool ShowsOnItsPage(const QWidget* widget)
{
    for (const QWidget* at = widget; at != nullptr && !at->isWindow(); at = at->parentWidget())
        if (at->isHidden() && qobject_cast<const QStackedWidget*>(at->parentWidget()) == nullptr)
            return false;
    return widget->isEnabled();
}

class CFieldFuzz
{
public:
    // The pages built in window whose records were read, with the records as they were then.
    explicit CFieldFuzz(QWidget* window)
    {
        std::set<CRecordCopy*> seen;
        for (CConfigPage* page : window->findChildren<CConfigPage*>())
        {
            tagPage entry{page, {}};
            for (CRecordCopy* record : page->Records())
                if (record->CanWrite())
                    entry.records.push_back(record);
            if (entry.records.empty())
                continue;
            for (CRecordCopy* record : entry.records)
                if (seen.insert(record).second)
                    m_baseline.push_back({record, Bytes(*record)});
            m_pages.push_back(entry);
        }
    }

    std::size_t PageCount() const { return m_pages.size(); }

    // One input; what went wrong ("" when all held).
    std::string Run(const std::uint8_t* data, std::size_t size)
    {
        if (m_pages.empty())
            return "no page has records to edit";
        const tagFieldFuzzInput input = ParseFieldFuzzInput(data, size);
        const tagPage& page = m_pages[input.page % m_pages.size()];
        for (const auto& [record, bytes] : m_baseline)
            record->SetLoaded(bytes.data(), bytes.size());
        Patch(page, input.patches);
        CFieldTable& table = page.page->Fields();
        table.Load();
        table.Store();
        if (const std::string changed = Changed(page, Loaded(page)); !changed.empty())
            return Where(page) + "records stored untouched differ from those read: " + changed + " (" +
                   UntouchedCulprit(page) + ")";
        const std::vector<QWidget*> fields = TypedFields(table);
        if (fields.empty())
            return std::string();
        QWidget* field = fields[input.field % fields.size()];
        return TryValue(page, field, input.value);
    }

private:
    struct tagPage
    {
        CConfigPage* page;
        std::vector<CRecordCopy*> records;
    };
    using Snapshot = std::vector<std::vector<char>>;

    static std::vector<char> Bytes(const CRecordCopy& record, bool loaded = true)
    {
        const char* bytes = static_cast<const char*>(loaded ? record.LoadedBytes() : record.WorkingBytes());
        return std::vector<char>(bytes, bytes + record.Size());
    }
    static Snapshot Loaded(const tagPage& page)
    {
        Snapshot bytes;
        for (const CRecordCopy* record : page.records)
            bytes.push_back(Bytes(*record));
        return bytes;
    }
    static Snapshot Working(const tagPage& page)
    {
        Snapshot bytes;
        for (const CRecordCopy* record : page.records)
            bytes.push_back(Bytes(*record, false));
        return bytes;
    }

    // Records with no device command are the client's own, kept as the page made them: only
    // what a device sent is changed.
    static std::vector<CRecordCopy*> DeviceRecords(const tagPage& page)
    {
        std::vector<CRecordCopy*> records;
        for (CRecordCopy* record : page.records)
            if (record->Key().getCommand != 0)
                records.push_back(record);
        return records;
    }

    static void Patch(const tagPage& page, const std::vector<std::pair<std::size_t, std::uint8_t>>& patches)
    {
        const std::vector<CRecordCopy*> records = DeviceRecords(page);
        std::size_t total = 0;
        for (const CRecordCopy* record : records)
            total += record->Size();
        if (total == 0)
            return;
        for (const auto& [offset, byte] : patches)
        {
            std::size_t at = offset % total;
            for (CRecordCopy* record : records)
            {
                if (at < record->Size())
                {
                    std::vector<char> bytes = Bytes(*record);
                    bytes[at] = char(byte);
                    record->SetLoaded(bytes.data(), bytes.size());
                    break;
                }
                at -= record->Size();
            }
        }
    }

    // Where the working copies differ from before ("" when they do not): record and byte.
    static std::string Changed(const tagPage& page, const Snapshot& before)
    {
        for (std::size_t index = 0; index < page.records.size(); ++index)
        {
            const std::vector<char> now = Bytes(*page.records[index], false);
            for (std::size_t at = 0; at < now.size(); ++at)
                if (now[at] != before[index][at])
                    return page.records[index]->Key().name.toStdString() + " byte " + std::to_string(at) +
                           " " + std::to_string(std::uint8_t(before[index][at])) + " -> " +
                           std::to_string(std::uint8_t(now[at]));
        }
        return std::string();
    }

    static std::string Where(const tagPage& page)
    {
        return std::string(page.page->metaObject()->className()) + " " +
               page.page->objectName().toStdString() + " [" +
               (page.records.empty() ? std::string() : page.records.front()->Key().name.toStdString()) +
               "]: ";
    }

    static std::string RowName(const tagField& row)
    {
        return (row.widget != nullptr ? row.widget->objectName().toStdString() : std::string()) + " (" +
               row.label.toStdString() + ")";
    }

    // The first row whose store alone changes the records loaded untouched.
    static std::string UntouchedCulprit(const tagPage& page)
    {
        CFieldTable& table = page.page->Fields();
        const Snapshot loaded = Loaded(page);
        for (CRecordCopy* record : page.records)
            record->Revert();
        table.Load();
        for (const tagField& row : table.Rows())
        {
            if (!row.store)
                continue;
            row.store();
            if (!Changed(page, loaded).empty())
                return "stored by " + RowName(row);
        }
        return "no single row";
    }

    // The typed fields of table an installer can type in (one per widget).
    static std::vector<QWidget*> TypedFields(CFieldTable& table)
    {
        std::vector<QWidget*> fields;
        for (const tagField& row : table.Rows())
            if (row.widget != nullptr && row.load && row.store && IsTypedField(row.widget) &&
                ShowsOnItsPage(row.widget) &&
                std::find(fields.begin(), fields.end(), row.widget) == fields.end())
            {
                const QLineEdit* edit = LineOf(row.widget);
                const auto* spin = qobject_cast<const QAbstractSpinBox*>(row.widget);
                if (edit != nullptr && !edit->isReadOnly() && !(spin != nullptr && spin->isReadOnly()))
                    fields.push_back(row.widget);
            }
        return fields;
    }

    // A check of field's own rows refuses what the table stored.
    static bool RefusedAt(CFieldTable& table, const QWidget* field)
    {
        for (const tagField& row : table.Rows())
            if ((row.widget == field || row.widget == LineOf(const_cast<QWidget*>(field))) && row.check &&
                !row.check().isEmpty())
                return true;
        return false;
    }

    // A number typed with zeros before it or a sign reads back in its plain form; device text
    // never keeps invisible characters.
    static bool SameNumberOrText(const QString& stored, const QString& shown)
    {
        if (SameText(stored, shown) || SameText(stored, qDizid::DeviceText::WithoutControls(shown)))
            return true;
        bool number = false;
        const long long value = shown.trimmed().toLongLong(&number);
        return number && stored == QString::number(value);
    }

    // Text for a report: invisible characters as \uNNNN, at most 40 characters.
    static std::string Escaped(const QString& text)
    {
        QString shown;
        for (const QChar character : text.left(40))
            shown += character.isPrint()
                         ? QString(character)
                         : QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
        return shown.toStdString();
    }

    // Invisible characters are left out of what is typed: device text drops them anyway, and
    // counted against a field's length they would cut visible text no one could type there.
    std::string TryValue(const tagPage& page, QWidget* field, const QString& value)
    {
        const QString typed = qDizid::DeviceText::WithoutControls(value);
        CFieldTable& table = page.page->Fields();
        const std::string where =
            Where(page) + field->objectName().toStdString() + " typed \"" + Escaped(typed) + "\": ";
        const tagTyped entered = TypeInto(field, typed);
        table.Store();
        if (RefusedAt(table, field))
            return std::string();
        // Saved: the records now hold what was stored, as after a successful write.
        for (CRecordCopy* record : page.records)
            record->Commit();
        const Snapshot stored = Working(page);
        table.Load();
        const QString readBack = LineOf(field)->text();
        if (entered.cut)
            return where + "cut to " + std::to_string(LineOf(field)->maxLength()) +
                   " characters while typing and accepted";
        if (!SameNumberOrText(readBack, entered.shown))
            return where + "accepted but reads back as \"" + Escaped(readBack) + "\" (the field showed \"" +
                   Escaped(entered.shown) + "\")";
        table.Store();
        if (const std::string changed = Changed(page, stored); !changed.empty())
            return where + "a second save after a load would write again: " + changed;
        return std::string();
    }

    std::vector<tagPage> m_pages;
    std::vector<std::pair<CRecordCopy*, std::vector<char>>> m_baseline;
};
} // namespace DizidTest
