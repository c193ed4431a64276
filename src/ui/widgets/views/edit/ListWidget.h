// A list widget for the control panel: ignores the keyboard, reports when the mouse leaves it,
// completes clicks of the left button only, and paints item backgrounds with CListWidgetStyle.
#pragma once

#include <QListWidget>

class CListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit CListWidget(QWidget* parent = nullptr);

signals:
    void LeaveWidget();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
