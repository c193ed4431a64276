#include "ui/widgets/views/view/TreeViewDelegate.h"

#include <QPainter>
#include <QPixmap>

#include "ui/widgets/views/view/TableView.h"

namespace
{
constexpr int kRightPictureRole = 151;
constexpr int kLeftPictureRole = 150;
const QMargins kBorder(3, 1, 3, 2);

// Draws a picture over a rectangle keeping its corners and stretching its edges and middle.
void DrawBorderPicture(QPainter* painter, const QRect& target, const QPixmap& picture)
{
    if (picture.isNull())
        return;
    const QRect source = picture.rect();
    const int left = kBorder.left(), top = kBorder.top(), right = kBorder.right(), bottom = kBorder.bottom();
    const int xs[] = {source.left(), source.left() + left, source.right() + 1 - right, source.right() + 1};
    const int ys[] = {source.top(), source.top() + top, source.bottom() + 1 - bottom, source.bottom() + 1};
    const int xt[] = {target.left(), target.left() + left, target.right() + 1 - right, target.right() + 1};
    const int yt[] = {target.top(), target.top() + top, target.bottom() + 1 - bottom, target.bottom() + 1};
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            const QRect from(QPoint(xs[column], ys[row]), QPoint(xs[column + 1] - 1, ys[row + 1] - 1));
            const QRect to(QPoint(xt[column], yt[row]), QPoint(xt[column + 1] - 1, yt[row + 1] - 1));
            if (from.isValid() && to.isValid())
                painter->drawPixmap(to, picture, from);
        }
    }
}

int CentredTop(const QRect& cell, int height)
{
    return cell.top() + (cell.height() - height) / 2;
}
} // namespace

CTreeViewDelegate::CTreeViewDelegate(CTableView* view) : CTableDelegate(view) {}

void CTreeViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    if (index.parent().isValid())
        PaintChild(painter, option, index);
    else
        PaintTopLevel(painter, option);
    CTableDelegate::paint(painter, option, index);
}

void CTreeViewDelegate::PaintChild(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const QRect& cell = option.rect;
    if ((option.state & QStyle::State_Selected) && painter->paintEngine())
        DrawBorderPicture(painter, cell, QPixmap(QStringLiteral(":/images/public/TreeView/TreeSelect.png")));
    int rightEdge = cell.right() + 1;
    const QPixmap right = index.data(kRightPictureRole).value<QPixmap>();
    if (!right.isNull())
    {
        rightEdge = rightEdge - right.width() - 4;
        painter->drawPixmap(rightEdge, CentredTop(cell, right.height()), right);
    }
    const QPixmap left = index.data(kLeftPictureRole).value<QPixmap>();
    if (!left.isNull())
        painter->drawPixmap(rightEdge - left.width() - 4, CentredTop(cell, left.height()), left);
}

void CTreeViewDelegate::PaintTopLevel(QPainter* painter, const QStyleOptionViewItem& option) const
{
    const QRect& cell = option.rect;
    if (painter->paintEngine())
        DrawBorderPicture(painter, cell, QPixmap(QStringLiteral(":/images/public/TreeView/TreeNormal.png")));
    const QPixmap arrow(option.state & QStyle::State_Open
                            ? QStringLiteral(":/images/public/TreeView/TreeArrowUp.png")
                            : QStringLiteral(":/images/public/TreeView/TreeArrowDown.png"));
    // Counted from the viewport's left edge, so it sits at the right end of an unindented cell.
    const QPoint at(cell.width() - arrow.width() - 4, CentredTop(cell, arrow.height()));
    if (option.state & QStyle::State_MouseOver)
        painter->drawPixmap(at, QPixmap(QStringLiteral(":/images/public/TreeView/TreeArrowHover.png")));
    painter->drawPixmap(at, arrow);
}
