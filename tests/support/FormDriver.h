// The form test of the configuration dialogs: every typed field of a dialog's field tables is
// given the values an installer gets wrong, then saved.  Each must end refused at its own field
// (the program's tool tip there) or with exactly the typed text (blanks around it dropped)
// reaching the device, read back through the field's own row; a second Save writes nothing.
// Anything else is a finding.  The same walk records which controls were ever usable
// (CReachability).  UI thread; the device side is whatever target.writes counts.
#pragma once

#include "support/Pump.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FieldTable.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolLabel.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace DizidTest
{

// What a dialog is walked with: its window, its Save (or Confirm), and the device writes since
// the last call of writes (which starts counting anew).
struct tagFormTarget
{
    std::string name; // device and dialog, for the findings
    QWidget* window = nullptr;
    std::function<void()> save;
    std::function<unsigned long long()> writes;
};

struct tagFormFinding
{
    std::string where; // target, field
    std::string value;
    std::string what;
};

// A wrong value: what it stands for and the text typed.
struct tagWrongValue
{
    const char* what;
    QString text;
};

// The values an installer gets wrong in edit (loaded with loaded): one past each end of the range
// the field's validator names, 0, -1, empty, 200 characters, a character the device codec lacks
// and the loaded text with blanks around it.
inline std::vector<tagWrongValue> WrongValues(const QLineEdit* edit, const QString& loaded)
{
    std::vector<tagWrongValue> values;
    if (const auto* range = qobject_cast<const QIntValidator*>(edit->validator()); range != nullptr)
    {
        values.push_back(
            {"one below the range", QString::number(static_cast<long long>(range->bottom()) - 1)});
        values.push_back({"one above the range", QString::number(static_cast<long long>(range->top()) + 1)});
    }
    values.push_back({"zero", QStringLiteral("0")});
    values.push_back({"minus one", QStringLiteral("-1")});
    values.push_back({"a number past 16 bits", QStringLiteral("70000")});
    values.push_back({"empty", QString()});
    values.push_back({"200 characters", QString(200, QLatin1Char('7'))});
    values.push_back({"a character the codec lacks", QStringLiteral("a\u0E01b")});
    if (!loaded.trimmed().isEmpty())
        values.push_back({"blanks around", QStringLiteral(" ") + loaded.trimmed() + QStringLiteral(" ")});
    return values;
}

// A finding known and not mended yet: the field (part of its place), the value (empty: any) and
// why it stays.
struct tagOpenFinding
{
    const char* field;
    const char* value;
    const char* reason;
};

// The findings no open one explains, one a line; empty when there are none.
inline std::string Unexplained(const std::vector<tagFormFinding>& findings,
                               const std::vector<tagOpenFinding>& open)
{
    std::string report;
    for (const tagFormFinding& finding : findings)
    {
        bool known = false;
        for (const tagOpenFinding& entry : open)
            known = known || (finding.where.find(entry.field) != std::string::npos &&
                              (std::string(entry.value).empty() || finding.value == entry.value));
        if (!known)
            report += finding.where + " [" + finding.value + "]: " + finding.what + "\n";
    }
    return report;
}

// Answers every question and box that comes up while it lives with Cancel (a question that
// restarts a device, a failure box), and keeps their texts.
class CBoxCloser
{
public:
    CBoxCloser()
    {
        QObject::connect(&m_poll, &QTimer::timeout,
                         [this]
                         {
                             auto* box = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
                             if (box == nullptr)
                                 return;
                             QStringList texts;
                             for (const QLabel* label : box->findChildren<QLabel*>())
                                 if (!label->text().isEmpty())
                                     texts << label->text();
                             m_texts << texts.join(QLatin1Char(' '));
                             box->reject();
                         });
        m_poll.start(5);
    }
    QStringList Take()
    {
        QStringList texts = m_texts;
        m_texts.clear();
        return texts;
    }

private:
    QTimer m_poll;
    QStringList m_texts;
};

// Which controls of the walked dialogs were ever usable (shown and enabled), and in which state
// first.  A control is named by its object name within its dialog's class.
class CReachability
{
public:
    void Look(QWidget* window, const std::string& state)
    {
        for (QWidget* control : Controls(window))
        {
            const std::string name = Name(window, control);
            if (name.empty())
                continue;
            tagSeen& seen = m_seen[name];
            if (seen.usable || !control->isVisibleTo(window) || !control->isEnabled())
            {
                seen.shown = seen.shown || control->isVisibleTo(window);
                continue;
            }
            seen.usable = true;
            seen.shown = true;
            seen.state = state;
        }
    }
    // The controls never usable anywhere, and whether each was at least shown.
    std::vector<std::pair<std::string, bool>> NeverUsable() const
    {
        std::vector<std::pair<std::string, bool>> names;
        for (const auto& [name, seen] : m_seen)
            if (!seen.usable)
                names.emplace_back(name, seen.shown);
        return names;
    }
    std::string FirstUsable(const std::string& name) const
    {
        const auto found = m_seen.find(name);
        return found == m_seen.end() ? std::string() : found->second.state;
    }
    size_t Count() const { return m_seen.size(); }

    static std::vector<QWidget*> Controls(QWidget* window)
    {
        std::vector<QWidget*> controls;
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(widget) != nullptr ||
                qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QComboBox*>(widget) != nullptr ||
                qobject_cast<QAbstractSpinBox*>(widget) != nullptr)
                if (qobject_cast<QLineEdit*>(widget) == nullptr ||
                    qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ==
                        nullptr)                                                     // a spin box's own line
                    if (qobject_cast<QComboBox*>(widget->parentWidget()) == nullptr) // a combo box's own line
                        controls.push_back(widget);
        return controls;
    }
    static std::string Name(QWidget* window, QWidget* control)
    {
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
            return std::string();
        return std::string(window->metaObject()->className()) + "/" + control->objectName().toStdString();
    }

private:
    struct tagSeen
    {
        bool shown = false;
        bool usable = false;
        std::string state;
    };
    std::map<std::string, tagSeen> m_seen;
};

// Shows each state a page's boxes give: every shown, enabled check box turned and back, every
// choice of every shown, enabled list taken and the first one back, the first row of every
// shown table chosen, each looked at; then the same on each tab of the page's tab widgets.
inline void TryStates(QWidget* window, const std::string& state, CReachability& reach)
{
    reach.Look(window, state);
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
    {
        if (!box->isVisibleTo(window) || !box->isEnabled())
            continue;
        box->click();
        Pump();
        reach.Look(window, state + ", " + box->objectName().toStdString() + " turned");
        box->click();
        Pump();
    }
    for (QComboBox* list : window->findChildren<QComboBox*>())
    {
        if (!list->isVisibleTo(window) || !list->isEnabled() || list->count() > 64)
            continue;
        const int shown = list->currentIndex();
        for (int item = 0; item < list->count(); ++item)
        {
            list->setCurrentIndex(item);
            Pump();
            reach.Look(window, state + ", " + list->objectName().toStdString() + " at " +
                                   list->itemText(item).toStdString());
        }
        list->setCurrentIndex(shown);
        Pump();
    }
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
    {
        if (!view->isVisibleTo(window) || view->model() == nullptr || view->model()->rowCount() == 0 ||
            qobject_cast<QComboBox*>(view->parentWidget()) != nullptr)
            continue;
        const QModelIndex first = view->model()->index(0, 0);
        view->setCurrentIndex(first);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
        Pump();
        reach.Look(window, state + ", a row of " + view->objectName().toStdString() + " chosen");
    }
}

inline void TryBoxes(QWidget* window, const std::string& state, CReachability& reach)
{
    TryStates(window, state, reach);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
    {
        if (!tabs->isVisibleTo(window))
            continue;
        const int shown = tabs->currentIndex();
        for (int tab = 0; tab < tabs->count(); ++tab)
        {
            if (tab == shown || !tabs->isTabEnabled(tab))
                continue;
            tabs->setCurrentIndex(tab);
            Pump();
            TryStates(window, state + ", tab " + tabs->tabText(tab).toStdString(), reach);
        }
        tabs->setCurrentIndex(shown);
        Pump();
    }
}

class CFormDriver
{
public:
    // Every typed field of target's tables, shown and enabled once revealed, each wrong value:
    // the findings are added to findings; the number of tries made.
    int TryEveryField(const tagFormTarget& target, std::vector<tagFormFinding>& findings)
    {
        int tries = 0;
        for (const auto& [table, row] : TypedRows(target.window))
        {
            auto* edit = static_cast<QLineEdit*>(row.widget);
            if (!qDizid::ConfigKit::RevealField(edit) || !edit->isVisibleTo(target.window) ||
                !edit->isEnabled() || edit->isReadOnly())
                continue;
            const std::string where = target.name + " " + FieldName(row);
            if (m_tried.count(where) != 0)
                continue;
            m_tried.insert(where);
            const QString loaded = edit->text();
            for (const tagWrongValue& value : WrongValues(edit, loaded))
            {
                ++tries;
                const std::string problem = TryValue(target, *table, edit, value.text, loaded);
                if (!problem.empty())
                    findings.push_back({where, value.what, problem});
                Restore(target, edit, loaded);
            }
        }
        return tries;
    }

private:
    static std::string FieldName(const tagField& row)
    {
        const QString name = row.widget->objectName().isEmpty() ? row.label : row.widget->objectName();
        return (name + QStringLiteral(" (") + row.label + QLatin1Char(')')).toStdString();
    }

    // The rows of the tables alive whose widget is a line in window, one per widget.
    static std::vector<std::pair<CFieldTable*, tagField>> TypedRows(QWidget* window)
    {
        std::vector<std::pair<CFieldTable*, tagField>> rows;
        std::set<QWidget*> seen;
        for (CFieldTable* table : CFieldTable::Alive())
            for (const tagField& row : table->Rows())
            {
                auto* edit = qobject_cast<QLineEdit*>(row.widget);
                if (edit == nullptr || edit->window() != window || edit->echoMode() != QLineEdit::Normal ||
                    !row.load || !row.store || !seen.insert(edit).second)
                    continue;
                rows.emplace_back(table, row);
            }
        return rows;
    }

    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        edit->clear();
        // As typed, one character at a time: the field's length and validator take or drop each
        // (the key simulation knows no characters beyond ASCII).
        for (const QChar character : text)
            edit->insert(QString(character));
    }

    // The text read back is the text the field showed, blanks around it dropped; an empty
    // address reads back as the records' "no address".
    static bool SameText(const QString& stored, const QString& shown)
    {
        return stored == shown || stored == shown.trimmed() ||
               (shown.trimmed().isEmpty() && stored == QLatin1String("0.0.0.0"));
    }

    static std::string Join(const QStringList& texts)
    {
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    std::string TryValue(const tagFormTarget& target, CFieldTable& table, QLineEdit* edit,
                         const QString& typed, const QString& loaded)
    {
        Pump(); // a showing's (de)activation would close the tip of this try
        target.writes();
        Type(edit, typed);
        const QString shown = edit->text();
        // Cut to the field's length while typing, without a word.
        const bool cut = shown.size() < typed.size() && shown.size() == edit->maxLength() &&
                         shown == typed.left(edit->maxLength()) && shown.trimmed() != typed.trimmed();
        CToolTip::HideTipImmediately();
        target.save();
        Pump();
        const QStringList boxes = m_closer.Take();
        const unsigned long long written = target.writes();
        const CToolLabel* tip = CToolLabel::Instance();
        if (tip != nullptr && tip->isVisible() && !tip->text().isEmpty())
        {
            if (tip->parentWidget() != edit)
                return "refused at another field (" +
                       (tip->parentWidget() != nullptr ? tip->parentWidget()->objectName().toStdString()
                                                       : "") +
                       "): " + tip->text().toStdString();
            if (written != 0)
                return "refused at the field yet written: " + tip->text().toStdString();
            return std::string();
        }
        // A question after the write (a restart to take the value) is no answer to the value.
        if (!boxes.isEmpty() && written == 0)
            return "answered with a box instead of at the field: " + Join(boxes);
        // Accepted: the text must be what was typed (characters the field's validator took no
        // key for never showed), as the row reads it back.
        table.Load();
        const QString stored = edit->text();
        if (cut)
            return "cut to " + std::to_string(edit->maxLength()) + " characters while typing and accepted";
        if (!SameText(stored, shown))
            return "accepted but stored as \"" + stored.left(40).toStdString() + "\" (the field showed \"" +
                   shown.left(40).toStdString() + "\")";
        if (written == 0 && stored.trimmed() != loaded.trimmed())
            return "accepted, shown as typed, but nothing was written";
        target.save();
        Pump();
        m_closer.Take();
        if (const unsigned long long again = target.writes(); again != 0)
            return "a second Save wrote " + std::to_string(again) + " record(s)";
        return std::string();
    }

    void Restore(const tagFormTarget& target, QLineEdit* edit, const QString& loaded)
    {
        if (edit->text() == loaded)
            return;
        Type(edit, loaded);
        if (edit->text() != loaded)
            edit->setText(loaded);
        CToolTip::HideTipImmediately();
        target.save();
        Pump();
        m_closer.Take();
        target.writes();
    }

    CBoxCloser m_closer;
    std::set<std::string> m_tried;
};

} // namespace DizidTest
