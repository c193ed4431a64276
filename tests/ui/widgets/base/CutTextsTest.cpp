#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/base/ProgramFont.h"
#include "ui/widgets/views/combo/ChoiceWidth.h"
#include "ui/widgets/views/combo/FormComboBox.h"
#include "ui/widgets/views/combo/PathComboBox.h"
#include "ui/widgets/views/view/ColumnFit.h"
#include "ui/widgets/views/view/TableView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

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

QTabBar* Tabs()
{
    auto* bar = new QTabBar;
    bar->setElideMode(Qt::ElideNone);
    for (const char* text : {"Preset", "Pattern", "Patrol"})
        bar->addTab(text);
    return bar;
}

QLineEdit* Field(const QString& text, bool readOnly)
{
    auto* edit = new QLineEdit(text);
    edit->setReadOnly(readOnly);
    return edit;
}

QDateTimeEdit* DateBox()
{
    auto* edit = new QDateTimeEdit(QDateTime(QDate(2026, 12, 18), QTime(23, 59, 59)));
    edit->setDisplayFormat("yyyy-MM-dd hh:mm:ss");
    edit->setCalendarPopup(true);
    return edit;
}

QComboBox* Choice(const QString& text, bool editable = false)
{
    auto* combo = new QComboBox;
    combo->addItems({"Auto", text});
    combo->setCurrentIndex(1);
    combo->setEditable(editable);
    return combo;
}

CFormComboBox* FormChoice(Qt::TextElideMode mode)
{
    auto* combo = new CFormComboBox;
    combo->addItems({"10M Half-Dup", "10M/100M/1000M Auto"});
    combo->SetTextElideMode(mode);
    combo->setCurrentIndex(1);
    return combo;
}

CPathComboBox* Path(const QString& path)
{
    auto* field = new CPathComboBox;
    field->addItem(path);
    return field;
}

QTableView* Table(int columnWidth, const QString& cell, const QString& tip, const QString& header = "ID",
                  const QString& headerTip = QString())
{
    auto* model = new QStandardItemModel(1, 1);
    model->setHorizontalHeaderLabels({header});
    model->setHeaderData(0, Qt::Horizontal, headerTip, Qt::ToolTipRole);
    auto* item = new QStandardItem(cell);
    item->setToolTip(tip);
    model->setItem(0, 0, item);
    auto* view = new QTableView;
    view->setModel(model);
    model->setParent(view);
    view->horizontalHeader()->resizeSection(0, columnWidth);
    if (!headerTip.isEmpty())
        view->horizontalHeader()->setTextElideMode(Qt::ElideRight); // as the program's own header
    return view;
}
} // namespace

// Each kind of text the check walks, cut and whole; an ellipsis with the whole text as tool tip
// is a text shortened on purpose, an ellipsis alone is not.
TEST(CutTexts, FindsTextsCutWithoutEllipsisAndPassesWholeOnes)
{
    const QString elided = QStringLiteral("Network exc") + QChar(0x2026);
    const int arrowless = QFontMetrics(qDizid::ProgramFont()).horizontalAdvance("10M/100M/1000M Auto") + 8;
    const QList<tagCutCase> cases = {
        {"label fits", [] { return Label("Alarm"); }, {200, 30}, false},
        {"label cut", [] { return Label(s_cutLongText); }, {60, 30}, true},
        {"label too low", [] { return Label("Alarm"); }, {200, 4}, true},
        // Laid out wider than its page: the page's edge cuts the text its own box holds.
        {"label past its page's edge",
         [] { return Label("(use ; to separate local address)"); },
         {700, 30},
         true},
        // Shortened on purpose, but the page leaves the room beside it that the whole text needs.
        {"label elided with tip beside free room",
         [&] { return Label(elided, s_cutLongText); },
         {200, 30},
         true},
        {"label shortened with dots beside free room",
         [] { return Label("Record T...", "Record Template 1"); },
         {60, 30},
         true},
        {"label ending in dots that shortens nothing",
         [] { return Label("Processing...", "Busy"); },
         {200, 30},
         false},
        {"label elided without tip", [&] { return Label(elided); }, {200, 30}, true},
        {"rich label cut", [] { return Label("<b>" + s_cutLongText + "</b>"); }, {60, 30}, true},
        {"wrapped label fits", [] { return Label(s_cutLongText, {}, true); }, {150, 200}, false},
        {"wrapped label cut", [] { return Label(s_cutLongText, {}, true); }, {150, 20}, true},
        {"button fits", [] { return new QPushButton("Search"); }, {200, 30}, false},
        {"button cut", [] { return new QPushButton(s_cutLongText); }, {60, 30}, true},
        {"check box cut", [] { return new QCheckBox(s_cutLongText); }, {60, 30}, true},
        {"check box fits", [] { return new QCheckBox("Sync"); }, {200, 30}, false},
        {"read-only field cut", [] { return Field("00:40:48:00:00:01", true); }, {60, 30}, true},
        {"read-only field fits", [] { return Field("00:40:48:00:00:01", true); }, {300, 30}, false},
        {"typed field scrolls", [] { return Field("00:40:48:00:00:01", false); }, {60, 30}, false},
        // A time is typed into, yet a cut digit reads as another time.
        {"date box cut", [] { return DateBox(); }, {160, 30}, true},
        {"date box fits", [] { return DateBox(); }, {260, 30}, false},
        {"choice fits", [] { return Choice("10M/100M/1000M Auto"); }, {300, 30}, false},
        // Wider than its text, but the arrow takes the room.
        {"choice cut beside its arrow", [] { return Choice("10M/100M/1000M Auto"); }, {arrowless, 30}, true},
        // The program's path field shortens a long path in its middle, whole as its tool tip.
        {"path field shortened", [] { return Path("/home/operator/certs/ca.pem"); }, {120, 30}, false},
        {"form choice shortened with its tip", [] { return FormChoice(Qt::ElideRight); }, {120, 30}, false},
        {"form choice cut", [] { return FormChoice(Qt::ElideNone); }, {120, 30}, true},
        {"typed choice scrolls", [] { return Choice("10M/100M/1000M Auto", true); }, {120, 30}, false},
        {"tabs fit", [] { return Tabs(); }, {400, 30}, false},
        {"third tab past the bar", [] { return Tabs(); }, {120, 30}, true},
        {"cell fits", [] { return Table(300, "2026-12-13 06:06:06", {}); }, {400, 200}, false},
        {"cell cut", [] { return Table(40, "2026-12-13 06:06:06", {}); }, {400, 200}, true},
        // Elided with its tip in a row with no room to spare: shortened on purpose.
        {"cell cut with tip, row full",
         [] { return Table(40, "2026-12-13 06:06:06", "2026-12-13 06:06:06"); },
         {60, 200},
         false},
        // Elided while the row leaves the room it lacks unused: its column should take it.
        {"cell cut with tip, row has room",
         [] { return Table(40, "2026-12-13 06:06:06", "2026-12-13 06:06:06"); },
         {400, 200},
         true},
        {"header cut", [] { return Table(30, "1", {}, "Send Email"); }, {400, 200}, true},
        {"header elided with tip, row full",
         [] { return Table(30, "1", {}, "Send Email", "Send Email"); },
         {50, 200},
         false},
        {"header elided with tip, row has room",
         [] { return Table(30, "1", {}, "Send Email", "Send Email"); },
         {400, 200},
         true},
    };
    for (const tagCutCase& test : cases)
    {
        tagCutPage page(test.make(), test.size);
        const QStringList cuts = qDizid::CutTexts(&page.page);
        EXPECT_EQ(!cuts.isEmpty(), test.cut) << test.name << ": " << cuts.join(" ; ").toStdString();
    }
}

// A box under a style sheet that gives it borders and a drop-down but no padding draws its text
// in the narrower field of the style beneath the sheet: the check measures that room, so a box
// sized by the program's own measure of a whole choice passes and one pixel less is cut.
TEST(CutTexts, AStyleSheetBoxIsMeasuredInTheRoomItDrawsItsTextIn)
{
    QWidget page;
    page.setStyleSheet(
        "QComboBox { border: 2px solid gray; border-left-width: 3px; border-right-width: 3px; }"
        "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right;"
        " width: 15px; border-left: 1px solid darkgray; }");
    page.resize(400, 60);
    auto* combo = new QComboBox(&page);
    combo->addItems({"10M Half-Dup", "10M/100M/1000M Auto"});
    combo->setCurrentIndex(1);
    page.show();
    combo->ensurePolished();
    const int whole = qDizid::WholeChoiceWidth(*combo);
    combo->setGeometry(0, 0, whole, 24);
    EXPECT_TRUE(qDizid::CutTexts(&page).isEmpty()) << qDizid::CutTexts(&page).join(" ; ").toStdString();
    combo->setGeometry(0, 0, whole - 1, 24);
    EXPECT_FALSE(qDizid::CutTexts(&page).isEmpty()) << "a box one pixel short of its whole choice passed";
}

// A text shortened with its whole text as tip passes where nothing beside it is free: the label
// ends at the page's edge, or a neighbour takes the room.
TEST(CutTexts, PassesAShortenedTextOnlyWhereNoRoomIsFree)
{
    const QString elided = QStringLiteral("Network exc") + QChar(0x2026);
    QWidget page;
    page.resize(400, 60);
    auto* atEdge = new QLabel(elided, &page);
    atEdge->setToolTip(s_cutLongText);
    atEdge->setGeometry(280, 0, 120, 30);
    auto* beside = new QLabel(elided, &page);
    beside->setToolTip(s_cutLongText);
    beside->setGeometry(0, 30, 120, 30);
    auto* neighbour = new QPushButton("Go", &page);
    neighbour->setGeometry(130, 30, 270, 30);
    page.show();
    EXPECT_TRUE(qDizid::CutTexts(&page).isEmpty()) << qDizid::CutTexts(&page).join(" ; ").toStdString();
    neighbour->hide(); // its room is free now: "beside" could show the whole text there
    EXPECT_FALSE(qDizid::CutTexts(&page).isEmpty());
}

// A table that scrolls sideways while it shortens its captions shares its columns out wrongly.
TEST(CutTexts, AnElidedHeaderOverASidewaysScrollBarIsCut)
{
    QWidget page;
    page.resize(200, 200);
    QTableView* view = Table(30, "1", {}, "Send Email", "Send Email");
    view->setParent(&page);
    view->setGeometry(0, 0, 200, 200);
    view->horizontalHeader()->setStretchLastSection(false);
    view->horizontalHeader()->setMinimumSectionSize(10);
    static_cast<QStandardItemModel*>(view->model())->setColumnCount(12);
    for (int column = 0; column < 12; ++column)
        view->horizontalHeader()->resizeSection(column, 30);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page.show();
    const QStringList cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.join(" ").contains("Send Email section 0")) << cuts.join(" ; ").toStdString();
}

// A style sheet's border takes its width off the caption's room: a caption that fits the section
// less its margins alone is cut, and a column fitted to its caption holds it whole.
TEST(CutTexts, AHeaderBorderTakesItsWidthFromTheCaption)
{
    QWidget page;
    page.resize(400, 200);
    const QString caption = QStringLiteral("Record Status");
    QTableView* view = Table(40, "1", {}, caption);
    view->setParent(&page);
    view->setGeometry(0, 0, 400, 200);
    view->setStyleSheet("QHeaderView::section { border: none; border-right: 6px solid gray; }");
    QHeaderView* header = view->horizontalHeader();
    header->setStretchLastSection(false);
    page.show();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    header->resizeSection(0, QFontMetrics(header->font()).horizontalAdvance(caption) + 2 * margin);
    QStringList cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.join(" ").contains(caption + " section 0")) << cuts.join(" ; ").toStdString();
    qDizid::FitColumns(header, -1);
    cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(" ; ").toStdString();
}

// The "all rows" box our header draws before the first caption takes its room: a caption that
// fits beside the margins alone is elided beside the box while the row has room, and a column
// fitted to its caption holds box and caption whole.
TEST(CutTexts, AHeaderBoxTakesItsRoomFromTheFirstCaption)
{
    QWidget page;
    page.resize(400, 200);
    auto* view = new CTableView(&page);
    view->setGeometry(0, 0, 400, 200);
    view->SetColumnCount(2);
    view->SetHeaderLabels({"Index", "Start Time"});
    view->SetHeaderCheckState(0, false);
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    page.show();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    header->resizeSection(0, QFontMetrics(header->font()).horizontalAdvance("Index") + 2 * margin + 4);
    QStringList cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.join(" ").contains("Index section 0")) << cuts.join(" ; ").toStdString();
    qDizid::FitColumns(header, -1);
    cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(" ; ").toStdString();
}

// A stretched column that shows less than it holds leaves that room unused: a cell shortened
// beside it is cut; once the last column needs all its room the shortening passes.
TEST(CutTexts, AnElidedCellBesideAStretchedColumnsSpareRoomIsCut)
{
    QWidget page;
    page.resize(400, 200);
    QTableView* view = Table(40, "Lobby camera", "Lobby camera");
    view->setParent(&page);
    view->setGeometry(0, 0, 400, 200);
    view->horizontalHeader()->setStretchLastSection(true);
    auto* model = static_cast<QStandardItemModel*>(view->model());
    auto* address = new QStandardItem("desk@example.org");
    model->setItem(0, 1, address);
    page.show();
    QStringList cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.join(" ").contains("Lobby camera at 0,0")) << cuts.join(" ; ").toStdString();
    const QString longAddress = QString("security-desk-night-shift@").repeated(4) + "example.org";
    address->setText(longAddress);
    address->setToolTip(longAddress);
    cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(" ; ").toStdString();

    // A stretched column before the shortened cell leaves its room unused as well.
    model->setItem(0, 0, new QStandardItem("desk@example.org"));
    auto* status = new QStandardItem("Lobby camera");
    status->setToolTip("Lobby camera");
    model->setItem(0, 1, status);
    QHeaderView* header = view->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->resizeSection(1, 40);
    cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.join(" ").contains("Lobby camera at 0,1")) << cuts.join(" ; ").toStdString();
}

// An icon list whose grid shortens its names while the list has room beside its items cuts them;
// a grid wide enough for the names passes.
TEST(CutTexts, AnIconListShorteningNamesBesideFreeRoomIsCut)
{
    QWidget page;
    page.resize(600, 200);
    auto* list = new QListWidget(&page);
    list->setGeometry(0, 0, 600, 120);
    list->setViewMode(QListView::IconMode);
    list->setGridSize(QSize(40, 60));
    for (const char* name : {"IP Camera 01", "IP Camera 02"})
    {
        auto* item = new QListWidgetItem(QString::fromLatin1(name), list);
        item->setToolTip(item->text());
    }
    page.show();
    QStringList cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.join(" ").contains("IP Camera 01 at 0,0")) << cuts.join(" ; ").toStdString();
    list->setGridSize(QSize(list->fontMetrics().horizontalAdvance("IP Camera 01") + 16, 60));
    cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(" ; ").toStdString();
}

// A style sheet that frames the selected item wider than the others takes that room from its
// text: a name that fits an ordinary item is cut once selected, and passes in an equal frame.
TEST(CutTexts, ASelectedItemIsMeasuredInItsOwnFrame)
{
    QWidget page;
    page.resize(300, 200);
    auto* list = new QListWidget(&page);
    const QString name = QStringLiteral("Resource Usage");
    list->addItem(name);
    list->addItem(QStringLiteral("Status"));
    const int fits = list->fontMetrics().horizontalAdvance(name) + 16;
    list->setGeometry(0, 0, fits + 2 * list->frameWidth(), 120);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    const QString plain = QStringLiteral(
        "QListWidget::item { border-style: solid; border-color: gray; border-width: 0 0 0 4px; }");
    list->setStyleSheet(plain + "QListWidget::item:selected { border-width: 0 0 0 20px; }");
    page.show();
    QStringList cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(" ; ").toStdString();
    list->setCurrentRow(0);
    cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.join(" ").contains(name + " at 0,0")) << cuts.join(" ; ").toStdString();
    list->setStyleSheet(plain + "QListWidget::item:selected { border-width: 0 0 0 4px; }");
    cuts = qDizid::CutTexts(&page);
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(" ; ").toStdString();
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

// A text measured in another face than the program's proves nothing about the program's pages: a
// machine lacking the program's font shows as one clear line, not as a one-pixel cut somewhere.
TEST(CutTexts, NamesATextDrawnOutsideTheProgramsFont)
{
    QWidget page;
    auto* layout = new QHBoxLayout(&page);
    auto* inProgramFont = new QLabel("Device Name");
    layout->addWidget(inProgramFont);
    auto* serif = new QLabel("Channel Name");
    serif->setObjectName("serif");
    QFont font("Liberation Serif", 12);
    font.setStyleHint(QFont::Serif);
    serif->setFont(font);
    layout->addWidget(serif);
    page.resize(400, 40);
    page.show();
    ASSERT_TRUE(qDizid::IsProgramFace(qDizid::DrawnFace(inProgramFont)))
        << qDizid::DrawnFace(inProgramFont).toStdString();
    const QStringList cuts = qDizid::CutTexts(&page);
    ASSERT_EQ(cuts.size(), 1) << cuts.join(" ; ").toStdString();
    EXPECT_TRUE(cuts.first().startsWith("QLabel|serif: drawn in")) << cuts.first().toStdString();
    serif->setFont(qDizid::ProgramFont());
    EXPECT_TRUE(qDizid::CutTexts(&page).isEmpty());
}

namespace
{
struct tagOverlapCase
{
    const char* name;
    QRect heading; // where the heading lies, beside a field at (0,20 200x24)
    QString text;  // empty: a picture or background behind the field
    bool overlaps;
};

// A heading beside a field, as a page lays out a section's first row.
QStringList HeadingBesideField(const QRect& heading, const QString& text)
{
    QWidget page;
    auto* caption = Label(text);
    caption->setObjectName("heading");
    caption->setParent(&page);
    caption->setGeometry(heading);
    auto* field = new QLineEdit(&page);
    field->setObjectName("field");
    field->setGeometry(0, 20, 200, 24);
    page.resize(400, 100);
    page.show();
    return qDizid::CutTexts(&page);
}

// A group box whose title its first row leaves free (top margin) or covers (none).
QStringList GroupedField(int topMargin)
{
    QWidget page;
    auto* outer = new QVBoxLayout(&page);
    auto* box = new QGroupBox("Version Information");
    box->setObjectName("box");
    box->setStyleSheet("QGroupBox { border: 1px solid gray; }"); // a sheet without room for the title
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(2, topMargin, 2, 2);
    auto* field = Label("Version:");
    field->setObjectName("version");
    rows->addWidget(field);
    outer->addWidget(box);
    page.resize(300, 120);
    page.show();
    return qDizid::CutTexts(&page);
}
} // namespace

// A widget drawn over part of a sibling is reported; a row beside it, a backdrop holding it
// wholly and a shared border pass.
TEST(CutTexts, FindsAHeadingDrawnOverAField)
{
    const std::vector<tagOverlapCase> cases = {
        {"heading over the field's first pixels", QRect(0, 10, 150, 24), "Version Information", true},
        {"heading inside the field", QRect(0, 20, 150, 24), "Version Information", true},
        {"heading holding the field wholly", QRect(0, 0, 300, 60), "Version Information", true},
        {"heading in the row above", QRect(0, 0, 150, 18), "Version Information", false},
        {"picture holding the field wholly", QRect(0, 0, 300, 60), QString(), false},
        {"border shared with the field", QRect(0, 0, 150, 23), "Version Information", false},
    };
    for (const tagOverlapCase& test : cases)
    {
        const QStringList cuts = HeadingBesideField(test.heading, test.text);
        EXPECT_EQ(!cuts.isEmpty(), test.overlaps) << test.name << ": " << cuts.join(" ; ").toStdString();
        if (test.overlaps && !cuts.isEmpty())
        {
            EXPECT_EQ(cuts.first(), "QLabel|heading: overlaps QLineEdit|field");
        }
    }
    const QStringList covered = GroupedField(0);
    ASSERT_EQ(covered.size(), 1) << covered.join(" ; ").toStdString();
    EXPECT_TRUE(
        covered.first().startsWith("QGroupBox|box: Version Information is drawn under QLabel|version"))
        << covered.first().toStdString();
    EXPECT_TRUE(GroupedField(24).isEmpty()) << GroupedField(24).join(" ; ").toStdString();
}

// On a laid-out page: two widgets the layout puts in one cell overlap; a panel floated over the
// page outside its layout is layered there on purpose.
TEST(CutTexts, LooksAtWhatTheLayoutPlaces)
{
    QWidget page;
    auto* grid = new QGridLayout(&page);
    auto* field = new QLineEdit;
    field->setObjectName("field");
    grid->addWidget(field, 0, 1);
    auto* panel = new QLabel(&page);
    panel->setObjectName("panel");
    page.resize(300, 100);
    page.show();
    panel->setGeometry(field->geometry().adjusted(-20, 5, 20, 5));
    panel->show();
    EXPECT_TRUE(qDizid::CutTexts(&page).isEmpty()) << qDizid::CutTexts(&page).join(" ; ").toStdString();
    auto* heading = Label("Network Settings");
    heading->setObjectName("heading");
    heading->setFixedWidth(160);
    grid->addWidget(heading, 0, 1, Qt::AlignLeft);
    heading->show();
    grid->activate();
    const QStringList cuts = qDizid::CutTexts(&page);
    ASSERT_EQ(cuts.size(), 1) << cuts.join(" ; ").toStdString();
    EXPECT_TRUE(cuts.first().contains("QLabel|heading")) << cuts.first().toStdString();
}
