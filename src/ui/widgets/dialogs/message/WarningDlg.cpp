#include "ui/widgets/dialogs/message/WarningDlg.h"

#include "ui_WarnDlg.h"

namespace
{
const int kMinimumWidth = 302;
const int kMinimumHeight = 227;
const int kExtraWidth = 50;
} // namespace

CWarningDlg::CWarningDlg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_pForm(new DizidUiForMac::Ui_CWarnDlgClass)
{
    m_pForm->setupUi(GetSetUpUiWidget());
    m_pForm->m_pIconLabel->setPixmap(QPixmap(QStringLiteral(":/images/Dialog/Info.png")));
}

CWarningDlg::~CWarningDlg()
{
    delete m_pForm;
}

void CWarningDlg::SetText(const QString& text)
{
    m_pForm->m_pInfoLabel->setText(text);
}

void CWarningDlg::UpdateSize()
{
    if (!isVisible())
        return;
    m_pForm->m_pInfoLabel->setWordWrap(false);
    QLayout* form = m_pForm->gridLayout;
    form->activate();
    const QMargins frame = FrameMargins();
    const int width =
        qMax(kMinimumWidth, form->minimumSize().width() + frame.left() + frame.right() + kExtraWidth);
    const int formHeight =
        form->hasHeightForWidth() ? form->heightForWidth(width) : form->minimumSize().height();
    const int height = qMax(kMinimumHeight, formHeight + frame.top() + frame.bottom());
    setFixedSize(width, height);
}

void CWarningDlg::showEvent(QShowEvent* event)
{
    UpdateSize();
    CBaseDialog::showEvent(event);
}

int CWarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    CWarningDlg box(parent);
    box.SetTitle(title);
    box.SetText(text);
    box.SetShowCloseBtn(true);
    box.SetBottomVisible(false);
    return box.exec();
}

int CWarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    CWarningDlg box(parent);
    box.SetTitle(title);
    box.SetText(text);
    box.SetShowCloseBtn(true);
    return box.exec();
}
