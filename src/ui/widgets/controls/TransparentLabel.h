// A frameless window that shows only its picture and its text; the rest of it
// is see-through (a window mask rebuilt on every resize).
#pragma once

#include <QLabel>

class CTransparentLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CTransparentLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PaintContent(QPainter& painter) const;
};
