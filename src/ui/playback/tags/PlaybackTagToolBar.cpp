#include "ui/playback/tags/PlaybackTagToolBar.h"

#include "ui_PlaybackTagToolBar.h"

CPlaybackTagToolBar::CPlaybackTagToolBar(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint),
      ui(std::make_unique<DizidUiForMac::Ui_CPlaybackTagToolBarClass>())
{
    ui->setupUi(this);
    connect(ui->m_pDefaultAddTagBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalDefaultAddTag);
    connect(ui->m_pCustomAddTagBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalCustomAddTag);
    connect(ui->m_pOpeBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalEditTag);
    connect(ui->m_pCloseTagBtn, &QToolButton::clicked, this, &QWidget::hide);
    connect(ui->m_pCloseTagBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalHideTag);
}

CPlaybackTagToolBar::~CPlaybackTagToolBar() = default;

QToolButton* CPlaybackTagToolBar::Button(int column) const
{
    const QToolButton* buttons[] = {ui->m_pDefaultAddTagBtn, ui->m_pCustomAddTagBtn, ui->m_pOpeBtn,
                                    ui->m_pCloseTagBtn};
    return column >= 0 && column < 4 ? const_cast<QToolButton*>(buttons[column]) : nullptr;
}

void CPlaybackTagToolBar::OnEnableAddTag(bool enabled)
{
    ui->m_pDefaultAddTagBtn->setEnabled(enabled);
    ui->m_pCustomAddTagBtn->setEnabled(enabled);
}
