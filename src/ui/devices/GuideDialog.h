// The first-use wizard: welcome, add devices (the device page), make groups (the group editor),
// import cameras (the camera import page), done.  Next follows the shared models live: a device,
// a group, a camera in a group.  The group editor and the import page belong to the camera import
// library, which installs their factories; while it does not, those steps say so.  UI thread.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <functional>

namespace DizidUiForMac
{
class Ui_CGuideDialogClass;
}
class CDeviceManage;

class CGuideDialog : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CGuideDialog(QWidget* parent);
    ~CGuideDialog() override;
    int CurrentStep() const;
    CDeviceManage* DevicePage() const { return m_pDeviceFrame; }

    // The group tree editor (step 2) and the camera import page (step 3), made with the given parent.
    static std::function<QWidget*(QWidget* parent)> CreateGroupEditor;
    static std::function<QWidget*(QWidget* parent)> CreateImportPage;

public slots:
    void OnNextGuide();
    void OnPreGuide();
    void OnUpdateSate();

private:
    void Embed(QWidget* holder, QWidget* page);
    QWidget* MissingStep(QWidget* parent) const;

    DizidUiForMac::Ui_CGuideDialogClass* m_pForm;
    CDeviceManage* m_pDeviceFrame = nullptr;
};
