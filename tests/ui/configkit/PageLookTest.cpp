#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "ConfigKitTests.h"
#include "ui/configkit/PageLook.h"

namespace Kit = qDizid::ConfigKit;

namespace
{
QFrame* Rule(QFrame::Shape shape = QFrame::HLine)
{
    auto* rule = new QFrame;
    rule->setFrameShape(shape);
    return rule;
}
} // namespace

// One form holding each way a form lays out a caption beside or over a rule; only the captions
// that head a group take the headings' blue.
void CPageLookTest::headingsAreTheCaptionsARuleFollowsOrUnderlines()
{
    QWidget form;
    auto* column = new QVBoxLayout(&form);
    const auto row = [column](std::initializer_list<QWidget*> widgets)
    {
        auto* line = new QHBoxLayout;
        for (QWidget* widget : widgets)
            line->addWidget(widget);
        column->addLayout(line);
    };
    row({new QLabel("Network"), Rule()});
    row({new QLabel("Port:"), new QLineEdit});
    row({new QLabel("Split"), Rule(QFrame::VLine)});
    column->addWidget(new QLabel("Actions"));
    column->addWidget(Rule());
    column->addWidget(new QLabel("Delay Time:"));
    column->addWidget(Rule());
    column->addWidget(new QLabel("Notes"));
    column->addWidget(new QLineEdit);
    column->addWidget(Rule());
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Linkage"), 0, 0);
    grid->addWidget(Rule(), 0, 1);
    grid->addWidget(new QLabel("PTZ"), 1, 0);
    grid->addWidget(Rule(), 2, 0);
    grid->addWidget(new QLabel("File Size Per Day:"), 3, 0);
    grid->addWidget(new QLabel("21.1G"), 3, 1);
    grid->addWidget(Rule(), 4, 1);
    column->addLayout(grid);

    const QColor black = form.palette().color(QPalette::WindowText);
    QVERIFY(black != Kit::HeadingColour());
    Kit::StyleHeadings(&form);

    QStringList headings;
    for (const QLabel* label : form.findChildren<QLabel*>())
        if (label->palette().color(QPalette::WindowText) == Kit::HeadingColour())
            headings << label->text();
    QCOMPARE(headings, QStringList({"Network", "Actions", "Linkage", "PTZ"}));
}
