#include "ui/widgets/base/CutTexts.h"

#include "ui/widgets/base/ProgramFont.h"
#include "ui/widgets/views/combo/ChoiceWidth.h"
#include "ui/widgets/views/view/ColumnFit.h"
#include "ui/widgets/views/view/HeaderView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComplex>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
const QChar kEllipsis(0x2026);
// Items looked at per view: the rows a page shows, not the whole of a long model.
const int kCutTextsItemLimit = 4000;
// Styles let neighbours share a border (a tab bar over its pane's frame): an overlap this thin
// or thinner is not one widget drawn over another.
const int kSharedBorder = 4;

struct tagTextRoom
{
    QString text;
    int needed = 0;
    int given = 0;
};

int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A caption's width as the view elides it: to the fraction of a pixel, rounded up (the rounded
// width passes a caption the view still shortens by a hair).
int ElisionWidth(const QFont& font, const QString& text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

QString Name(const QWidget* widget)
{
    return QString::fromLatin1(widget->metaObject()->className()) + '|' + widget->objectName();
}

// A text shown shortened must still carry the whole one somewhere.
void ReportLostText(QStringList& cuts, const QWidget* widget, const QString& text)
{
    if (text.contains(kEllipsis) && widget->toolTip().isEmpty())
        cuts << QString("%1: %2 is shortened without the whole text as tool tip").arg(Name(widget), text);
}

// The whole text of one shortened on purpose (ending in an ellipsis, "..." included, with the
// whole text as tool tip); empty for any other text.
QString WholeOfShortened(const QWidget* widget, const QString& shown)
{
    const QString tip = widget->toolTip();
    QString head = shown;
    if (head.endsWith(kEllipsis))
        head.chop(1);
    else if (head.endsWith(QLatin1String("...")))
        head.chop(3);
    else
        return QString();
    return tip.size() > head.size() && tip.startsWith(head.trimmed()) ? tip : QString();
}

// Room free right of a widget in its parent: up to the nearest shown sibling beside it, or the
// parent's edge.
int FreeRoomRight(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr || widget->isWindow())
        return 0;
    const QRect own = widget->geometry();
    int edge = parent->contentsRect().right();
    for (const QObject* object : parent->children())
    {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (sibling == nullptr || sibling == widget || sibling->isWindow() || !sibling->isVisibleTo(parent))
            continue;
        const QRect other = sibling->geometry();
        if (other.left() > own.right() && other.top() <= own.bottom() && other.bottom() >= own.top())
            edge = std::min(edge, other.left() - 1);
    }
    return std::max(0, edge - own.right());
}

// A text shortened while the room it lacks lies unused beside it (or its own box already holds
// it whole): unreadable for nothing.
void ReportShortenedWithRoom(QStringList& cuts, const QWidget* widget, const QString& shown, int given,
                             int extra)
{
    const QString whole = WholeOfShortened(widget, shown);
    if (whole.isEmpty())
        return;
    const int needed = WidestLine(QFontMetrics(widget->font()), whole) + extra;
    const int spare = FreeRoomRight(widget);
    if (needed <= given + spare)
        cuts << QString("%1: %2 is shortened to %3 while %4 px would show it whole and %5 px are there")
                    .arg(Name(widget), whole, shown)
                    .arg(needed)
                    .arg(given + spare);
}

void Report(QStringList& cuts, const QWidget* widget, const tagTextRoom& room)
{
    if (room.needed > room.given)
        cuts << QString("%1: %2 needs %3 px, has %4")
                    .arg(Name(widget), room.text)
                    .arg(room.needed)
                    .arg(room.given);
}

QString PlainLabelText(const QLabel* label)
{
    if (label->textFormat() == Qt::PlainText ||
        (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

void CheckLabel(QStringList& cuts, const QLabel* label)
{
    const QString text = PlainLabelText(label);
    if (text.trimmed().isEmpty())
        return;
    ReportLostText(cuts, label, text);
    const QFontMetrics metrics(label->font());
    const int indent = label->indent() > 0
                           ? label->indent()
                           : (label->frameWidth() > 0 ? metrics.horizontalAdvance('x') / 2 : 0);
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap())
    {
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
        Report(cuts, label, {text, wrapped.height(), room.height()});
        Report(cuts, label, {text, wrapped.width(), room.width()}); // a word longer than the line
        return;
    }
    const bool indented = (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)) != 0;
    Report(cuts, label, {text, WidestLine(metrics, text) + (indented ? indent : 0), room.width()});
    ReportShortenedWithRoom(cuts, label, text, room.width(), indented ? indent : 0);
    Report(cuts, label,
           {text, metrics.height() * static_cast<int>(text.count(QLatin1Char('\n')) + 1), room.height()});
}

int IconRoom(const QAbstractButton* button)
{
    // The style draws an icon at its own size where that is smaller than the button's icon size.
    return button->icon().isNull() ? 0 : button->icon().actualSize(button->iconSize()).width() + 4;
}

int PushButtonRoom(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

int IndicatorButtonRoom(const QAbstractButton* button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return button->style()->subElementRect(contents, &option, button).width();
}

void CheckButton(QStringList& cuts, const QAbstractButton* button)
{
    const QString text = QString(button->text()).replace("&&", "\x01").remove('&').replace('\x01', '&');
    if (text.trimmed().isEmpty())
        return;
    ReportLostText(cuts, button, text);
    const QFontMetrics metrics(button->font());
    const int textWidth = WidestLine(metrics, text);
    if (auto* push = qobject_cast<const QPushButton*>(button))
    {
        Report(cuts, button, {text, textWidth + IconRoom(button), PushButtonRoom(push)});
        ReportShortenedWithRoom(cuts, button, text, PushButtonRoom(push), IconRoom(button));
    }
    else if (qobject_cast<const QCheckBox*>(button) != nullptr)
        Report(cuts, button, {text, textWidth, IndicatorButtonRoom(button, QStyle::SE_CheckBoxContents)});
    else if (qobject_cast<const QRadioButton*>(button) != nullptr)
        Report(cuts, button, {text, textWidth, IndicatorButtonRoom(button, QStyle::SE_RadioButtonContents)});
    else if (auto* tool = qobject_cast<const QToolButton*>(button))
    {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return;
        const int beside = tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? IconRoom(button) : 0;
        Report(cuts, button, {text, textWidth + beside, button->contentsRect().width()});
        // Text under the icon needs the icon's height and its own line.
        if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !tool->icon().isNull())
            Report(cuts, button,
                   {text, tool->icon().actualSize(tool->iconSize()).height() + metrics.height(),
                    button->contentsRect().height()});
    }
    else
        Report(cuts, button, {text, textWidth + IconRoom(button), button->contentsRect().width()});
}

// Room a stretched column holds beyond its widest caption or cell.
int SectionSlack(const QAbstractItemView* view, const QHeaderView* header, int section)
{
    const int caption = header->isHidden() ? 0 : header->sectionSizeHint(section);
    const int needed = std::max(caption, view->sizeHintForColumn(section));
    return std::max(0, header->sectionSize(section) - needed);
}

// Room the stretched columns (the last one where the header stretches it) hold beyond what they show.
int StretchSlack(const QAbstractItemView* view, const QHeaderView* header)
{
    int last = -1;
    for (int visual = header->count() - 1; visual >= 0 && last < 0; --visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            last = header->logicalIndex(visual);
    int slack = 0;
    for (int section = 0; section < header->count(); ++section)
    {
        const bool stretched = header->sectionResizeMode(section) == QHeaderView::Stretch ||
                               (section == last && header->stretchLastSection());
        if (stretched && !header->isSectionHidden(section))
            slack += SectionSlack(view, header, section);
    }
    return slack;
}

// Width the row leaves unused: right of its last column, or in a stretched last column beyond
// what it shows (0 when the columns fill or overflow it).
// A row scrolled sideways has its columns wider than the view and still shortens a text: its
// columns are shared out wrongly, so any shortening there counts as done with room to spare.
int SpareRowWidth(const QAbstractItemView* view, const QHeaderView* header)
{
    if (view == nullptr || header == nullptr)
        return 0;
    if (view->horizontalScrollBar()->isVisible())
        return std::numeric_limits<int>::max();
    return std::max(0, header->viewport()->width() - header->length()) + StretchSlack(view, header);
}

const QHeaderView* RowHeader(const QAbstractItemView* view)
{
    if (auto* table = qobject_cast<const QTableView*>(view))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->header(); // hidden or not, it shares the row out
    return nullptr;
}

// Width an icon list leaves unused right of its items: a grid narrower than its names shortens
// them while the list has room to give.
int SpareIconListWidth(const QAbstractItemView* view)
{
    const auto* list = qobject_cast<const QListView*>(view);
    if (list == nullptr || list->viewMode() != QListView::IconMode || view->model() == nullptr)
        return 0;
    int right = 0;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        if (!list->isRowHidden(row))
            right = std::max(right,
                             view->visualRect(view->model()->index(row, 0, view->rootIndex())).right() + 1);
    return std::max(0, view->viewport()->width() - right);
}

// A text shortened on purpose is still cut when its row had the room to show it whole.
void ReportCutWithRoom(QStringList& cuts, const QWidget* widget, const tagTextRoom& room, int spare)
{
    if (room.needed > room.given && room.needed - room.given <= spare)
        cuts << QString("%1: %2 needs %3 px, has %4 while its row leaves %5 px unused (or scrolls)")
                    .arg(Name(widget), room.text)
                    .arg(room.needed)
                    .arg(room.given)
                    .arg(spare);
}

void CheckHeader(QStringList& cuts, const QHeaderView* header)
{
    const QAbstractItemModel* model = header->model();
    if (model == nullptr || header->orientation() != Qt::Horizontal)
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section)
    {
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
            continue;
        const QString text = model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        const QString tip = model->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString();
        // The header elides a caption wider than its section; a tool tip must then hold it
        // (the program's own header shows the caption as tip when the model gives none).
        const bool tipped = !tip.isEmpty() || header->inherits("CHeaderView");
        if (text.trimmed().isEmpty())
            continue;
        QFont font = header->font();
        const QVariant sectionFont = model->headerData(section, Qt::Horizontal, Qt::FontRole);
        if (sectionFont.canConvert<QFont>())
            font = sectionFont.value<QFont>();
        const QString where = QString("%1 section %2").arg(text).arg(section);
        // Our own header draws its "all rows" box before the first caption.
        const auto* own = qobject_cast<const CHeaderView*>(header);
        const tagTextRoom room{where,
                               ElisionWidth(font, text) + 2 * margin +
                                   qDizid::HeaderLabelInset(header, section) +
                                   (own != nullptr ? own->LabelOffset(section) : 0),
                               header->sectionSize(section)};
        if (header->textElideMode() != Qt::ElideNone && tipped)
            ReportCutWithRoom(
                cuts, header, room,
                SpareRowWidth(qobject_cast<const QAbstractItemView*>(header->parentWidget()), header));
        else
            Report(cuts, header, room);
    }
}

QStyleOptionViewItem ItemOption(const QAbstractItemView* view, const QModelIndex& index, const QString& text)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.textElideMode = view->textElideMode();
    // A style sheet may frame the selected item wider than the others: measure it in that frame.
    if (view->selectionModel() != nullptr && view->selectionModel()->isSelected(index))
        option.state |= QStyle::State_Selected;
    const QVariant font = index.data(Qt::FontRole);
    if (font.canConvert<QFont>())
        option.font = font.value<QFont>();
    if (!index.data(Qt::DecorationRole).isNull())
    {
        option.features |= QStyleOptionViewItem::HasDecoration;
        const int small = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
        option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(small, small);
    }
    if (!index.data(Qt::CheckStateRole).isNull())
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return option;
}

void CheckItem(QStringList& cuts, const QAbstractItemView* view, const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.trimmed().isEmpty() || view->indexWidget(index) != nullptr)
        return;
    // The view shortens a long cell with an ellipsis; a tool tip must then hold the whole text
    // (the program's own table shows the cell's text as tip when the model gives none).
    const bool elides = view->textElideMode() != Qt::ElideNone;
    const bool tipped = !index.data(Qt::ToolTipRole).toString().isEmpty() || view->inherits("CTableView");
    const QStyleOptionViewItem option = ItemOption(view, index, text);
    const auto* list = qobject_cast<const QListView*>(view);
    // An icon list that wraps its names lays each out over as many lines as it needs: its item
    // is as wide as the wrapped name, which one line's measure does not tell.
    if (list && list->viewMode() == QListView::IconMode && list->wordWrap())
        return;
    // An icon list draws the name under its picture, across the item's whole width.
    const QRect textRect = list && list->viewMode() == QListView::IconMode
                               ? option.rect
                               : view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QString where = QString("%1 at %2,%3").arg(text).arg(index.row()).arg(index.column());
    const tagTextRoom room{where, WidestLine(QFontMetrics(option.font), text) + 2 * margin, textRect.width()};
    if (elides && tipped)
        ReportCutWithRoom(cuts, view, room,
                          RowHeader(view) ? SpareRowWidth(view, RowHeader(view)) : SpareIconListWidth(view));
    else
        Report(cuts, view, room);
}

void CheckItems(QStringList& cuts, const QAbstractItemView* view, const QModelIndex& parent, int& budget)
{
    const QAbstractItemModel* model = view->model();
    const auto* tree = qobject_cast<const QTreeView*>(view);
    const QRect shown = view->viewport()->rect();
    for (int row = 0; row < model->rowCount(parent) && budget > 0; ++row)
    {
        for (int column = 0; column < model->columnCount(parent) && budget > 0; ++column, --budget)
        {
            const QModelIndex index = model->index(row, column, parent);
            const QRect rect = view->visualRect(index);
            if (rect.isEmpty() || rect.bottom() < shown.top() || rect.top() > shown.bottom())
                continue;
            CheckItem(cuts, view, index);
        }
        const QModelIndex first = model->index(row, 0, parent);
        if (tree != nullptr && tree->isExpanded(first))
            CheckItems(cuts, view, first, budget);
    }
}

// A tab whose caption does not fit its tab, or that lies partly past the bar's end.
void CheckTabBar(QStringList& cuts, const QTabBar* bar)
{
    const QFontMetrics metrics(bar->font());
    for (int tab = 0; tab < bar->count(); ++tab)
    {
        const QString text = QString(bar->tabText(tab)).remove('&');
        const QRect rect = bar->tabRect(tab);
        if (text.trimmed().isEmpty() || !bar->isTabVisible(tab) || rect.isEmpty())
            continue;
        if (rect.left() >= bar->width())
            continue; // wholly past the end: reported once below
        const int shown = std::min(rect.right(), bar->width() - 1) - rect.left() + 1;
        Report(cuts, bar, {QString("tab %1").arg(text), metrics.horizontalAdvance(text), shown});
    }
    const int last = bar->count() - 1;
    if (last >= 0 && bar->tabRect(last).right() >= bar->width())
        cuts << QString("%1: tab %2 lies past the end of its bar").arg(Name(bar), bar->tabText(last));
}

// Width a field leaves its text: its contents less its text margins and the field's own margin
// each side.
int FieldTextRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    const int horizontalMargin = 2; // the field's own margin each side of its text
    return contents.width() - margins.left() - margins.right() - 2 * horizontalMargin;
}

// A date or time box shows its whole value in a fixed format, where a cut digit reads as another
// time: like a field the operator cannot type into, it must fit.
bool ShowsFixedFormat(const QLineEdit* edit)
{
    return qobject_cast<const QDateTimeEdit*>(edit->parentWidget()) != nullptr;
}

// A field the operator cannot type into shows its value as a label does: it must fit.
void CheckFieldThatMustFit(QStringList& cuts, const QLineEdit* edit)
{
    const QString text = edit->displayText();
    if (text.trimmed().isEmpty() || (!edit->isReadOnly() && edit->isEnabled() && !ShowsFixedFormat(edit)))
        return;
    const QWidget* named = ShowsFixedFormat(edit) ? edit->parentWidget() : edit;
    Report(cuts, named, {text, QFontMetrics(edit->font()).horizontalAdvance(text), FieldTextRoom(edit)});
}

// A closed drop-down shows its current choice as a label does, in the room its style leaves beside
// the arrow; a field the operator types into scrolls instead.
void CheckComboBox(QStringList& cuts, const QComboBox* combo)
{
    const QString text = combo->currentText();
    if (text.trimmed().isEmpty() || combo->isEditable())
        return;
    ReportLostText(cuts, combo, text);
    // Measured as the box draws its text: under a style sheet that is the narrower field of the
    // style it wraps, not the sheet's whole field.
    const int room = qDizid::ChoiceTextRoom(*combo);
    // The program's shortening boxes draw a long text with an ellipsis and hold it as tool tip.
    const QVariant elide = combo->property("textElideMode");
    if (elide.isValid() && elide.value<Qt::TextElideMode>() != Qt::ElideNone && combo->toolTip() == text)
        return;
    Report(cuts, combo, {text, WidestLine(QFontMetrics(combo->font()), text), room});
}

bool Shown(const QWidget* widget, const QWidget* root)
{
    return widget->isVisibleTo(root) && widget->width() > 0 && widget->height() > 0;
}

bool ShowsText(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) != nullptr ||
           qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QHeaderView*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QTabBar*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(widget) != nullptr;
}

// Texts measured in a face other than the program's fit or not by chance: one line per such face.
void ReportForeignFaces(QStringList& cuts, const QList<const QWidget*>& shown)
{
    QStringList faces;
    for (const QWidget* widget : shown)
    {
        const QString face = qDizid::DrawnFace(widget);
        if (!ShowsText(widget) || qDizid::IsProgramFace(face) || faces.contains(face))
            continue;
        faces << face;
        cuts << QString("%1: drawn in %2, not in the program's font").arg(Name(widget), face);
    }
}

bool IsScrollViewport(const QWidget* widget)
{
    auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area != nullptr && area->viewport() == widget;
}

// A label, button, field, drop-down or list that the edge of a widget it lies in cuts off: laid
// out wider (or taller) than the room given there.  What lies in a scrolling view's viewport is
// meant to be partly outside while it scrolls: not looked at.
void CheckClippedByAncestor(QStringList& cuts, const QWidget* widget, const QWidget* root)
{
    const bool field = qobject_cast<const QLabel*>(widget) != nullptr ||
                       qobject_cast<const QAbstractButton*>(widget) != nullptr ||
                       qobject_cast<const QLineEdit*>(widget) != nullptr ||
                       qobject_cast<const QComboBox*>(widget) != nullptr ||
                       (qobject_cast<const QAbstractItemView*>(widget) != nullptr &&
                        qobject_cast<const QHeaderView*>(widget) == nullptr);
    auto* label = qobject_cast<const QLabel*>(widget);
    if (!field || widget->isWindow() || (label != nullptr && label->text().isEmpty()))
        return; // a label without text paints a backdrop or picture: floated where it is meant to be
    for (const QWidget* ancestor = widget->parentWidget(); ancestor != nullptr;
         ancestor = ancestor->parentWidget())
    {
        if (IsScrollViewport(ancestor))
            return;
        const QRect own(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
        if (ancestor->rect().intersects(own) && !ancestor->rect().contains(own))
        {
            cuts << QString("%1: lies past the edge of %2").arg(Name(widget), Name(ancestor));
            return;
        }
        if (ancestor == root || ancestor->isWindow())
            return;
    }
}

bool Covers(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.width() > kSharedBorder && common.height() > kSharedBorder;
}

bool InLayout(const QLayout* layout, const QWidget* widget)
{
    for (int index = 0; index < layout->count(); ++index)
    {
        QLayoutItem* item = layout->itemAt(index);
        if (item->widget() == widget || (item->layout() != nullptr && InLayout(item->layout(), widget)))
            return true;
    }
    return false;
}

// The shown children of a widget that its layout places (all of them where it has none): a
// child floated over a laid-out page is layered there on purpose.  Without windows and the
// style's focus decoration.
QList<const QWidget*> PlacedChildren(const QWidget* parent, const QWidget* root)
{
    QList<const QWidget*> children;
    for (const QObject* object : parent->children())
    {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (child != nullptr && !child->isWindow() && qobject_cast<const QFocusFrame*>(child) == nullptr &&
            Shown(child, root) && (parent->layout() == nullptr || InLayout(parent->layout(), child)))
            children << child;
    }
    return children;
}

// A widget that paints only a background or a picture: what lies wholly on it is meant to.
bool IsBackdrop(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().isEmpty();
    const QByteArray kind = widget->metaObject()->className();
    return kind == "QWidget" || kind == "QFrame";
}

bool LiesOn(const QWidget* top, const QWidget* backdrop)
{
    return IsBackdrop(backdrop) && backdrop->geometry().contains(top->geometry());
}

// Two siblings of which one is drawn over the other (a heading over a field); a widget lying
// wholly on a backdrop passes.
void CheckSiblings(QStringList& cuts, const QList<const QWidget*>& siblings)
{
    for (int i = 0; i < siblings.size(); ++i)
    {
        for (int j = i + 1; j < siblings.size(); ++j)
        {
            const QWidget* a = siblings[i];
            const QWidget* b = siblings[j];
            if (Covers(a->geometry(), b->geometry()) && !LiesOn(a, b) && !LiesOn(b, a))
                cuts << QString("%1: overlaps %2").arg(Name(siblings[i]), Name(siblings[j]));
        }
    }
}

// A group box's title is drawn by the box itself: its children must leave it free.
void CheckGroupTitle(QStringList& cuts, const QGroupBox* box, const QList<const QWidget*>& children)
{
    if (box->title().trimmed().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (box->isCheckable())
        title |= box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    for (const QWidget* child : children)
    {
        if (Covers(child->geometry(), title))
            cuts << QString("%1: %2 is drawn under %3").arg(Name(box), box->title(), Name(child));
    }
}

void CheckOverlaps(QStringList& cuts, const QWidget* parent, const QWidget* root)
{
    const QList<const QWidget*> children = PlacedChildren(parent, root);
    CheckSiblings(cuts, children);
    if (auto* box = qobject_cast<const QGroupBox*>(parent))
        CheckGroupTitle(cuts, box, children);
}
} // namespace

QStringList qDizid::CutTexts(const QWidget* root)
{
    QStringList cuts;
    CheckOverlaps(cuts, root, root);
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    QList<const QWidget*> shown;
    for (const QWidget* widget : widgets)
    {
        if (!Shown(widget, root))
            continue;
        shown << widget;
        CheckOverlaps(cuts, widget, root);
        CheckClippedByAncestor(cuts, widget, root);
        if (auto* label = qobject_cast<const QLabel*>(widget))
            CheckLabel(cuts, label);
        else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            CheckButton(cuts, button);
        else if (auto* header = qobject_cast<const QHeaderView*>(widget))
            CheckHeader(cuts, header);
        else if (auto* edit = qobject_cast<const QLineEdit*>(widget))
            CheckFieldThatMustFit(cuts, edit);
        else if (auto* bar = qobject_cast<const QTabBar*>(widget))
            CheckTabBar(cuts, bar);
        else if (auto* combo = qobject_cast<const QComboBox*>(widget))
            CheckComboBox(cuts, combo);
        else if (auto* view = qobject_cast<const QAbstractItemView*>(widget);
                 view != nullptr && view->model())
        {
            int budget = kCutTextsItemLimit;
            CheckItems(cuts, view, view->rootIndex(), budget);
        }
    }
    ReportForeignFaces(cuts, shown);
    return cuts;
}
