#include "ui/configkit/PageLook.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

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

bool IsRule(const QLayoutItem* item)
{
    const auto* frame = item == nullptr ? nullptr : qobject_cast<const QFrame*>(item->widget());
    return frame != nullptr && frame->frameShape() == QFrame::HLine;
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

// A caption of a horizontal box with a rule anywhere after it, or of a vertical box with a rule
// right under it.
void StyleBoxHeadings(const QBoxLayout& box)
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
            if (IsRule(box.itemAt(after)))
            {
                StyleHeading(label);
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
void StyleGridHeadings(const QGridLayout& grid)
{
    for (int at = 0; at < grid.count(); ++at)
    {
        QLabel* label = Caption(grid.itemAt(at));
        if (label == nullptr)
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid.getItemPosition(at, &row, &column, &rows, &columns);
        bool ruled = HeadingOver(grid.itemAt(at)) != nullptr && AloneOnItsRow(grid, at) &&
                     IsRule(grid.itemAtPosition(row + rows, column));
        for (int other = column + columns; !ruled && other < grid.columnCount(); ++other)
            ruled = IsRule(grid.itemAtPosition(row, other));
        if (ruled)
            StyleHeading(label);
    }
}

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
}

void StyleHeadings(QWidget* root)
{
    for (const QLayout* layout : root->findChildren<QLayout*>())
    {
        if (const auto* row = qobject_cast<const QBoxLayout*>(layout))
            StyleBoxHeadings(*row);
        else if (const auto* grid = qobject_cast<const QGridLayout*>(layout))
            StyleGridHeadings(*grid);
    }
}

} // namespace ConfigKit
} // namespace qDizid
