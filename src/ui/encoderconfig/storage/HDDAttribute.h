// The disk property dialog: the disk group (1-16) of one disk and, when the device stores by
// disk groups (mode 0), its property (0 default, 1 redundant, 2 read-only).  Works on values
// the opener sets and reads back; calls no device.  UI thread only.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <array>
#include <memory>

class QRadioButton;

namespace DizidUiForMac
{
class Ui_HDDAttribute;
}

class CHDDAttribute : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CHDDAttribute(QWidget* parent);
    ~CHDDAttribute() override;

    // The disk (0-based), its property and group, and the storage mode (0: by disk groups, the
    // property can be edited); then ShowHDDAttribute.
    void SetDisk(int diskNumber, int property, int group, int mode);
    int Property() const { return m_nProperty; }
    int Group() const { return m_nGroup; }

public slots:
    void ShowHDDAttribute();
    void SaveHDDAttribute();

private:
    std::unique_ptr<DizidUiForMac::Ui_HDDAttribute> m_pUi;
    int m_nDiskNumber = 0;
    int m_nProperty = 0;
    int m_nGroup = 0;
    int m_nMode = 0;
    // Default, redundant, read-only: the property is the index.
    std::array<QRadioButton*, 3> m_properties{};
};
