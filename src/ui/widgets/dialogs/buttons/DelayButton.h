// A push button that reports its release only once it is no longer checked: every release starts
// a 2000 ms wait, renewed while the button stays checked.
#pragma once

#include "ui/widgets/dialogs/buttons/PushButton.h"

#include <QBasicTimer>

class CDelayButton : public CPushButton
{
    Q_OBJECT
public:
    explicit CDelayButton(QWidget* parent = nullptr);
    CDelayButton(const QString& text, QWidget* parent = nullptr);
    CDelayButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    static int DelayMilliseconds() { return 2000; }

signals:
    void SignalDelayRelease();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer m_releaseTimer;
};
