// Keeps a table's whole row in view: whenever the table's room is less than its row, the window
// widens by the difference and keeps that width as its least, so the row never scrolls sideways
// and its last column never hides behind a scroll bar.  UI thread.
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemView;

namespace qDizid
{
namespace EncoderConfig
{
class CRowRoom : public QObject
{
public:
    explicit CRowRoom(QAbstractItemView* view);

    // The row's width as last fitted; widens the shown window at once where it lacks room.
    void SetRowWidth(int width);
    // Widens the window if it is shown and the table lacks room for the row.
    void Widen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QAbstractItemView> m_view;
    int m_nRowWidth = 0;
};
} // namespace EncoderConfig
} // namespace qDizid
