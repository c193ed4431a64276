// The cycle settings pop-up: single- or multi-window cycle and the dwell time (20 s to 5 min).
// The page reads it when it starts a cycle and fills it, read-only, from a running cycle.  A
// frameless pop-up that hides itself when it loses activation.  UI thread only.
#pragma once

#include <QFrame>

namespace DizidUiForMac
{
class Ui_CyclePreviewCtrl;
}

class CCyclePreviewParams : public QFrame
{
    Q_OBJECT
public:
    explicit CCyclePreviewParams(QWidget* parent);
    ~CCyclePreviewParams() override;

    void SetCycleType(bool multiWindow);
    // The nearest choice at or below the seconds (20 s below 40 s).
    void SetCycleTime(unsigned int seconds);
    unsigned int GetCycleTime() const;
    bool IsMultiWindowCycle() const;
    void SetEnableConfig(bool enable);
    DizidUiForMac::Ui_CyclePreviewCtrl& Form() { return *m_pForm; }

protected:
    bool event(QEvent* event) override;

private:
    void AlignDwellLabels();

    DizidUiForMac::Ui_CyclePreviewCtrl* m_pForm;
};
