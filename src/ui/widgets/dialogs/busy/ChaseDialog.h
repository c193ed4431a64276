// The busy dialog: a turning picture under a title, shown modally while a worker runs.  The
// worker's completion ends it as accepted (at the next 500 ms tick, or at once), a failure or
// the user's Cancel as rejected, which emits SignalCancel for the worker.  A request made before
// exec() is carried out by the first tick inside it.  Return and Enter never end it: only its
// stop slots, Cancel or a rejection do.  UI thread only; workers reach it through queued signals.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

class QTimer;

class ChaseDialog : public CBaseDialog
{
    Q_OBJECT
public:
    explicit ChaseDialog(QWidget* parent, const QString& moviePath = QStringLiteral(":/images/Loading.gif"),
                         const QString& title = QString(), bool cancelable = true);
    ~ChaseDialog() override;

    static int TickMilliseconds() { return 500; }

signals:
    void SignalCancel();

public slots:
    void SetStopChase();
    void OnSlotRejectChase();
    void OnImmediatelyStopChase();
    void UpdateInfo();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum PendingEnd
    {
        PendingNone = -1,
        PendingReject = 0,
        PendingAccept = 1
    };

    QTimer* m_pTimer;
    int m_iPendingEnd = PendingNone;
};
