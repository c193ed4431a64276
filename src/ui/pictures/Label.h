// A plain label that reports double clicks.  UI thread only.
#pragma once

#include <QLabel>

class CLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void SignalDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        emit SignalDoubleClicked();
        QLabel::mouseDoubleClickEvent(event);
    }
};
