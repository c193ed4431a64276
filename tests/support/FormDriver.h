// The form test of the configuration dialogs: every typed field of a dialog's field tables is
// given the values an installer gets wrong, then saved.  Each must end refused at its own field
// (the program's tool tip there) or with exactly the typed text (blanks around it dropped)
// reaching the device, read back through the field's own row; a second Save writes nothing.
// Anything else is a finding.  The same walk records which controls were ever usable
// (CReachability).  UI thread; the device side is whatever target.writes counts.
#pragma once

#include "support/DialogDriver.h"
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
#include <QDialog>
#include <QFocusEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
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

// The line a typed field (a line or a spin box) takes its keys in.
inline QLineEdit* LineOf(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit;
    return qobject_cast<QAbstractSpinBox*>(field) != nullptr ? field->findChild<QLineEdit*>() : nullptr;
}

// A field that takes typed input: a line or a spin box, not the line inside a spin or combo box.
inline bool IsTypedField(const QWidget* widget)
{
    if (qobject_cast<const QAbstractSpinBox*>(widget) != nullptr)
        return true;
    return qobject_cast<const QLineEdit*>(widget) != nullptr &&
           qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) == nullptr &&
           qobject_cast<const QComboBox*>(widget->parentWidget()) == nullptr;
}

inline bool TakesInput(const QWidget* field, const QWidget* window)
{
    const auto* spin = qobject_cast<const QAbstractSpinBox*>(field);
    const auto* edit = qobject_cast<const QLineEdit*>(field);
    return field->isVisibleTo(window) && field->isEnabled() && !(spin != nullptr && spin->isReadOnly()) &&
           !(edit != nullptr && edit->isReadOnly());
}

// Leaving a spin box puts a text it cannot hold back to its value, as a click on Save would.
inline void LeaveField(QWidget* field)
{
    if (qobject_cast<QAbstractSpinBox*>(field) == nullptr)
        return;
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &out);
}

// The values an installer gets wrong in field (loaded with loaded): one past each end of the
// range the field's validator or spin box names, 0, -1, empty, 200 characters, a character the
// device codec lacks and the loaded text with blanks around it.
inline std::vector<tagWrongValue> WrongValues(const QWidget* field, const QString& loaded)
{
    std::vector<tagWrongValue> values;
    const auto* edit = qobject_cast<const QLineEdit*>(field);
    const auto* range = edit != nullptr ? qobject_cast<const QIntValidator*>(edit->validator()) : nullptr;
    const auto* spin = qobject_cast<const QSpinBox*>(field);
    if (range != nullptr || spin != nullptr)
    {
        const long long bottom = range != nullptr ? range->bottom() : spin->minimum();
        const long long top = range != nullptr ? range->top() : spin->maximum();
        values.push_back({"one below the range", QString::number(bottom - 1)});
        values.push_back({"one above the range", QString::number(top + 1)});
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
    // discard: a question that offers Discard (the save question of edits left behind) is
    // answered so, and the walk goes on without them; any other box is closed.
    explicit CBoxCloser(bool discard = false)
    {
        QObject::connect(&m_poll, &QTimer::timeout,
                         [this, discard]
                         {
                             auto* box = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
                             if (box == nullptr)
                                 return;
                             QStringList texts;
                             for (const QLabel* label : box->findChildren<QLabel*>())
                                 if (!label->text().isEmpty())
                                     texts << label->text();
                             m_texts << texts.join(QLatin1Char(' '));
                             auto* discardKey = box->findChild<QPushButton*>(QStringLiteral("m_pLeftBtn"));
                             if (discard && discardKey != nullptr && discardKey->isVisible())
                                 discardKey->click();
                             else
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
    // What the tour finds against the controls listed as never usable (each with why): a control
    // never usable and not listed, and a listed one that was usable after all; one a line.
    std::string Unlisted(const std::map<std::string, const char*>& listed) const
    {
        std::string report;
        for (const auto& [name, shown] : NeverUsable())
            if (listed.count(name) == 0)
                report += name + (shown ? " (shown, never enabled)\n" : " (never shown)\n");
        for (const auto& entry : listed)
            if (const std::string state = FirstUsable(entry.first); !state.empty())
                report += entry.first + " (listed, yet usable in: " + state + ")\n";
        return report;
    }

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
        // Qt's own parts (a tab bar's scroll arrows among them) are no control of the dialog's.
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<QTabBar*>(control->parentWidget()) != nullptr)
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

// Whether a list is one the tour takes the choices of.
inline bool Choosable(QWidget* window, const QComboBox* list)
{
    return list->isVisibleTo(window) && list->isEnabled() && list->count() <= 64;
}

inline QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int item = 0; item < list->count(); ++item)
        items << list->itemText(item);
    return items;
}

// Each choice of list taken and looked at, and the one shown before taken back.  Where a choice
// refills another list (a mode offering its own types), that list's choices are taken within it
// too, once: a state two choices deep is one an installer reaches as easily.
inline void TryChoices(QWidget* window, QComboBox* list, const std::string& state, CReachability& reach,
                       bool refilledToo)
{
    std::map<QComboBox*, QStringList> before;
    if (refilledToo)
        for (QComboBox* other : window->findChildren<QComboBox*>())
            if (other != list)
                before[other] = Items(other);
    const int shown = list->currentIndex();
    for (int item = 0; item < list->count(); ++item)
    {
        list->setCurrentIndex(item);
        Pump();
        const std::string chosen =
            state + ", " + list->objectName().toStdString() + " at " + list->itemText(item).toStdString();
        reach.Look(window, chosen);
        for (const auto& [other, items] : before)
            if (Choosable(window, other) && Items(other) != items)
                TryChoices(window, other, chosen, reach, false);
    }
    list->setCurrentIndex(shown);
    Pump();
}

// Shows each state a page's boxes give: every shown, enabled check box turned and back, every
// radio button of a group chosen and the one chosen before taken back, every choice of every
// shown, enabled list taken and the first one back (TryChoices), the first row of every shown
// table chosen and the row chosen before taken back (a page list stays on its page), each looked
// at; then the same on each tab of the page's tab widgets, and of the tab widgets on those tabs.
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
    for (QRadioButton* radio : window->findChildren<QRadioButton*>())
    {
        if (!radio->isVisibleTo(window) || !radio->isEnabled() || radio->isChecked())
            continue;
        QAbstractButton* chosenBefore = nullptr;
        for (QRadioButton* other :
             radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (other->isChecked())
                chosenBefore = other;
        radio->click();
        Pump();
        reach.Look(window, state + ", " + radio->objectName().toStdString() + " chosen");
        if (chosenBefore != nullptr)
        {
            chosenBefore->click();
            Pump();
        }
    }
    for (QComboBox* list : window->findChildren<QComboBox*>())
        if (Choosable(window, list))
            TryChoices(window, list, state, reach, true);
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
    {
        if (!view->isVisibleTo(window) || view->model() == nullptr || view->model()->rowCount() == 0 ||
            qobject_cast<QComboBox*>(view->parentWidget()) != nullptr)
            continue;
        const QPersistentModelIndex before = view->currentIndex();
        const QModelIndex first = view->model()->index(0, 0);
        view->setCurrentIndex(first);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
        Pump();
        reach.Look(window, state + ", a row of " + view->objectName().toStdString() + " chosen");
        if (before.isValid() && before != view->currentIndex())
        {
            view->setCurrentIndex(before);
            Pump();
        }
    }
}

// Whether tabs lies on no other tab widget's tab within scope.
inline bool IsOutermostTabs(const QTabWidget* tabs, const QWidget* scope)
{
    for (const QWidget* up = tabs->parentWidget(); up != nullptr && up != scope; up = up->parentWidget())
        if (qobject_cast<const QTabWidget*>(up) != nullptr)
            return false;
    return true;
}

// Each tab of the shown tab widgets within scope (the shown tab for the tab widgets on it too).
inline void TryTabs(QWidget* window, QWidget* scope, const std::string& state, CReachability& reach)
{
    for (QTabWidget* tabs : scope->findChildren<QTabWidget*>())
    {
        if (!tabs->isVisibleTo(window) || !IsOutermostTabs(tabs, scope))
            continue;
        const int shown = tabs->currentIndex();
        for (int tab = 0; tab < tabs->count(); ++tab)
        {
            if (!tabs->isTabEnabled(tab))
                continue;
            const std::string onTab = state + ", tab " + tabs->tabText(tab).toStdString();
            if (tab != shown)
            {
                tabs->setCurrentIndex(tab);
                Pump();
                TryStates(window, onTab, reach);
            }
            TryTabs(window, tabs->widget(tab), onTab, reach);
        }
        tabs->setCurrentIndex(shown);
        Pump();
    }
}

inline void TryBoxes(QWidget* window, const std::string& state, CReachability& reach)
{
    TryStates(window, state, reach);
    TryTabs(window, window, state, reach);
}

inline void Type(QLineEdit* edit, const QString& text)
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

// What a field showed after typing and leaving it, and whether its length cut the text without
// a word.
struct tagTyped
{
    QString shown;
    bool cut = false;
};

inline tagTyped TypeInto(QWidget* field, const QString& typed)
{
    QLineEdit* edit = LineOf(field);
    Type(edit, typed);
    LeaveField(field);
    tagTyped entered{edit->text()};
    entered.cut = entered.shown.size() < typed.size() && entered.shown.size() == edit->maxLength() &&
                  entered.shown == typed.left(edit->maxLength()) &&
                  entered.shown.trimmed() != typed.trimmed();
    return entered;
}

// The text read back is the text the field showed, blanks around it dropped; an empty
// address reads back as the records' "no address" (IPv4 or MAC).
inline bool SameText(const QString& stored, const QString& shown)
{
    return stored == shown || stored == shown.trimmed() ||
           (shown.trimmed().isEmpty() &&
            (stored == QLatin1String("0.0.0.0") || stored == QLatin1String("00:00:00:00:00:00")));
}

inline std::string Join(const QStringList& texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}

// The refusal tip shown now: none (nullopt), at field (empty) or at another field (the finding).
inline std::optional<std::string> TipRefusal(const QWidget* field)
{
    const CToolLabel* tip = CToolLabel::Instance();
    if (tip == nullptr || !tip->isVisible() || tip->text().isEmpty())
        return std::nullopt;
    const QWidget* at = tip->parentWidget();
    if (at == field || (at != nullptr && at == LineOf(const_cast<QWidget*>(field))))
        return std::string();
    return "refused at another field (" + (at != nullptr ? at->objectName().toStdString() : std::string()) +
           "): " + tip->text().toStdString();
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
            QWidget* field = row.widget;
            if (!qDizid::ConfigKit::RevealField(field) || !TakesInput(field, target.window))
                continue;
            const std::string where = target.name + " " + FieldName(row);
            if (m_tried.count(where) != 0)
                continue;
            m_tried.insert(where);
            const QString loaded = LineOf(field)->text();
            for (const tagWrongValue& value : WrongValues(field, loaded))
            {
                ++tries;
                const std::string problem = TryValue(target, *table, field, value.text, loaded);
                if (!problem.empty())
                    findings.push_back({where, value.what, problem});
                Restore(target, field, loaded);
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

    // The rows of the tables alive whose widget is a typed field in window (a password too), one
    // per widget.
    static std::vector<std::pair<CFieldTable*, tagField>> TypedRows(QWidget* window)
    {
        std::vector<std::pair<CFieldTable*, tagField>> rows;
        std::set<QWidget*> seen;
        for (CFieldTable* table : CFieldTable::Alive())
            for (const tagField& row : table->Rows())
            {
                if (row.widget == nullptr || !IsTypedField(row.widget) || row.widget->window() != window ||
                    !row.load || !row.store || !seen.insert(row.widget).second)
                    continue;
                rows.emplace_back(table, row);
            }
        return rows;
    }

    std::string TryValue(const tagFormTarget& target, CFieldTable& table, QWidget* field,
                         const QString& typed, const QString& loaded)
    {
        Pump(); // a showing's (de)activation would close the tip of this try
        target.writes();
        QLineEdit* edit = LineOf(field);
        const tagTyped entered = TypeInto(field, typed);
        CToolTip::HideTipImmediately();
        target.save();
        Pump();
        const QStringList boxes = m_closer.Take();
        const unsigned long long written = target.writes();
        if (const std::optional<std::string> refusal = TipRefusal(field); refusal)
        {
            if (!refusal->empty())
                return *refusal;
            if (written != 0)
                return "refused at the field yet written: " + CToolLabel::Instance()->text().toStdString();
            return std::string();
        }
        // A question after the write (a restart to take the value) is no answer to the value.
        if (!boxes.isEmpty() && written == 0)
            return "answered with a box instead of at the field: " + Join(boxes);
        // Accepted: the text must be what was typed (characters the field's validator took no
        // key for never showed), as the row reads it back.
        table.Load();
        const QString stored = edit->text();
        const QString shown = entered.shown;
        if (entered.cut)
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

    void Restore(const tagFormTarget& target, QWidget* field, const QString& loaded)
    {
        QLineEdit* edit = LineOf(field);
        if (edit->text() == loaded)
            return;
        TypeInto(field, loaded);
        if (edit->text() != loaded)
            edit->setText(loaded);
        LeaveField(field);
        CToolTip::HideTipImmediately();
        target.save();
        Pump();
        m_closer.Take();
        target.writes();
    }

    CBoxCloser m_closer;
    std::set<std::string> m_tried;
};

// A dialog a configuration dialog opens (a service's settings), tried through its opener: each
// try opens it, types one wrong value into one field and confirms.  Refused, the reason must show
// at that field; taken, the configuration dialog is saved, the dialog opened again must show what
// was typed, and confirming it unchanged then saving again writes nothing.
// A field a rule across fields asks for together with another: typed with the other's text (a
// confirmation), or with its own text (a password asked again for a changed account).
struct tagCompanion
{
    QString field;
    std::optional<QString> text;
};

struct tagSubDialogTarget
{
    std::string name;                           // device and dialog, for the findings
    std::function<void()> open;                 // runs the opener, which shows the dialog modally
    std::vector<QString> switches;              // check boxes turned on at each opening, so that the
                                                // fields behind them take input
    std::function<void()> save;                 // the configuration dialog's Save
    std::function<unsigned long long()> writes; // device writes since the last call
    // By field: the companions typed with it, as an installer fills them in the same go.
    std::map<QString, std::vector<tagCompanion>> companions = {};
};

class CSubDialogDriver
{
public:
    // Every typed field the dialog offers when opened, each wrong value; the number of tries.
    int TryEveryField(const tagSubDialogTarget& target, std::vector<tagFormFinding>& findings)
    {
        // The walk judges one field at a time from a dialog that confirms as it opens: with its
        // switches on when that confirms, else as the device sent it; else there is nothing to
        // judge against (the device's own values are refused).
        tagSubDialogTarget used = target;
        if (!ConfirmsUnchanged(used))
        {
            used.switches.clear();
            if (!ConfirmsUnchanged(used))
                return 0;
        }
        std::vector<QString> names;
        if (!InDialog(used, [&names](QDialog& dialog) { names = FieldNames(dialog); }))
            return 0;
        int tries = 0;
        for (const QString& name : names)
        {
            QString loaded;
            std::vector<tagWrongValue> values;
            InDialog(used,
                     [&](QDialog& dialog)
                     {
                         if (QWidget* field = Usable(dialog, name); field != nullptr)
                         {
                             loaded = LineOf(field)->text();
                             values = WrongValues(field, loaded);
                         }
                     });
            for (const tagWrongValue& value : values)
            {
                ++tries;
                const std::string problem = TryValue(used, name, value.text, loaded);
                if (!problem.empty())
                    findings.push_back({target.name + " " + name.toStdString(), value.what, problem});
            }
        }
        return tries;
    }

private:
    bool ConfirmsUnchanged(const tagSubDialogTarget& target)
    {
        bool accepted = false;
        if (!InDialog(target, [&accepted](QDialog& dialog) { accepted = Confirm(dialog); }))
            return false;
        Save(target);
        m_closer.Take();
        return accepted;
    }

    // Runs the opener with act on the dialog it shows, then closes it unless act confirmed it;
    // false when the opener showed no dialog (the device lacks the service).
    bool InDialog(const tagSubDialogTarget& target, const std::function<void(QDialog&)>& act)
    {
        bool reached = false;
        const CDialogAnswer answer = OnDialog<QDialog>(
            [&](QDialog* dialog)
            {
                if (qobject_cast<CWarningDlg*>(dialog) == nullptr)
                {
                    reached = true;
                    for (const QString& name : target.switches)
                        if (auto* box = dialog->findChild<QCheckBox*>(name);
                            box != nullptr && box->isVisibleTo(dialog) && box->isEnabled() &&
                            !box->isChecked())
                            box->click();
                    Pump();
                    act(*dialog);
                }
                if (dialog->isVisible())
                    dialog->reject();
            },
            std::chrono::seconds(5));
        target.open();
        Pump();
        return reached;
    }

    static std::vector<QString> FieldNames(QDialog& dialog)
    {
        std::vector<QString> names;
        for (QWidget* widget : dialog.findChildren<QWidget*>())
            if (IsTypedField(widget) && TakesInput(widget, &dialog) && !widget->objectName().isEmpty() &&
                !widget->objectName().startsWith(QLatin1String("qt_")))
                names.push_back(widget->objectName());
        return names;
    }

    static QWidget* Usable(QDialog& dialog, const QString& name)
    {
        QWidget* field = dialog.findChild<QWidget*>(name);
        return field != nullptr && TakesInput(field, &dialog) ? field : nullptr;
    }

    static bool Confirm(QDialog& dialog)
    {
        auto* confirm = dialog.findChild<QAbstractButton*>(QStringLiteral("m_pConfirmBtn"));
        if (confirm == nullptr)
            return false;
        CToolTip::HideTipImmediately();
        confirm->click();
        Pump();
        return !dialog.isVisible() && dialog.result() == QDialog::Accepted;
    }

    unsigned long long Save(const tagSubDialogTarget& target)
    {
        target.save();
        Pump();
        m_closer.Take();
        return target.writes();
    }

    std::string TryValue(const tagSubDialogTarget& target, const QString& name, const QString& typed,
                         const QString& loaded)
    {
        target.writes();
        m_closer.Take();
        bool reached = false;
        bool accepted = false;
        bool secret = false; // a password, never shown again
        tagTyped entered;
        std::optional<std::string> refusal;
        InDialog(target,
                 [&](QDialog& dialog)
                 {
                     QWidget* field = Usable(dialog, name);
                     if (field == nullptr)
                         return;
                     reached = true;
                     entered = TypeInto(field, typed);
                     secret = LineOf(field)->echoMode() != QLineEdit::Normal;
                     TypeCompanions(target, dialog, name, typed);
                     accepted = Confirm(dialog);
                     if (!accepted)
                         refusal = TipRefusal(field);
                 });
        const QStringList boxes = m_closer.Take();
        if (!reached) // the field takes no input as the dialog opens now
            return std::string();
        if (!accepted)
        {
            if (refusal)
                return *refusal;
            if (!boxes.isEmpty())
                return "answered with a box instead of at the field: " + Join(boxes);
            return "neither taken nor refused at the field";
        }
        const unsigned long long written = Save(target);
        QString stored;
        bool confirmedAgain = false;
        InDialog(target,
                 [&](QDialog& dialog)
                 {
                     if (QWidget* field = dialog.findChild<QWidget*>(name); field != nullptr)
                         stored = LineOf(field)->text();
                     confirmedAgain = Confirm(dialog);
                 });
        const unsigned long long again = Save(target);
        std::string problem;
        if (entered.cut)
            problem =
                "cut to " + std::to_string(entered.shown.size()) + " characters while typing and accepted";
        else if (!SameText(stored, entered.shown) && !(secret && stored.isEmpty()))
            problem = "accepted but shown again as \"" + stored.left(40).toStdString() +
                      "\" (the field showed \"" + entered.shown.left(40).toStdString() + "\")";
        else if (written == 0 &&
                 (secret ? !entered.shown.trimmed().isEmpty() : stored.trimmed() != loaded.trimmed()))
            problem = "accepted, shown as typed, but nothing was written";
        else if (!confirmedAgain)
            problem = "what it took is refused when confirmed again";
        else if (again != 0)
            problem =
                "confirmed again unchanged, the next Save wrote " + std::to_string(again) + " record(s)";
        Restore(target, name, loaded);
        return problem;
    }

    static void TypeCompanions(const tagSubDialogTarget& target, QDialog& dialog, const QString& name,
                               const QString& typed)
    {
        const auto found = target.companions.find(name);
        if (found == target.companions.end())
            return;
        for (const tagCompanion& companion : found->second)
            if (QWidget* field = Usable(dialog, companion.field); field != nullptr)
                TypeInto(field, companion.text.value_or(typed));
    }

    // Types the loaded text back and saves, so that the next try starts from the device's state.
    void Restore(const tagSubDialogTarget& target, const QString& name, const QString& loaded)
    {
        InDialog(target,
                 [&](QDialog& dialog)
                 {
                     if (QWidget* field = dialog.findChild<QWidget*>(name);
                         field != nullptr && LineOf(field)->text() != loaded)
                     {
                         TypeInto(field, loaded);
                         TypeCompanions(target, dialog, name, loaded);
                         Confirm(dialog);
                     }
                 });
        Save(target);
    }

    CBoxCloser m_closer;
};

} // namespace DizidTest
