// A small floating text box with a red border over a video preview, marking
// where an on-screen-display text sits: dark text on a white face, blue while dragged.  The user drags it
// within a border rectangle (global coordinates); on release it is nudged back inside and reports its number
// and top-left position.  UI thread only.
#pragma once

#include <QFrame>
#include <QRect>

class QLabel;

class CTextFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CTextFrame(QWidget* parent = nullptr);

    void SetShowText(const QString& text);
    QFont GetTextFont() const;
    void SetBorder(const QPoint& topLeft, const QPoint& bottomRight);
    void SetMaxWidth(int width) { setMaximumWidth(width); }
    void SetNumber(int number) { m_nNumber = number; }

signals:
    void SignalMousePressed();
    void SignalMouseRelease(int iNumber, QPoint ptPos);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The position moved back inside the border (first failing side only).
    QPoint NudgedInside(QPoint position) const;

    QLabel* m_pTextLabel;
    bool m_bDragging = false;
    QPoint m_pressPoint;
    QRect m_border;
    int m_nNumber = -1;
    QString m_shownText;
};
