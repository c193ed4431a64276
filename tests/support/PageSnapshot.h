// What a configuration page shows, as lines of text to compare between two showings: every item
// view's rows (and the model it shows), every combo box's items and choice, every field's value,
// the enabled and shown state of each control, and how many receivers each signal of each object
// under the page has (an action connected twice answers a click twice).  Labels are left out: some
// show live figures.  Each line starts with the object's path under the root.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>

#include <cstdlib>
#include <map>

namespace DizidTest
{
namespace SnapshotDetail
{
// QObject::receivers is protected; its member pointer, named through a public using-declaration,
// is QObject's own and calls it on any object.
struct CReceiverCount : QObject
{
    using QObject::receivers;
};

inline QString PathOf(const QObject* object, const QObject* root)
{
    QStringList parts;
    for (const QObject* at = object; at != nullptr && at != root; at = at->parent())
    {
        QString part = at->objectName();
        if (part.isEmpty())
        {
            // Unnamed: its class and its place among its siblings of that class.
            int index = 0;
            if (at->parent() != nullptr)
                for (const QObject* sibling : at->parent()->children())
                {
                    if (sibling == at)
                        break;
                    if (sibling->metaObject() == at->metaObject())
                        ++index;
                }
            part = QStringLiteral("%1#%2").arg(QString::fromLatin1(at->metaObject()->className())).arg(index);
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

inline void AddReceivers(QStringList& lines, const QString& path, const QObject* object)
{
    const auto count = &CReceiverCount::receivers;
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i)
    {
        const QMetaMethod method = meta->method(i);
        // Styles and painting watch a widget's end once it is first drawn: no action of a page.
        if (method.methodType() != QMetaMethod::Signal || method.name() == "destroyed")
            continue;
        const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + method.methodSignature();
        const int receivers = (object->*count)(signal.constData());
        if (receivers > 0)
            lines << QStringLiteral("%1 %2 receivers %3")
                         .arg(path, QString::fromLatin1(method.methodSignature()))
                         .arg(receivers);
    }
}

inline void AddRows(QStringList& lines, const QString& path, const QAbstractItemModel* model,
                    const QModelIndex& parent)
{
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        QStringList cells;
        for (int column = 0; column < model->columnCount(parent); ++column)
        {
            const QModelIndex cell = model->index(row, column, parent);
            QString text = cell.data(Qt::DisplayRole).toString();
            const QVariant check = cell.data(Qt::CheckStateRole);
            if (check.isValid())
                text += QStringLiteral("[%1]").arg(check.toInt());
            cells << text;
        }
        lines << QStringLiteral("%1 row %2: %3").arg(path).arg(row).arg(cells.join(QStringLiteral(" | ")));
        const QModelIndex first = model->index(row, 0, parent);
        if (model->hasChildren(first))
            AddRows(lines, path + QStringLiteral("/%1").arg(row), model, first);
    }
}

inline void AddWidget(QStringList& lines, const QString& path, QWidget* widget, const QWidget* root)
{
    const QString state =
        QStringLiteral("%1%2")
            .arg(widget->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"))
            .arg(widget->isVisibleTo(root) ? QString() : QStringLiteral(" hidden"));
    if (auto* box = qobject_cast<QComboBox*>(widget))
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << QStringLiteral("%1=%2").arg(box->itemText(i), box->itemData(i).toString());
        lines << QStringLiteral("%1 %2 items [%3] current %4")
                     .arg(path, state, items.join(QStringLiteral(", ")))
                     .arg(box->currentIndex());
    }
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
    {
        // A spin box's own line edit is the spin box's value.
        if (qobject_cast<QAbstractSpinBox*>(widget->parent()) == nullptr)
            lines << QStringLiteral("%1 %2 text \"%3\"").arg(path, state, edit->text());
    }
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        lines << QStringLiteral("%1 %2 value \"%3\"").arg(path, state, spin->text());
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        lines << QStringLiteral("%1 %2%3").arg(
            path, state,
            button->isCheckable()
                ? (button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked"))
                : QString());
    else if (auto* text = qobject_cast<QTextEdit*>(widget))
        lines << QStringLiteral("%1 %2 text \"%3\"").arg(path, state, text->toPlainText());
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        lines << QStringLiteral("%1 %2 text \"%3\"").arg(path, state, plain->toPlainText());
    else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
    {
        QStringList pages;
        for (int i = 0; i < tabs->count(); ++i)
            pages << tabs->tabText(i) + (tabs->isTabEnabled(i) ? QString() : QStringLiteral(" (off)"));
        lines << QStringLiteral("%1 %2 tabs [%3]").arg(path, state, pages.join(QStringLiteral(", ")));
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
    {
        lines << QStringLiteral("%1 %2 view").arg(path, state);
        if (QAbstractItemModel* model = view->model())
        {
            lines << QStringLiteral("%1 model %2 %3")
                         .arg(path, QString::fromLatin1(model->metaObject()->className()),
                              model->objectName());
            // Its model's and selection's connections too: a page that connects them on each
            // load answers a change more than once.
            if (model->parent() != widget)
                AddReceivers(lines, path + QStringLiteral("/model"), model);
            if (view->selectionModel() != nullptr && view->selectionModel()->parent() != widget)
                AddReceivers(lines, path + QStringLiteral("/selection"), view->selectionModel());
            if (qobject_cast<QHeaderView*>(widget) == nullptr) // its view lists the rows
                AddRows(lines, path, model, view->rootIndex());
        }
    }
}
} // namespace SnapshotDetail

// The page under root as lines (see above), in the order of its objects.
inline QStringList PageSnapshot(QWidget* root)
{
    QStringList lines;
    for (QObject* object : root->findChildren<QObject*>())
    {
        // A combo box's own list and popup are its items, listed with it.
        bool insideBox = false;
        for (QObject* at = object->parent(); at != nullptr && at != root && !insideBox; at = at->parent())
            insideBox = qobject_cast<QComboBox*>(at) != nullptr;
        if (insideBox)
            continue;
        const QString path = SnapshotDetail::PathOf(object, root);
        SnapshotDetail::AddReceivers(lines, path, object);
        if (auto* widget = qobject_cast<QWidget*>(object))
            SnapshotDetail::AddWidget(lines, path, widget, root);
    }
    return lines;
}

// The lines of one snapshot not in the other, each marked "-" (only before) or "+" (only after);
// empty when both show the same.
inline QStringList SnapshotDifference(const QStringList& before, const QStringList& after)
{
    std::map<QString, int> count;
    for (const QString& line : before)
        --count[line];
    for (const QString& line : after)
        ++count[line];
    QStringList differences;
    for (const auto& [line, balance] : count)
    {
        for (int i = 0; i < std::abs(balance); ++i)
            differences << (balance < 0 ? QStringLiteral("- ") : QStringLiteral("+ ")) + line;
    }
    return differences;
}
} // namespace DizidTest
