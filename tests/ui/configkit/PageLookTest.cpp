#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <vector>

#include "ConfigKitTests.h"
#include "ui/configkit/PageLook.h"

#include "support/OneLook.h"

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

namespace
{
QLabel* BlueCaption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet("color: rgb(88, 166, 220);");
    return label;
}

// The ways the forms drew a heading before the kit placed their rules.
struct tagHeadingForm
{
    const char* name;
    std::function<void(QWidget&)> build;
    const char* fault; // what the look check says of it as drawn
};

const std::vector<tagHeadingForm>& HeadingForms()
{
    static const std::vector<tagHeadingForm> forms{
        {"blue captions without a rule, as a grid row of their own",
         [](QWidget& form)
         {
             auto* grid = new QGridLayout(&form);
             grid->addWidget(new QLabel("Port:"), 0, 0);
             grid->addWidget(new QLineEdit, 0, 1);
             grid->addWidget(BlueCaption("SNMP v1/v2c"), 1, 0, 1, 2);
             grid->addWidget(new QLabel("Trap IP:"), 2, 0);
             grid->addWidget(new QLineEdit, 2, 1);
             grid->addWidget(BlueCaption("SNMP v3"), 3, 0, 1, 2);
         },
         "heading \"SNMP v1/v2c\" has no rule beside it"},
        {"a rule under its heading",
         [](QWidget& form)
         {
             auto* column = new QVBoxLayout(&form);
             column->addWidget(new QLabel("Actions"));
             column->addWidget(Rule());
             column->addWidget(new QLineEdit);
         },
         "heading \"Actions\" has no rule beside it"},
        {"a rule in the next column, far from the text",
         [](QWidget& form)
         {
             auto* grid = new QGridLayout(&form);
             auto* heading = new QLabel("Record");
             heading->setFixedWidth(150);
             grid->addWidget(heading, 0, 0);
             grid->addWidget(Rule(), 0, 1);
             grid->addWidget(new QLineEdit, 1, 1);
         },
         "the rule of \"Record\" starts"},
        {"a short rule",
         [](QWidget& form)
         {
             auto* column = new QVBoxLayout(&form);
             auto* row = new QHBoxLayout;
             row->addWidget(new QLabel("PTZ Linkage"));
             QFrame* rule = Rule();
             rule->setFixedWidth(60);
             row->addWidget(rule);
             row->addStretch();
             column->addLayout(row);
             column->addWidget(new QLineEdit);
         },
         "the rule of \"PTZ Linkage\" ends"},
        {"two headings side by side",
         [](QWidget& form)
         {
             auto* grid = new QGridLayout(&form);
             grid->addWidget(BlueCaption("NIC1"), 0, 0);
             grid->addWidget(BlueCaption("NIC2"), 0, 2);
             grid->addWidget(new QLineEdit, 1, 0, 1, 2);
             grid->addWidget(new QLineEdit, 1, 2, 1, 2);
         },
         "heading \"NIC2\" has no rule beside it"},
    };
    return forms;
}
} // namespace

// The look check sees every heading of a form, ruled or only blue, and measures its rule; the kit
// gives each heading of those forms its rule in the one place: on the text's middle, from the
// rule's gap after the text to the form's edge or the gap before the next heading on the row.
void CPageLookTest::everyHeadingHasItsRuleInTheOnePlace()
{
    for (const tagHeadingForm& drawn : HeadingForms())
    {
        QWidget before;
        before.resize(420, 200);
        drawn.build(before);
        before.show();
        QVERIFY(QTest::qWaitForWindowExposed(&before));
        const QString faults = DizidTest::HeadingsOffTheKit(&before).join(" ; ");
        QVERIFY2(faults.contains(drawn.fault), qPrintable(QString("%1: %2").arg(drawn.name, faults)));

        QWidget styled;
        styled.resize(420, 200);
        drawn.build(styled);
        Kit::StyleHeadingsWhenPolished(&styled);
        styled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&styled));
        QTRY_VERIFY2(
            DizidTest::HeadingsOffTheKit(&styled).isEmpty(),
            qPrintable(QString("%1: %2").arg(drawn.name, DizidTest::HeadingsOffTheKit(&styled).join(" ; "))));
        // The rules keep their place as the form widens.
        styled.resize(640, 240);
        QTRY_VERIFY2(DizidTest::HeadingsOffTheKit(&styled).isEmpty(),
                     qPrintable(QString("%1 widened: %2")
                                    .arg(drawn.name, DizidTest::HeadingsOffTheKit(&styled).join(" ; "))));
    }
}
