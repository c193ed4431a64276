// Paints the calendar's cells with pictures: day cells through the widget's paintCell (which adds
// the day marks), the day-name row over the week strip pictures.  UI thread only.
#pragma once

#include <QItemDelegate>
#include <QStyleOptionViewItem>

class CCalendarModel;
class CCalendarWidget;

class CCalendarDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit CCalendarDelegate(CCalendarWidget* widget);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const;

protected:
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;
    void drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                        const QPixmap& pixmap) const override;

private:
    CCalendarWidget* m_pWidget;
    mutable QStyleOptionViewItem m_storedOption;
    mutable const CCalendarModel* m_pModel = nullptr;
};
