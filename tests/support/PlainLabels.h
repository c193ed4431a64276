// Device and capability text is shown as the text it is: the labels under a widget that show a
// given text, and those of them that would take it for markup (any format but plain text).
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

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

// The widgets under root that show the text: labels, line edits, combo box items and the cells of
// item views (top-level rows and their children).
inline QStringList WidgetsShowing(const QWidget& root, const QString& text)
{
    QStringList names = LabelsShowing(root, text);
    for (const QLineEdit* edit : root.findChildren<QLineEdit*>())
    {
        if (edit->text().contains(text))
            names << edit->objectName();
    }
    for (const QComboBox* box : root.findChildren<QComboBox*>())
    {
        for (int item = 0; item < box->count(); ++item)
        {
            if (box->itemText(item).contains(text))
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
                    found = cell.data(Qt::DisplayRole).toString().contains(text);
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

} // namespace DizidTest
