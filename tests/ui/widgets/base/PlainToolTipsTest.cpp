#include "ui/widgets/base/PlainToolTips.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

namespace
{
const QString s_hostile = QStringLiteral("<img src=/dev/zero>\nGate & Yard");

// Asks widget for its tool tip at pos as a hovering mouse would; the tip shown.
QString TipShownAt(QWidget* widget, const QPoint& pos)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &help);
    return QToolTip::text();
}
} // namespace

// A tip that looks like markup (a device's name) shows as the text it is, wherever it is shown;
// a plain tip is left to Qt as it was.
TEST(PlainToolTips, MarkupInWidgetCellAndHeaderTipsShowsAsText)
{
    CPlainToolTips::Install();
    QStandardItemModel model(1, 1);
    auto* cell = new QStandardItem("camera");
    cell->setToolTip(s_hostile);
    model.setItem(0, 0, cell);
    model.setHeaderData(0, Qt::Horizontal, s_hostile, Qt::ToolTipRole);
    QTableView table;
    table.setModel(&model);
    table.setToolTip(s_hostile);
    table.resize(300, 200);
    table.show();

    const QString escaped = qDizid::PlainToolTip(s_hostile);
    EXPECT_EQ(TipShownAt(table.viewport(), table.visualRect(model.index(0, 0)).center()), escaped);
    QHeaderView* header = table.horizontalHeader();
    EXPECT_EQ(TipShownAt(header->viewport(), QPoint(header->sectionPosition(0) + 5, 5)), escaped);
    EXPECT_EQ(TipShownAt(&table, QPoint(1, 1)), escaped);

    QTextDocument shown;
    shown.setHtml(escaped);
    EXPECT_EQ(shown.toPlainText(), s_hostile);

    cell->setToolTip("Gate 1");
    EXPECT_EQ(TipShownAt(table.viewport(), table.visualRect(model.index(0, 0)).center()), "Gate 1");
    QToolTip::hideText();
}
