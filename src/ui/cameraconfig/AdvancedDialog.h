// The frame of the camera configuration page's advanced-settings dialogs: OK and Cancel at the
// bottom and a close button; Enter, Return and Select do not confirm it (its OK checks the
// fields first) and Escape does not close it.  UI thread.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

class CAdvancedDialog : public CBaseDialog
{
public:
    explicit CAdvancedDialog(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
