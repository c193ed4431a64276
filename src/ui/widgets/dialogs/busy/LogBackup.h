// The log back-up dialog: asks for the XML file a log list is backed up into and hands the path
// to its opener before it closes; an empty path gets a tool tip and the dialog stays.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

namespace DizidUiForMac
{
class Ui_UiLogBackup;
}

class CLogBackup : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CLogBackup(QWidget* parent = nullptr);
    ~CLogBackup() override;

signals:
    void SignalAccepted(QString path);

private slots:
    void OnAccepted();

private:
    DizidUiForMac::Ui_UiLogBackup* m_pForm;
};
