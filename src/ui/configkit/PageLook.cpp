#include "ui/configkit/PageLook.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace qDizid
{
namespace ConfigKit
{
namespace
{

QString RichDocument(const QString& paragraphs)
{
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
               "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
               "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
               "p, li { white-space: pre-wrap; }\n"
               "</style></head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; "
               "font-style:normal;\">\n") +
           paragraphs + QStringLiteral("</body></html>");
}

QString Paragraph(int margin, const QString& span, const QString& text)
{
    return QStringLiteral(
               "<p style=\" margin-top:%1px; margin-bottom:%1px; margin-left:0px; margin-right:0px; "
               "-qt-block-indent:0; text-indent:0px;\"><span style=\"")
               .arg(margin) +
           span + QStringLiteral("\">") + text.toHtmlEscaped() + QStringLiteral("</span></p>\n");
}

QFrame* RuleOf(const QLayoutItem* item)
{
    auto* frame = item == nullptr ? nullptr : qobject_cast<QFrame*>(item->widget());
    return frame != nullptr && frame->frameShape() == QFrame::HLine ? frame : nullptr;
}

QLabel* Caption(const QLayoutItem* item)
{
    return item == nullptr ? nullptr : qobject_cast<QLabel*>(item->widget());
}

// A field's caption (it ends in a colon) over a rule that parts two groups of rows is no heading.
QLabel* HeadingOver(const QLayoutItem* item)
{
    QLabel* label = Caption(item);
    return label == nullptr || label->text().trimmed().endsWith(QLatin1Char(':')) ? nullptr : label;
}

struct tagRuledHeading
{
    QLabel* heading;
    QFrame* rule;
};

// A caption of a horizontal box with a rule anywhere after it, or of a vertical box with a rule
// right under it.
void FindBoxHeadings(const QBoxLayout& box, std::vector<tagRuledHeading>& found)
{
    const bool row = box.direction() == QBoxLayout::LeftToRight;
    if (!row && box.direction() != QBoxLayout::TopToBottom)
        return;
    for (int at = 0; at < box.count(); ++at)
    {
        QLabel* label = row ? Caption(box.itemAt(at)) : HeadingOver(box.itemAt(at));
        const int last = row ? box.count() - 1 : at + 1;
        for (int after = at + 1; label != nullptr && after <= last && after < box.count(); ++after)
        {
            if (QFrame* rule = RuleOf(box.itemAt(after)))
            {
                found.push_back({label, rule});
                break;
            }
        }
    }
}

bool AloneOnItsRow(const QGridLayout& grid, int index)
{
    int row = 0, column = 0, rows = 0, columns = 0;
    grid.getItemPosition(index, &row, &column, &rows, &columns);
    for (int other = 0; other < grid.count(); ++other)
    {
        int otherRow = 0, otherColumn = 0, otherRows = 0, otherColumns = 0;
        grid.getItemPosition(other, &otherRow, &otherColumn, &otherRows, &otherColumns);
        if (other != index && otherRow <= row && row < otherRow + otherRows)
            return false;
    }
    return true;
}

// A caption of a grid with a rule in a later column of its row, or right under it.
void FindGridHeadings(const QGridLayout& grid, std::vector<tagRuledHeading>& found)
{
    for (int at = 0; at < grid.count(); ++at)
    {
        QLabel* label = Caption(grid.itemAt(at));
        if (label == nullptr)
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid.getItemPosition(at, &row, &column, &rows, &columns);
        QFrame* rule = HeadingOver(grid.itemAt(at)) != nullptr && AloneOnItsRow(grid, at)
                           ? RuleOf(grid.itemAtPosition(row + rows, column))
                           : nullptr;
        for (int other = column + columns; rule == nullptr && other < grid.columnCount(); ++other)
            rule = RuleOf(grid.itemAtPosition(row, other));
        if (rule != nullptr)
            found.push_back({label, rule});
    }
}

// Where the heading's text ends, in its parent's coordinates.
int TextEnd(const QWidget* heading)
{
    const auto* label = qobject_cast<const QLabel*>(heading);
    if (label == nullptr || (label->alignment() & Qt::AlignHorizontal_Mask) != Qt::AlignLeft)
        return heading->x() + std::min(heading->sizeHint().width(), heading->width());
    return heading->x() + label->contentsRect().left() + label->margin() +
           label->fontMetrics().horizontalAdvance(label->text());
}

// The right edge of the form a heading stands in: its parent's layout, less that layout's margin.
int FormRight(const QWidget* form)
{
    const QLayout* layout = form->layout();
    return form->contentsRect().right() - (layout != nullptr ? layout->contentsMargins().right() : 0);
}

bool IsRuleWidget(const QWidget* widget)
{
    const auto* frame = qobject_cast<const QFrame*>(widget);
    return frame != nullptr && frame->frameShape() == QFrame::HLine;
}

// Where a heading's rule ends: at its form's right edge, or a rule's gap before the next widget on
// the heading's row (headings side by side each rule their own column).
int RuleRight(const QWidget* heading, int left)
{
    const QWidget* form = heading->parentWidget();
    int right = FormRight(form);
    const QRect own = heading->geometry();
    for (const QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        if (other == heading || IsRuleWidget(other) || other->isWindow() || !other->isVisibleTo(form))
            continue;
        const QRect place = other->geometry();
        if (place.x() >= left && place.top() <= own.bottom() && own.top() <= place.bottom())
            right = std::min(right, place.x() - RuleGap() - 1);
    }
    return right;
}

constexpr char s_ruleProperty[] = "dizidHeadingRule";
constexpr char s_madeProperty[] = "dizidMadeRule";
constexpr int s_nRuleHeight = 16;

// Keeps one rule in its one place beside its heading.
class CRuleKeeper : public QObject
{
public:
    CRuleKeeper(QWidget* heading, QFrame* rule, bool followsHeading)
        : QObject(rule), m_heading(heading), m_rule(rule), m_followsHeading(followsHeading)
    {
        heading->installEventFilter(this);
        if (heading->parentWidget() != nullptr)
            heading->parentWidget()->installEventFilter(this);
        Place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
            Place();
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (watched == m_heading && m_followsHeading)
                m_rule->setVisible(m_heading->isVisibleTo(m_heading->parentWidget()));
            Place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Place()
    {
        if (m_heading.isNull() || m_heading->parentWidget() == nullptr)
            return;
        const int left = TextEnd(m_heading) + RuleGap();
        const int middle = m_heading->y() + m_heading->height() / 2;
        const int width = std::max(0, RuleRight(m_heading, left) - left + 1);
        m_rule->setGeometry(left, middle - s_nRuleHeight / 2, width, s_nRuleHeight);
    }

    QPointer<QWidget> m_heading;
    QFrame* m_rule;
    bool m_followsHeading;
};

void TakeOutOfItsLayout(QWidget* root, QWidget* widget)
{
    for (QLayout* layout : root->findChildren<QLayout*>())
    {
        if (layout->indexOf(widget) >= 0)
        {
            layout->removeWidget(widget);
            return;
        }
    }
}

class CPolishWatch : public QObject
{
public:
    explicit CPolishWatch(QWidget* root) : QObject(root) { root->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
        {
            watched->removeEventFilter(this);
            StyleHeadings(static_cast<QWidget*>(watched));
            deleteLater();
        }
        return false;
    }
};

} // namespace

QString DescriptionText(const QString& first, const QString& second)
{
    const QString span =
        QStringLiteral(" font-family:'Arial'; font-size:13pt; font-weight:400; color:#467735;");
    QString paragraphs = Paragraph(0, span, first);
    if (!second.isNull())
        paragraphs += Paragraph(6, span, second);
    return RichDocument(paragraphs);
}

QString GreyText(const QString& text)
{
    return RichDocument(Paragraph(0, QStringLiteral(" color:#848484;"), text));
}

void StyleDescription(QLabel* label)
{
    label->setFixedSize(600, 60);
    label->setStyleSheet(QStringLiteral(
        "border-width : 4px;\nborder-radius : 4px;\nbackground-color: rgb(216, 215, 214);\npadding : 4px;"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ShowDescription(QLabel* label, const QString& first, const QString& second)
{
    StyleDescription(label);
    label->setText(DescriptionText(first, second));
}

const QColor& HeadingColour()
{
    static const QColor blue(88, 166, 220);
    return blue;
}

void StyleHeading(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, HeadingColour());
    label->setPalette(palette);
    PlaceRuleAfter(label);
}

int RuleGap()
{
    return 8;
}

void PlaceRuleAfter(QWidget* heading, QFrame* rule)
{
    QWidget* form = heading->parentWidget();
    if (form == nullptr)
        return;
    auto* placed = qobject_cast<QFrame*>(heading->property(s_ruleProperty).value<QObject*>());
    if (placed != nullptr &&
        (rule == nullptr || rule == placed || !placed->property(s_madeProperty).toBool()))
        return;
    // The form's own rule takes the place of one the kit made before it was found.
    delete placed;
    const bool made = rule == nullptr;
    if (made)
    {
        rule = new QFrame(form);
        rule->setObjectName(heading->objectName() + QStringLiteral("Rule"));
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Raised);
        rule->setVisible(heading->isVisibleTo(form));
        rule->setProperty(s_madeProperty, true);
    }
    else
    {
        QWidget* top = form;
        while (top->parentWidget() != nullptr)
            top = top->parentWidget();
        TakeOutOfItsLayout(top, rule);
        rule->setParent(form);
        rule->setMinimumSize(0, 0);
        rule->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    heading->setProperty(s_ruleProperty, QVariant::fromValue<QObject*>(rule));
    new CRuleKeeper(heading, rule, made);
}

void StyleHeadings(QWidget* root)
{
    std::vector<tagRuledHeading> ruled;
    for (const QLayout* layout : root->findChildren<QLayout*>())
    {
        if (const auto* row = qobject_cast<const QBoxLayout*>(layout))
            FindBoxHeadings(*row, ruled);
        else if (const auto* grid = qobject_cast<const QGridLayout*>(layout))
            FindGridHeadings(*grid, ruled);
    }
    for (const tagRuledHeading& found : ruled)
    {
        PlaceRuleAfter(found.heading, found.rule);
        StyleHeading(found.heading);
    }
    for (QLabel* label : root->findChildren<QLabel*>())
    {
        label->ensurePolished();
        if (label->palette().color(QPalette::WindowText) == HeadingColour())
            StyleHeading(label);
    }
}

void StyleHeadingsWhenPolished(QWidget* root)
{
    new CPolishWatch(root);
}

} // namespace ConfigKit
} // namespace qDizid
