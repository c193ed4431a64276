// The view of one schedule day.  While read-only the pointer can select periods and read their
// times but not draw, move, resize or hover; otherwise empty space shows the cursor picture of
// the record type new periods get.  Its scene is always a ScheduleDayScene.  UI thread only.
#pragma once

#include <QGraphicsView>

class CGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit CGraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);

    bool m_bReadOnly = true;

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowTypeCursorOverEmptySpace(const QPoint& viewPos);
};
