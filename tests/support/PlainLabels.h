// Device and capability text is shown as the text it is: the labels under a widget that show a
// given text, and those of them that would take it for markup (any format but plain text).
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace DizidTest
{

// A text a hostile device sends: markup that would load a file without end, and control characters.
inline const char* const kHostileDeviceText = "<img src=/dev/zero>\x01\x1b";

inline QStringList LabelsShowing(const QWidget& root, const QString& text)
{
    QStringList names;
    for (const QLabel* label : root.findChildren<QLabel*>())
    {
        if (label->text().contains(text))
            names << label->objectName();
    }
    return names;
}

inline QStringList LabelsTakingItForMarkup(const QWidget& root, const QString& text)
{
    QStringList names;
    for (const QLabel* label : root.findChildren<QLabel*>())
    {
        if (label->text().contains(text) && label->textFormat() != Qt::PlainText)
            names << label->objectName();
    }
    return names;
}

// The widgets under root whose shown text passes the check: labels, buttons, line edits, combo box
// items and the cells of item views (top-level rows and their children).
inline QStringList WidgetsWhere(const QWidget& root, const std::function<bool(const QString&)>& check)
{
    QStringList names;
    for (const QLabel* label : root.findChildren<QLabel*>())
    {
        if (check(label->text()))
            names << label->objectName();
    }
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>())
    {
        if (check(button->text()))
            names << button->objectName();
    }
    for (const QLineEdit* edit : root.findChildren<QLineEdit*>())
    {
        if (check(edit->text()))
            names << edit->objectName();
    }
    for (const QComboBox* box : root.findChildren<QComboBox*>())
    {
        for (int item = 0; item < box->count(); ++item)
        {
            if (check(box->itemText(item)))
            {
                names << box->objectName();
                break;
            }
        }
    }
    for (const QAbstractItemView* view : root.findChildren<QAbstractItemView*>())
    {
        const QAbstractItemModel* model = view->model();
        if (model == nullptr || qobject_cast<const QComboBox*>(view->parentWidget()) != nullptr)
            continue;
        bool found = false;
        const auto search = [&](const QModelIndex& parent, const auto& self) -> void
        {
            for (int row = 0; row < model->rowCount(parent) && !found; ++row)
            {
                for (int column = 0; column < model->columnCount(parent) && !found; ++column)
                {
                    const QModelIndex cell = model->index(row, column, parent);
                    found = check(cell.data(Qt::DisplayRole).toString());
                    if (!parent.isValid() && !found)
                        self(cell, self);
                }
            }
        };
        search(QModelIndex(), search);
        if (found)
            names << view->objectName();
    }
    return names;
}

// The widgets under root that show the text (WidgetsWhere).
inline QStringList WidgetsShowing(const QWidget& root, const QString& text)
{
    return WidgetsWhere(root, [&text](const QString& shown) { return shown.contains(text); });
}

} // namespace DizidTest
