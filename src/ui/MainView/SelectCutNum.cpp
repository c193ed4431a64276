#include "ui/MainView/SelectCutNum.h"

#include "ui/MainView/PopupCloser.h"
#include "ui/videowindows/InterfaceSplitManager.h"

#include <QEvent>
#include <QGridLayout>
#include <QPixmap>
#include <QToolButton>

namespace
{
// Grid place of each split type's button: rows read in ascending window count.
const int s_place[17][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 3}, {0, 5}, {1, 1}, {1, 4}, {1, 0},
                            {1, 2}, {1, 3}, {1, 5}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}};
} // namespace

CSelectCutNum::CSelectCutNum(QWidget* parent) : QFrame(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_pLayout = new QGridLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    for (int i = 0; i < 17; ++i)
    {
        const int type = i + 1;
        const int grid = CInterfaceSplitManager::GetXPlayWndCountByType(type);
        const int count = CInterfaceSplitManager::GetWndCountByType(type);
        auto* button = new QToolButton(this);
        button->setIcon(QIcon(QStringLiteral(":/images/MainView/CutWnd/Cut_%1_%2.png").arg(grid).arg(count)));
        button->setIconSize(QSize(40, 32));
        // The number under the icon whole, in every row.
        button->setFixedHeight(button->iconSize().height() + button->fontMetrics().height() + 8);
        button->setText(QString::number(count));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        m_pLayout->addWidget(button, s_place[i][0], s_place[i][1]);
        m_buttons[i] = button;
        m_mapBtnWndNum.insert(button, count);
        connect(button, &QToolButton::clicked, this, &CSelectCutNum::ClickedBtn);
    }
    setStyleSheet(QStringLiteral("QFrame{background:rgb(12, 12, 12); border: 2px solid rgb(102, 100, 98);}"
                                 "                  QToolButton{background:rgb(12, 12, 12); border:none; "
                                 "color:white;}"
                                 "QToolButton:disabled{color: rgb(128, 128, 128);}"));
    hide();
}

void CSelectCutNum::SetMaxWndNum(int wndNum)
{
    m_maxWndNum = wndNum;
    if (isVisible())
        FitToWindows();
}

void CSelectCutNum::FitToWindows()
{
    for (auto it = m_mapBtnWndNum.cbegin(); it != m_mapBtnWndNum.cend(); ++it)
        it.key()->setVisible(it.value() <= m_maxWndNum);
    adjustSize();
}

void CSelectCutNum::GetSuitableLayout(int count, int& gridSize, int& wndCount)
{
    for (int type = 1; type <= CInterfaceSplitManager::SplitTypeCount; ++type)
    {
        if (CInterfaceSplitManager::GetWndCountByType(type) >= count)
        {
            gridSize = CInterfaceSplitManager::GetXPlayWndCountByType(type);
            wndCount = CInterfaceSplitManager::GetWndCountByType(type);
            return;
        }
    }
    gridSize = 8;
    wndCount = 64;
}

QToolButton* CSelectCutNum::Button(int splitType) const
{
    return splitType >= 1 && splitType <= 17 ? m_buttons[splitType - 1] : nullptr;
}

void CSelectCutNum::ClickedBtn()
{
    for (int i = 0; i < 17; ++i)
    {
        if (sender() == m_buttons[i])
        {
            emit SignalClickedBtn(i + 1);
            return;
        }
    }
}

void CSelectCutNum::showEvent(QShowEvent* event)
{
    QPalette look = palette();
    const QPixmap background(QStringLiteral(":/images/MainView/PlayArea_Background.png"));
    look.setBrush(QPalette::Window,
                  QBrush(background.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    setPalette(look);
    QFrame::showEvent(event);
}

bool CSelectCutNum::event(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
    {
        qDizid::HidePopupOnDeactivation(this);
        return true;
    }
    return QFrame::event(event);
}
