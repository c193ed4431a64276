// Check and radio captions that run into the control on their right: the caption's end closer to
// the next shown sibling of its row than the gap a reader needs to tell the two apart.
// UI thread.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

namespace DizidTest
{
inline QStringList CaptionsRunningIntoNeighbours(const QWidget* root, int gap)
{
    QStringList found;
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
    {
        if (!button->isVisibleTo(root) || button->text().isEmpty() ||
            !(qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button)))
            continue;
        const QRect own = button->geometry();
        const int captionEnd = own.x() + button->sizeHint().width();
        for (const QWidget* sibling :
             button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        {
            const QRect other = sibling->geometry();
            const bool sameRow = other.top() < own.bottom() && own.top() < other.bottom();
            if (sibling == button || sibling->isWindow() || !sibling->isVisibleTo(root) || !sameRow ||
                other.x() <= own.x() || other.x() - captionEnd >= gap)
                continue;
            found << QStringLiteral("%1 \"%2\" ends %3 px before %4")
                         .arg(button->objectName(), button->text())
                         .arg(other.x() - captionEnd)
                         .arg(sibling->objectName());
        }
    }
    return found;
}
} // namespace DizidTest
