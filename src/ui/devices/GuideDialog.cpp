#include "ui/devices/GuideDialog.h"

#include "module/Public/Singleton.h"
#include "ui/devices/DeviceManage.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui_CGuideDialog.h"

#include <QLabel>
#include <QVBoxLayout>

std::function<QWidget*(QWidget*)> CGuideDialog::CreateGroupEditor;
std::function<QWidget*(QWidget*)> CGuideDialog::CreateImportPage;

namespace
{
enum Step
{
    Welcome,
    AddDevice,
    AddGroup,
    Import,
    Success
};

QAbstractItemModel* Shared(int id)
{
    return Dizid::CSingleton<CModelManager>::Instance()->GetModel(id);
}

bool AnyGroupHoldsCamera(QAbstractItemModel* groups)
{
    for (int row = 0; groups != nullptr && row < groups->rowCount(); ++row)
    {
        if (groups->rowCount(groups->index(row, 0)) > 0)
            return true;
    }
    return false;
}
} // namespace

CGuideDialog::CGuideDialog(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_pForm(new DizidUiForMac::Ui_CGuideDialogClass)
{
    m_pForm->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Guide"));
    SetShowCloseBtn(true);
    setFixedSize(920, 690);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CGuideDialog::OnNextGuide);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CGuideDialog::OnPreGuide);
    SetConfirmBtnText(tr("Entering Guide"));

    m_pDeviceFrame = new CDeviceManage(m_pForm->m_pDeviceHolder);
    m_pDeviceFrame->setObjectName(QStringLiteral("m_pDeviceFrame"));
    Embed(m_pForm->m_pDeviceHolder, m_pDeviceFrame);
    Embed(m_pForm->m_pGroupHolder, CreateGroupEditor ? CreateGroupEditor(m_pForm->m_pGroupHolder)
                                                     : MissingStep(m_pForm->m_pGroupHolder));
    Embed(m_pForm->m_pImportHolder, CreateImportPage ? CreateImportPage(m_pForm->m_pImportHolder)
                                                     : MissingStep(m_pForm->m_pImportHolder));

    for (int id : {int(CModelManager::DeviceModelId), int(CModelManager::GroupModelId)})
    {
        if (QAbstractItemModel* model = Shared(id))
        {
            connect(model, &QAbstractItemModel::rowsInserted, this, &CGuideDialog::OnUpdateSate);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &CGuideDialog::OnUpdateSate);
            connect(model, &QAbstractItemModel::modelReset, this, &CGuideDialog::OnUpdateSate);
        }
    }
    m_pForm->GuideStackedWidget->setCurrentIndex(Welcome);
    QFont text = font();
    text.setPointSize(text.pointSize() + 2);
    text.setBold(true);
    m_pForm->m_pWelCLabel->setFont(text);
    QFont title = font();
    title.setPointSize(title.pointSize() + 3);
    title.setBold(true);
    m_pForm->label->setFont(title);
}

CGuideDialog::~CGuideDialog()
{
    delete m_pForm;
}

void CGuideDialog::Embed(QWidget* holder, QWidget* page)
{
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
}

QWidget* CGuideDialog::MissingStep(QWidget* parent) const
{
    auto* label =
        new QLabel(tr("This step needs the camera import page, which this program does not have."), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

int CGuideDialog::CurrentStep() const
{
    return m_pForm->GuideStackedWidget->currentIndex();
}

void CGuideDialog::OnNextGuide()
{
    if (CurrentStep() == Success)
    {
        accept();
        return;
    }
    m_pForm->GuideStackedWidget->setCurrentIndex(CurrentStep() + 1);
    OnUpdateSate();
}

void CGuideDialog::OnPreGuide()
{
    if (CurrentStep() > AddDevice)
        m_pForm->GuideStackedWidget->setCurrentIndex(CurrentStep() - 1);
    OnUpdateSate();
}

void CGuideDialog::OnUpdateSate()
{
    QAbstractItemModel* devices = Shared(CModelManager::DeviceModelId);
    QAbstractItemModel* groups = Shared(CModelManager::GroupModelId);
    switch (CurrentStep())
    {
    case AddDevice:
        SetShowLeftBtn(false);
        SetConfirmBtnText(tr("Next"));
        SetOkBtnEnable(devices != nullptr && devices->rowCount() > 0);
        break;
    case AddGroup:
        SetShowLeftBtn(true);
        SetLeftBtnText(tr("Previous"));
        SetOkBtnEnable(groups != nullptr && groups->rowCount() > 0);
        break;
    case Import:
        SetOkBtnEnable(AnyGroupHoldsCamera(groups));
        break;
    case Success:
        SetShowLeftBtn(false);
        SetConfirmBtnText(tr("Finished"));
        SetShowCancelBtn(false);
        break;
    default:
        break;
    }
}
