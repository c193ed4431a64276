#include "MainviewPreviewWndTop.h"

#include "ui/widgets/dialogs/buttons/PushButton.h"

#include <QIcon>

CMainviewPreviewWndTop::CMainviewPreviewWndTop(QWidget* parent, Qt::WindowFlags flags)
    : CPlayWndBottom(parent, flags)
{
    CreateButtons();
}

void CMainviewPreviewWndTop::CreateButtons()
{
    if (m_pRecord)
        return;
    const QString style = QStringLiteral("QPushButton{border-image: none; color: white;}"
                                         "QPushButton:disabled{color: rgb(128, 128, 128);}");
    m_pRecord =
        new CPushButton(QIcon(QStringLiteral(":/images/MainView/Preview/record.png")), QString(), this);
    m_pSpeed = new CPushButton(QIcon(), QStringLiteral("1x"), this);
    for (CPushButton* button : {m_pRecord, m_pSpeed})
    {
        button->setFixedSize(25, 25);
        button->setStyleSheet(style);
        button->setDown(true);
        button->hide();
    }
}

void CMainviewPreviewWndTop::HideAllBtns()
{
    m_pRecord->hide();
    m_pSpeed->hide();
}

void CMainviewPreviewWndTop::SetPlayState(CPreviewPlayBottom::State state)
{
    resize(44, 28);
    HideAllBtns();
    QAbstractButton* shown = state == CPreviewPlayBottom::LiveView ? m_pRecord : m_pSpeed;
    AddButtons(QList<QAbstractButton*>(), QList<QAbstractButton*>{shown});
    LayoutAll();
    m_state = state;
}
