// The modal progress dialog shown while a worker searches or downloads.  The
// worker reports (current, total) through a queued connection; the dialog shows
// the percentage, accepts itself when the bar is full and emits SignalCancel
// when the user cancels (exec() then returns rejected).  A refresh every 100 ms
// also accepts it once the percentage is above 99.
//
// Threads: the dialog lives in the UI thread; workers reach it only through
// queued connections carrying ProgressInfo or two ints.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QMetaType>

#include <memory>

namespace DizidUiForMac
{
class Ui_ProgressUi;
}
class QTimer;

struct ProgressInfo
{
    int iCurrent = 0;
    int iTotal = 0;
};
Q_DECLARE_METATYPE(ProgressInfo)

class CProgress : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CProgress(QWidget* parent = nullptr);
    ~CProgress() override;

    void SetProgressText(const QString& text);
    int Percent() const { return m_nPercent; }
    int BarValue() const;

public slots:
    void OnProgressChanged(ProgressInfo struInfo);
    void OnProgressChanged(int iCurrent, int iTotal);
    void OnUpdateBar();

signals:
    void SignalCancel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPercent();

    std::unique_ptr<DizidUiForMac::Ui_ProgressUi> m_pUi;
    QTimer* m_pTimer;
    int m_nPercent = 0;
};
