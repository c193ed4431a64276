// A tool button that, while its click interval is enabled, ignores presses and releases for one
// interval after each accepted click (the playback page uses 500 ms against double starts).
#pragma once

#include <QBasicTimer>
#include <QToolButton>

class CToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CToolButton(QWidget* parent = nullptr);

    void SetClickIntervalEnable(bool enable) { m_bIntervalEnabled = enable; }
    void SetClickInterval(int milliseconds) { m_iInterval = milliseconds; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool IsLockedOut() const { return m_bIntervalEnabled && m_lockTimer.isActive(); }

    QBasicTimer m_lockTimer;
    bool m_bIntervalEnabled = false;
    int m_iInterval = 0;
};
