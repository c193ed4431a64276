#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/message/ErrorBox.h"

#include "ui_WarnDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace
{
const int kMinimumWidth = 302;
// Past this a line is no longer read at a glance: the text wraps at its words instead.
const int kMaximumWidth = 720;
const int kMinimumHeight = 227;
const int kExtraWidth = 50;
const int kIconSide = 40;

// Return, Enter and Select answer Cancel, wherever the focus is in the question.
class CCancelOnReturn : public QObject
{
public:
    explicit CCancelOnReturn(QDialog* question) : QObject(question), m_pQuestion(question) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Select)
            return QObject::eventFilter(watched, event);
        m_pQuestion->reject();
        return true;
    }

private:
    QDialog* m_pQuestion;
};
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
    int width = qMax(kMinimumWidth, form->minimumSize().width() + frame.left() + frame.right() + kExtraWidth);
    // A line longer than the screen is wide would push the box's edge and its close key off the
    // screen, and a very long one makes a box too wide to read: the box keeps to the narrower of
    // the two and the text wraps at its words.
    const QScreen* shown = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    const int room = qMin(kMaximumWidth, shown != nullptr ? shown->availableGeometry().width() : width);
    if (width > room)
    {
        width = qMax(kMinimumWidth, room);
        m_pForm->m_pInfoLabel->setWordWrap(true);
        form->invalidate();
        form->activate();
    }
    const int formWidth = width - frame.left() - frame.right();
    const int formHeight =
        form->hasHeightForWidth() ? form->heightForWidth(formWidth) : form->minimumSize().height();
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

int CWarningDlg::AskDestructive(const QString& title, const QString& text, QWidget* parent)
{
    CWarningDlg box(parent);
    box.SetTitle(title);
    box.SetText(text);
    box.SetShowCloseBtn(true);
    auto* filter = new CCancelOnReturn(&box);
    box.installEventFilter(filter);
    for (QWidget* child : box.findChildren<QWidget*>())
        child->installEventFilter(filter);
    // The key marked as the one Return presses is the one it does press: Cancel.
    for (QPushButton* key : box.findChildren<QPushButton*>())
        key->setAutoDefault(false);
    if (auto* cancel = box.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn")))
    {
        cancel->setDefault(true);
        cancel->setFocus();
    }
    return box.exec() == QDialog::Accepted ? 1 : 0;
}

CWarningDlg::CloseAnswer CWarningDlg::AskSaveDiscardStay(const QString& title, const QString& text,
                                                         QWidget* parent)
{
    CWarningDlg box(parent);
    box.SetTitle(title);
    box.SetText(text);
    box.SetShowCloseBtn(true);
    box.SetConfirmBtnText(tr("Save"));
    box.SetShowLeftBtn(true);
    box.SetLeftBtnText(tr("Discard"));
    box.SetCancelBtnText(tr("Cancel"));
    // Return saves wherever the focus is: no key but a click on Discard throws the edits away.
    auto* save = box.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    for (QPushButton* key : box.findChildren<QPushButton*>())
        key->setAutoDefault(false);
    save->setDefault(true);
    save->setFocus();
    bool discarded = false;
    connect(&box, &CBaseDialog::SignalLeftBtnClicked, &box,
            [&box, &discarded]
            {
                discarded = true;
                box.reject();
            });
    if (box.exec() == QDialog::Accepted)
        return CloseAnswer::Save;
    return discarded ? CloseAnswer::Discard : CloseAnswer::Stay;
}

namespace qDizid
{
QPixmap ErrorBoxIcon()
{
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(kIconSide, kIconSide);
}

int ShowErrorBox(const QString& title, const QString& text, QWidget* parent)
{
    CWarningDlg box(parent);
    box.findChild<QLabel*>(QStringLiteral("m_pIconLabel"))->setPixmap(ErrorBoxIcon());
    box.SetTitle(title);
    box.SetText(text);
    box.SetShowCloseBtn(true);
    // Acknowledged with a key of its own, the one Return presses.
    box.SetShowCancelBtn(false);
    box.SetConfirmBtnText(CWarningDlg::tr("OK"));
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    ok->setDefault(true);
    ok->setFocus();
    return box.exec();
}
} // namespace qDizid
