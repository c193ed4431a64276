// Every text of a fixed-size device field at its limits: each row of a dialog's field tables that
// keeps its text in the device codec (or Latin-1) is given the cases of DeviceTextCases.h for its
// width, each pasted over the field, then stored and checked by its own row: a text that fits is kept as
// typed and stored whole (a row with a check of its own may refuse it), one that does not is
// refused at the field with the member as it was, and no case is cut or dropped by the field.  The
// field's loaded text typed back gives the loaded bytes back.  UI thread; nothing is written to
// a device (the rows alone are driven).
#pragma once

#include "support/DeviceTextCases.h"
#include "support/FormDriver.h"
#include "ui/configkit/FieldTable.h"
#include "ui/widgets/base/DeviceText.h"

#include <QLineEdit>

#include <set>
#include <string>
#include <vector>

namespace DizidTest
{

// The codec a row's text is kept in, by what it makes of two characters; false for the client's
// own UTF-8 records, which are no device field.
inline bool DeviceFieldCodec(const qDizid::CTextCodec& codec, EFieldCodec& kind)
{
    if (qDizid::DeviceText::Encode(QString(QChar(0x95E8)), 8, codec).bytes == QByteArray::fromHex("c3c5"))
        kind = EFieldCodec::Device;
    else if (qDizid::DeviceText::Encode(QString(QChar(0x00E9)), 8, codec).bytes == QByteArray("\xe9"))
        kind = EFieldCodec::Latin1;
    else
        return false;
    return true;
}

// The findings one a line after the number of fields tried.
inline std::string TextLimitReport(int fields, const std::vector<std::string>& findings)
{
    std::string report = std::to_string(fields) + " device text fields tried\n";
    for (const std::string& finding : findings)
        report += finding + "\n";
    return report;
}

class CTextLimitDriver
{
public:
    // Tries every device text row of window's tables not tried yet; the number of fields tried.
    int TryEveryText(QWidget* window, const std::string& where, std::vector<std::string>& findings)
    {
        int fields = 0;
        for (CFieldTable* table : CFieldTable::Alive())
            for (const tagField& row : table->Rows())
            {
                auto* edit = qobject_cast<QLineEdit*>(row.widget);
                EFieldCodec kind = EFieldCodec::Device;
                if (edit == nullptr || row.text == nullptr || !row.store || edit->window() != window ||
                    row.text->width < 2 || !DeviceFieldCodec(*row.text->codec, kind) ||
                    m_tried.count(edit) != 0 || !qDizid::ConfigKit::RevealField(edit) ||
                    !TakesInput(edit, window))
                    continue;
                m_tried.insert(edit);
                ++fields;
                TryRow(row, edit, kind, where + " " + Name(row), findings);
            }
        return fields;
    }

private:
    static std::string Name(const tagField& row)
    {
        return (row.widget->objectName() + QStringLiteral(" (") + row.label + QLatin1Char(')')).toStdString();
    }

    static QString Refusal(const tagField& row) { return row.check ? row.check() : QString(); }

    static void TryRow(const tagField& row, QLineEdit* edit, EFieldCodec kind, const std::string& where,
                       std::vector<std::string>& findings)
    {
        const QString loaded = edit->text();
        row.store();
        const QByteArray asLoaded = row.text->bytes();
        for (const tagDeviceTextCase& c : DeviceTextCases(int(row.text->width), kind))
        {
            // Pasted over what the field shows: one change, so a page that stores on each change
            // stores no shorter text on the way.
            const QByteArray before = row.text->bytes();
            edit->setFocus();
            edit->selectAll();
            edit->insert(c.typed);
            const std::string at = where + " [" + c.name + "]: ";
            if (edit->text() != c.typed)
            {
                findings.push_back(at + "the field shows \"" + edit->text().left(40).toStdString() +
                                   "\" of what was typed");
                continue;
            }
            row.store();
            const QString refusal = Refusal(row);
            const QByteArray now = row.text->bytes();
            if (c.stored.isEmpty())
            {
                if (refusal.isEmpty())
                    findings.push_back(at + "accepted, stored as \"" + now.toHex().toStdString() + "\"");
                else if (now != before)
                    findings.push_back(at + "refused, yet the member changed");
                continue;
            }
            if (!refusal.isEmpty())
            {
                if (!row.text->ownCheck)
                    findings.push_back(at + "refused: " + refusal.toStdString());
                continue;
            }
            const QByteArray rest = now.mid(c.stored.size());
            if (!now.startsWith(c.stored) || rest.count('\0') != rest.size())
                findings.push_back(at + "stored as \"" + now.toHex().toStdString() + "\"");
        }
        edit->setText(loaded);
        row.store();
        if (row.text->bytes() != asLoaded)
            findings.push_back(where + ": the loaded text typed back does not give the loaded bytes back");
    }

    std::set<QLineEdit*> m_tried;
};

} // namespace DizidTest
