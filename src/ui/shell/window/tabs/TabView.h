// The view of a tab scene: accepts drops, tracks the mouse, never scrolls, and keeps
// the scene's rectangle equal to its own size.  UI thread only.
#pragma once

#include <QGraphicsView>

class CTabView : public QGraphicsView
{
    Q_OBJECT

public:
    CTabView(QGraphicsScene* scene, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
