// The draw-frame quota dialog: the disk's shares for ordinary recordings (20-40 %), draw-frame
// recordings (30-80 %) and pictures (0-30 %), each a slider and a spin box; moving one share
// moves the others toward a sum of 100.  Confirm accepts only shares that add up to 100.
// Works on a copy of the record; calls no device.  UI thread only.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CHDDDrawFrameClass;
}

class CHDDDrawFrame : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CHDDDrawFrame(QWidget* parent);
    ~CHDDDrawFrame() override;

    // The record the dialog edits: the opener copies it in, then calls ShowDrawFrameInfo, and
    // copies it back when the dialog was accepted.
    tagDEZ_DRAWFRAME_DISK_QUOTA_CFG& Record() { return m_record; }
    void ShowDrawFrameInfo();

public slots:
    void OnShowOrdinarySlider(int iValue);
    void OnShowDrawFrameSlider(int iValue);
    void OnShowPictureSlider(int iValue);
    void OnSlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetRanges();
    void Connect();

    std::unique_ptr<DizidUiForMac::Ui_CHDDDrawFrameClass> m_pUi;
    tagDEZ_DRAWFRAME_DISK_QUOTA_CFG m_record;
};
