// The configuration wings (camera page, NVR dialog, encoder dialog) draw one thing one way: the
// faults a screenshot tour finds on a shown page where a control leaves the kit's one form.
// UI thread.
#pragma once

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace DizidTest
{
// Date and time editors: the kit's editor (its calendar picture on the key), the calendar pop-up,
// and dates written year first whatever the machine's locale.
inline QStringList DateEditorsOffTheKit(const QWidget* root)
{
    QStringList found;
    for (const QDateTimeEdit* edit : root->findChildren<QDateTimeEdit*>())
    {
        if (!edit->isVisibleTo(root))
            continue;
        const QString name = edit->objectName();
        if (!edit->inherits("CDateTimeEdit") && !edit->inherits("CDateEdit"))
            found << name + " is not the kit's date editor";
        if (!edit->calendarPopup())
            found << name + " opens no calendar";
        const QString format = edit->displayFormat();
        const QString hours = QString(format).replace(QStringLiteral("HH"), QStringLiteral("hh"));
        const bool timeToo = edit->displayedSections().testFlag(QDateTimeEdit::HourSection);
        const QString expected =
            timeToo ? QStringLiteral("yyyy-MM-dd hh:mm:ss") : QStringLiteral("yyyy-MM-dd");
        if (hours != expected)
            found << QStringLiteral("%1 shows \"%2\", not %3").arg(name, format, expected);
    }
    return found;
}

// The description box a page opens with (its green sentences): 600 x 60, the sentences centred on
// its height, so one line sits where two would.
inline QStringList DescriptionsOffTheKit(const QWidget* root)
{
    QStringList found;
    for (const QLabel* label : root->findChildren<QLabel*>())
    {
        if (!label->isVisibleTo(root) || !label->text().contains(QStringLiteral("color:#467735")))
            continue;
        if (label->size() != QSize(600, 60))
            found << QStringLiteral("%1 is %2 x %3")
                         .arg(label->objectName())
                         .arg(label->width())
                         .arg(label->height());
        if ((label->alignment() & Qt::AlignVertical_Mask) != Qt::AlignVCenter)
            found << label->objectName() + " is not centred on its height";
    }
    return found;
}

// A caption and the field right of it on its row: the caption's text ends at least gap pixels
// before the field, so the two never read as one.
inline QStringList CaptionsTouchingTheirFields(const QWidget* root, int gap)
{
    QStringList found;
    for (const QLabel* label : root->findChildren<QLabel*>())
    {
        const QString text = label->text();
        if (!label->isVisibleTo(root) || !text.trimmed().endsWith(QLatin1Char(':')) ||
            label->textFormat() == Qt::RichText)
            continue;
        const QRect own = label->geometry();
        const int textEnd = label->alignment() & Qt::AlignRight
                                ? own.right()
                                : own.x() + label->contentsMargins().left() + label->margin() +
                                      label->fontMetrics().horizontalAdvance(text);
        for (const QWidget* field : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        {
            const bool isField = qobject_cast<const QLineEdit*>(field) ||
                                 qobject_cast<const QComboBox*>(field) ||
                                 qobject_cast<const QAbstractSpinBox*>(field);
            const QRect other = field->geometry();
            const int middle = own.center().y();
            if (!isField || !field->isVisibleTo(root) || other.top() > middle || other.bottom() < middle ||
                other.x() <= own.x() || other.x() - textEnd >= gap)
                continue;
            found << QStringLiteral("\"%1\" ends %2 px before %3")
                         .arg(text)
                         .arg(other.x() - textEnd)
                         .arg(field->objectName());
        }
    }
    return found;
}

// The key row under a configuration dialog's pages: Reboot and Default, of one size (90 x 24), from
// the left end of the rule over the row, 4 and 5 pixels apart, and Save (90 x 24) alone at its
// right end, the three on one line.
inline QStringList KeyRowFaults(const QWidget* dialog)
{
    const auto* rule = dialog->findChild<const QWidget*>(QStringLiteral("line"));
    const auto* reboot = dialog->findChild<const QWidget*>(QStringLiteral("m_pRebootBtn"));
    const auto* reset = dialog->findChild<const QWidget*>(QStringLiteral("m_pDefaultBtn"));
    const auto* save = dialog->findChild<const QWidget*>(QStringLiteral("m_pSaveBtn"));
    if (rule == nullptr || reboot == nullptr || reset == nullptr || save == nullptr)
        return {QStringLiteral("no key row under a rule")};
    QStringList found;
    const auto sized = [&found](const QWidget* key, const QSize& size)
    {
        if (key->size() != size)
            found << QStringLiteral("%1 is %2 x %3")
                         .arg(key->objectName())
                         .arg(key->width())
                         .arg(key->height());
    };
    const auto left = [dialog](const QWidget* widget) { return widget->mapTo(dialog, QPoint(0, 0)); };
    const auto right = [dialog](const QWidget* widget)
    { return widget->mapTo(dialog, QPoint(widget->width() - 1, 0)).x(); };
    sized(reboot, {90, 24});
    sized(save, {90, 24});
    if (left(reboot).x() - left(rule).x() != 4)
        found << QStringLiteral("Reboot stands %1 px from the row's start")
                     .arg(left(reboot).x() - left(rule).x());
    if (right(save) != right(rule))
        found << QStringLiteral("Save ends %1 px before the row's end").arg(right(rule) - right(save));
    if (left(reboot).y() != left(save).y())
        found << QStringLiteral("Reboot and Save are not on one line");
    // A device without a factory reset hides Default; the others keep their places.
    if (reset->isVisible())
    {
        sized(reset, {90, 24});
        if (left(reset).x() - right(reboot) - 1 != 5)
            found << QStringLiteral("Default stands %1 px after Reboot")
                         .arg(left(reset).x() - right(reboot) - 1);
        if (left(reset).y() != left(save).y())
            found << QStringLiteral("Default is not on the keys' line");
    }
    return found;
}

// Where a caption's text ends, in its parent's coordinates.
inline int CaptionTextEnd(const QLabel* label)
{
    if (label->alignment() & Qt::AlignRight)
        return label->geometry().right();
    return label->x() + label->contentsRect().left() + label->margin() +
           label->fontMetrics().horizontalAdvance(label->text());
}

// Section headings: a caption drawn in the headings' blue, or one a horizontal rule follows on its
// row or underlines right below it.  Each is blue in the page's own font (never bold or
// underlined) with its rule in the one place: on the middle of its text, from 8 px after the text
// to the right edge of its form (the parent less its layout's margin).
inline QStringList HeadingsOffTheKit(const QWidget* root)
{
    const QColor blue(88, 166, 220);
    constexpr int gap = 8;
    QStringList found;
    for (const QLabel* label : root->findChildren<QLabel*>())
    {
        if (!label->isVisibleTo(root) || label->text().trimmed().isEmpty())
            continue;
        const QWidget* form = label->parentWidget();
        const QRect own = label->geometry();
        bool alone = true;
        for (const QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        {
            const QRect place = other->geometry();
            const bool isRule = qobject_cast<const QFrame*>(other) != nullptr &&
                                static_cast<const QFrame*>(other)->frameShape() == QFrame::HLine;
            alone = alone && (other == label || isRule || !other->isVisibleTo(root) ||
                              place.top() > own.bottom() || own.top() > place.bottom());
        }
        const QFrame* ruleBeside = nullptr;
        bool ruled = false;
        for (const QFrame* rule : form->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        {
            if (rule->frameShape() != QFrame::HLine || !rule->isVisibleTo(root))
                continue;
            const QRect line = rule->geometry();
            const bool onItsRow =
                line.x() > own.x() && line.top() < own.bottom() && own.top() < line.bottom();
            // A field's caption or value over a rule that parts two groups of rows is no heading,
            // nor is a sentence (a result line above the dialog's keys).
            const QString caption = label->text().trimmed();
            const bool underIt = alone && !caption.endsWith(QLatin1Char(':')) &&
                                 !caption.endsWith(QLatin1Char('.')) && line.top() > own.bottom() &&
                                 line.top() - own.bottom() <= 16 && line.x() <= own.x() &&
                                 line.right() >= own.right();
            ruled = ruled || onItsRow || underIt;
            if (onItsRow && ruleBeside == nullptr)
                ruleBeside = rule;
        }
        const bool drawnBlue = label->palette().color(QPalette::WindowText) == blue;
        if (!ruled && !drawnBlue)
            continue;
        const QString text = label->text();
        if (!drawnBlue)
            found << QStringLiteral("heading \"%1\" is not blue").arg(text);
        if (label->font().bold() || label->font().underline())
            found << QStringLiteral("heading \"%1\" is bold or underlined").arg(text);
        if (ruleBeside == nullptr)
        {
            found << QStringLiteral("heading \"%1\" has no rule beside it").arg(text);
            continue;
        }
        const QRect line = ruleBeside->geometry();
        // The rule ends at the form's edge, or a gap before the next widget on the row.
        int formRight = form->contentsRect().right() -
                        (form->layout() != nullptr ? form->layout()->contentsMargins().right() : 0);
        for (const QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        {
            const auto* frame = qobject_cast<const QFrame*>(other);
            const QRect place = other->geometry();
            if (other != label && (frame == nullptr || frame->frameShape() != QFrame::HLine) &&
                !other->isWindow() && other->isVisibleTo(root) && place.x() >= line.x() &&
                place.top() <= own.bottom() && own.top() <= place.bottom())
                formRight = std::min(formRight, place.x() - gap - 1);
        }
        if (line.x() - CaptionTextEnd(label) != gap)
            found << QStringLiteral("the rule of \"%1\" starts %2 px after its text, not %3")
                         .arg(text)
                         .arg(line.x() - CaptionTextEnd(label))
                         .arg(gap);
        if (line.right() != formRight)
            found << QStringLiteral("the rule of \"%1\" ends %2 px before its form's edge or next field")
                         .arg(text)
                         .arg(formRight - line.right());
        if (std::abs(line.center().y() - own.center().y()) > 1)
            found << QStringLiteral("the rule of \"%1\" sits %2 px off its text's middle")
                         .arg(text)
                         .arg(line.center().y() - own.center().y());
    }
    return found;
}

// Tabs of a dialog: grey faces, the current one lighter (rgb 227) than the others (rgb 210), as
// one style in every dialog (panels outside a dialog frame keep their own).
inline QStringList TabsOffTheKit(const QWidget* root)
{
    QStringList found;
    for (QTabBar* bar : root->findChildren<QTabBar*>())
    {
        bool inDialog = false;
        for (const QWidget* up = bar; up != nullptr && !inDialog; up = up->parentWidget())
            inDialog = up->inherits("CBaseDialog");
        if (!inDialog || !bar->isVisibleTo(root) || bar->count() < 2)
            continue;
        const QImage face = bar->grab().toImage();
        for (int tab = 0; tab < bar->count(); ++tab)
        {
            const QRect place = bar->tabRect(tab);
            const QColor expected =
                tab == bar->currentIndex() ? QColor(227, 227, 227) : QColor(210, 210, 210);
            const QColor drawn = face.pixelColor(place.left() + 5, place.bottom() - 4);
            if (drawn != expected)
                found << QStringLiteral("tab \"%1\" is drawn %2, not %3")
                             .arg(bar->tabText(tab), drawn.name(), expected.name());
        }
    }
    return found;
}

inline QStringList LookFaults(const QWidget* root)
{
    return DateEditorsOffTheKit(root) + DescriptionsOffTheKit(root) + HeadingsOffTheKit(root) +
           TabsOffTheKit(root) + CaptionsTouchingTheirFields(root, 6);
}
} // namespace DizidTest
