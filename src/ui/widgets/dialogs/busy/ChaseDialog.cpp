#include "ui/widgets/dialogs/busy/ChaseDialog.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QTimer>

ChaseDialog::ChaseDialog(QWidget* parent, const QString& moviePath, const QString& title, bool cancelable)
    : CBaseDialog(parent, cancelable, false, cancelable, false, true), m_pTimer(new QTimer(this))
{
    SetTitle(title);
    // Confirm stays hidden; disabled as well, so nothing can click it while the work runs.
    SetOkBtnEnable(false);

    auto* layout = new QGridLayout(GetSetUpUiWidget());
    auto* picture = new QLabel(GetSetUpUiWidget());
    auto* movie = new QMovie(moviePath, QByteArray(), picture);
    picture->setMovie(movie);
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture, 0, 0, Qt::AlignCenter);
    movie->start();

    connect(this, &QDialog::rejected, this, &ChaseDialog::SignalCancel);
    setFixedSize(280, 190);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    connect(m_pTimer, &QTimer::timeout, this, &ChaseDialog::UpdateInfo);
    m_pTimer->start(TickMilliseconds());
}

ChaseDialog::~ChaseDialog()
{
    m_pTimer->stop();
}

void ChaseDialog::SetStopChase()
{
    m_iPendingEnd = PendingAccept;
}

void ChaseDialog::OnSlotRejectChase()
{
    m_iPendingEnd = PendingReject;
}

void ChaseDialog::OnImmediatelyStopChase()
{
    m_iPendingEnd = PendingAccept;
    accept();
}

void ChaseDialog::UpdateInfo()
{
    // Before exec() has shown the dialog an end would be lost (exec() starts afresh): keep it.
    if (!isVisible())
        return;
    const int pending = m_iPendingEnd;
    m_iPendingEnd = PendingNone;
    if (pending == PendingReject)
        reject();
    else if (pending == PendingAccept)
        accept();
}

void ChaseDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
