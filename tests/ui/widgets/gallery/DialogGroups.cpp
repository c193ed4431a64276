// Gallery groups of the dialog frame, message boxes, notices, busy dialogs,
// buttons and the tool tip.
#include "GallerySheet.h"
#include "KitGallery.h"

#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/busy/InputInfoDlg.h"
#include "ui/widgets/dialogs/buttons/DelayButton.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/buttons/RadioButton.h"
#include "ui/widgets/dialogs/buttons/RankButton.h"
#include "ui/widgets/dialogs/buttons/ToolButton.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"
#include "ui/widgets/dialogs/message/InformationDlg.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolLabel.h"

#include <QLabel>
#include <QVBoxLayout>

QWidget* DialogFrameGroup()
{
    auto* dialog = new CBaseDialog(nullptr, true, true, true, false, true);
    dialog->SetTitle("Device Settings");
    auto* layout = new QVBoxLayout(dialog->GetSetUpUiWidget());
    layout->addWidget(new QLabel("The content of a dialog goes here."));
    dialog->resize(360, 220);
    return dialog;
}

QWidget* MessageBoxGroup()
{
    auto* box = new CWarningDlg;
    box->SetTitle("Dizid");
    box->SetText("Are you sure to delete the selected devices?");
    box->UpdateSize();
    return box;
}

QWidget* NoticeGroup()
{
    auto* notice = Embedded(new CInformationDlg);
    static_cast<CInformationDlg*>(notice)->SetText("Recording started on Camera 01.");
    notice->setFixedSize(200, 150);
    return GallerySheet({notice});
}

QWidget* BusyDialogGroup()
{
    return new ChaseDialog(nullptr, ":/images/Loading.gif", "Please wait", true);
}

QWidget* NameInputGroup()
{
    auto* dialog = new CInputInfoDlg;
    dialog->SetTitle("Preset Name");
    dialog->SetName("Preset 1");
    return dialog;
}

QWidget* ButtonsGroup()
{
    auto* tool = new CToolButton;
    tool->setText("Tool");
    auto* radio = new CRadioButton("Radio");
    radio->setChecked(true);
    auto* rank = new CRankButton;
    rank->SetRank(1);
    return GallerySheet({new CPushButton("Confirm"), new CDelayButton("Delayed"), tool, radio, rank});
}

QWidget* ToolTipGroup()
{
    auto* tip = Embedded(new CToolLabel("The name may not contain \\ / : * ? \" < > |", nullptr));
    tip->adjustSize();
    return GallerySheet({tip});
}
