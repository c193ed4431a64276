// The patrol point dialog of the PTZ panel ("Add patrol point", "Modify patrol point"): the
// preset from the panel's preset names, dwell time 1-30 s and speed 1-40.  Modal, UI thread.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

class QAbstractItemModel;

namespace DizidUiForMac
{
class Ui_CPTZAddPatrolPath;
}

class CPTZPatrolPointDlg : public CBaseDialog
{
    Q_OBJECT
public:
    // presets: the panel's preset table model, whose column 1 holds the shown names.
    CPTZPatrolPointDlg(QWidget* panel, const QString& title, QAbstractItemModel* presets);
    ~CPTZPatrolPointDlg() override;

    // Pre-fills: the preset whose shown name is exactly presetName, time and speed.
    void SetValues(const QString& presetName, int time, int speed);

    int PresetNo() const;
    QString PresetName() const;
    // Empty when the user cleared the field.
    bool HasTime() const;
    bool HasSpeed() const;
    int Time() const;
    int Speed() const;

private:
    std::unique_ptr<DizidUiForMac::Ui_CPTZAddPatrolPath> m_pForm;
};
