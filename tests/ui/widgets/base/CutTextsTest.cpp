#include "ui/widgets/base/CutTexts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <functional>
#include <gtest/gtest.h>

namespace
{
const QString s_cutLongText = QStringLiteral("Network exception occurs during VOD");

// A page holding one widget of the kind under test, laid out at a fixed size and shown.
struct tagCutPage
{
    QWidget page;
    explicit tagCutPage(QWidget* child, const QSize& size)
    {
        child->setParent(&page);
        child->setGeometry(QRect(QPoint(0, 0), size));
        page.resize(600, 400);
        page.show();
    }
};

struct tagCutCase
{
    const char* name;
    std::function<QWidget*()> make;
    QSize size;
    bool cut;
};

QLabel* Label(const QString& text, const QString& tip = QString(), bool wrap = false)
{
    auto* label = new QLabel(text);
    label->setToolTip(tip);
    label->setWordWrap(wrap);
    return label;
}

QTableView* Table(int columnWidth, const QString& cell, const QString& tip, const QString& header = "ID")
{
    auto* model = new QStandardItemModel(1, 1);
    model->setHorizontalHeaderLabels({header});
    auto* item = new QStandardItem(cell);
    item->setToolTip(tip);
    model->setItem(0, 0, item);
    auto* view = new QTableView;
    view->setModel(model);
    model->setParent(view);
    view->horizontalHeader()->resizeSection(0, columnWidth);
    return view;
}
} // namespace

// Each kind of text the check walks, cut and whole; an ellipsis with the whole text as tool tip
// is a text shortened on purpose, an ellipsis alone is not.
TEST(CutTexts, FindsTextsCutWithoutEllipsisAndPassesWholeOnes)
{
    const QString elided = QStringLiteral("Network exc") + QChar(0x2026);
    const QList<tagCutCase> cases = {
        {"label fits", [] { return Label("Alarm"); }, {200, 30}, false},
        {"label cut", [] { return Label(s_cutLongText); }, {60, 30}, true},
        {"label too low", [] { return Label("Alarm"); }, {200, 4}, true},
        {"label elided with tip", [&] { return Label(elided, s_cutLongText); }, {200, 30}, false},
        {"label elided without tip", [&] { return Label(elided); }, {200, 30}, true},
        {"rich label cut", [] { return Label("<b>" + s_cutLongText + "</b>"); }, {60, 30}, true},
        {"wrapped label fits", [] { return Label(s_cutLongText, {}, true); }, {150, 200}, false},
        {"wrapped label cut", [] { return Label(s_cutLongText, {}, true); }, {150, 20}, true},
        {"button fits", [] { return new QPushButton("Search"); }, {200, 30}, false},
        {"button cut", [] { return new QPushButton(s_cutLongText); }, {60, 30}, true},
        {"check box cut", [] { return new QCheckBox(s_cutLongText); }, {60, 30}, true},
        {"check box fits", [] { return new QCheckBox("Sync"); }, {200, 30}, false},
        {"cell fits", [] { return Table(300, "2026-12-13 06:06:06", {}); }, {400, 200}, false},
        {"cell cut", [] { return Table(40, "2026-12-13 06:06:06", {}); }, {400, 200}, true},
        {"cell cut with tip",
         [] { return Table(40, "2026-12-13 06:06:06", "2026-12-13 06:06:06"); },
         {400, 200},
         false},
        {"header cut", [] { return Table(30, "1", {}, "Send Email"); }, {400, 200}, true},
    };
    for (const tagCutCase& test : cases)
    {
        tagCutPage page(test.make(), test.size);
        const QStringList cuts = qDizid::CutTexts(&page.page);
        EXPECT_EQ(!cuts.isEmpty(), test.cut) << test.name << ": " << cuts.join(" ; ").toStdString();
    }
}

// Hidden widgets are not on the page; what a layout lays out is measured as laid out.
TEST(CutTexts, LooksOnlyAtShownWidgetsAsLaidOut)
{
    QWidget page;
    auto* layout = new QHBoxLayout(&page);
    auto* hidden = new QLabel(s_cutLongText);
    hidden->setFixedWidth(20);
    hidden->hide();
    layout->addWidget(hidden);
    auto* squeezed = new QLabel(s_cutLongText);
    squeezed->setMinimumWidth(10);
    squeezed->setObjectName("squeezed");
    layout->addWidget(squeezed);
    page.resize(400, 40);
    page.show();
    EXPECT_TRUE(qDizid::CutTexts(&page).isEmpty());
    page.resize(60, 40);
    layout->activate();
    const QStringList cuts = qDizid::CutTexts(&page);
    ASSERT_EQ(cuts.size(), 1);
    EXPECT_TRUE(cuts.first().startsWith("QLabel|squeezed: " + s_cutLongText)) << cuts.first().toStdString();
}
