#include "ui/widgets/dialogs/frame/MutiroleDialog.h"

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QKeyEvent>

CMutiroleDialog::CMutiroleDialog(QWidget* parent) : QFrame(parent), m_pParent(parent) {}

CMutiroleDialog::~CMutiroleDialog()
{
    if (m_pDialog == nullptr)
        return;
    // Leave the dialog first so that deleting it does not delete this frame again.
    setParent(nullptr);
    delete m_pDialog;
}

void CMutiroleDialog::MoveIntoDialog(QWidget* parent, const QString& title, const QSize& size)
{
    if (m_pDialog == nullptr)
        m_pDialog = new CBaseDialog(nullptr, true, true, true, false, true);
    connect(m_pDialog, &CBaseDialog::ClickedCloseBtnSig, this, &CMutiroleDialog::DialogCloseSlot,
            Qt::UniqueConnection);
    m_pDialog->SetCloseBtnBehavior(false);
    m_pDialog->resize(size);
    m_pDialog->setParent(parent, Qt::Dialog | Qt::FramelessWindowHint);
    if (parentWidget() != m_pDialog->GetSetUpUiWidget())
        m_pDialog->SetContentWnd(this);
    // No style sheet for the frame's see-through background: a child frame that does not fill
    // its background is see-through already, and a sheet here sent every widget of the frame
    // through the sheet's rules and rebuilt each combo box's list on the move, stalling the
    // window as the dialog opened.
    setAutoFillBackground(false);
    m_pDialog->SetTitle(title);
}

void CMutiroleDialog::ShowDialog(QWidget* parent, QString& title)
{
    if (parent == nullptr)
        return;
    MoveIntoDialog(parent, title, size());
    m_pDialog->exec();
}

int CMutiroleDialog::ExecDialog(QWidget* parent, QString title)
{
    MoveIntoDialog(parent, title, size());
    return m_pDialog->exec();
}

void CMutiroleDialog::ShowWnd(QWidget* parent, QString& title, int width, int height)
{
    if (parent == nullptr)
        return;
    MoveIntoDialog(parent, title, QSize(width, height));
    m_pDialog->SetShowCloseBtn(true);
    m_pDialog->SetBottomVisible(false);
    m_pDialog->show();
}

void CMutiroleDialog::MoveWnd(int x, int y)
{
    if (m_pDialog != nullptr)
        m_pDialog->move(x, y);
    else
        move(x, y);
}

int CMutiroleDialog::GetWidth() const
{
    return m_pDialog != nullptr ? m_pDialog->width() : width();
}

int CMutiroleDialog::GetHeight() const
{
    return m_pDialog != nullptr ? m_pDialog->height() : height();
}

void CMutiroleDialog::DialogCloseSlot()
{
    if (m_pDialog != nullptr)
        m_pDialog->close();
}

void CMutiroleDialog::keyPressEvent(QKeyEvent* event)
{
    if (m_pDialog == nullptr || event->key() == Qt::Key_Escape)
        return;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
        m_pDialog->accept();
    QWidget::keyPressEvent(event);
}
