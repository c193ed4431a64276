// One control given another value as a user gives it, for the round trips of the configuration
// dialogs: the next item of a list (with the list's activation), the box ticked the other way, the
// other of two texts.  UI thread.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace DizidTest
{
// False when the control offers no other value (a list of one item, a kind of control not known
// here).  A disabled control is changed too: whether the user could is the caller's check.  A line edit without two texts given takes a number one down (up
// at 1 or below) or its text with a letter more.
inline bool ChangeAsUser(QWidget* control, const QString& first = QString(),
                         const QString& second = QString())
{
    if (control == nullptr)
        return false;
    if (auto* box = qobject_cast<QComboBox*>(control))
    {
        if (box->count() < 2)
            return false;
        const int next = (box->currentIndex() + 1) % box->count();
        box->setCurrentIndex(next);
        emit box->activated(next);
        return true;
    }
    if (auto* check = qobject_cast<QCheckBox*>(control))
    {
        check->click();
        return true;
    }
    auto* line = qobject_cast<QLineEdit*>(control);
    if (line == nullptr)
        return false;
    if (!first.isEmpty() || !second.isEmpty())
        line->setText(line->text() == first ? second : first);
    else
    {
        bool number = false;
        const int value = line->text().toInt(&number);
        line->setText(number ? QString::number(value > 1 ? value - 1 : value + 1) : line->text() + "x");
    }
    emit line->editingFinished();
    return true;
}
} // namespace DizidTest
