// The floating label of the program's tool tip.  At most one exists: a new one deletes the
// current one.  It stays up through clicks and key presses, closes at its expiry, 300 ms after
// the pointer leaves a window or its area, and at once when any window is (de)activated.
// UI thread only.
#pragma once

#include <QBasicTimer>
#include <QLabel>
#include <QPointer>

class CToolLabel : public QLabel
{
    Q_OBJECT
public:
    CToolLabel(const QString& text, QWidget* parent);
    ~CToolLabel() override;

    static CToolLabel* Instance() { return s_pInstance; }
    // 8000 ms, plus 40 ms for every character beyond 100.
    static int ExpireMilliseconds(const QString& text);
    static int HideDelayMilliseconds() { return 300; }

    void reuseTip(const QString& text);
    void restartExpireTimer();
    void setTipRect(QWidget* widget, const QRect& rect);
    void placeTip(const QPoint& pos, QWidget* widget);
    bool tipChanged(const QPoint& pos, const QString& text, QObject* object) const;
    static QRect getTipScreen(const QPoint& pos, QWidget* widget);
    void hideTip();
    // The 300 ms before closing are running.
    bool IsHidePending() const { return m_hideTimer.isActive(); }
    void hideTipImmediately();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static CToolLabel* s_pInstance;

    QBasicTimer m_hideTimer;
    QBasicTimer m_expireTimer;
    QPointer<QWidget> m_pWidget;
    QRect m_rect;
};
