#include "ui/shell/title/StatusMoreWidget.h"

#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/users/UserLevelNames.h"
#include "ui/widgets/base/Helper.h"

#include <QDateTime>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace
{
const char* const kLabelStyle =
    "color: rgb(255, 255, 255); border: none; border-image: none; background: transparent";

QLabel* MakeLabel(QWidget* parent, const QString& text, int width)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFixedWidth(width);
    label->setFont(QFont(QStringLiteral("Arial"), 12));
    label->setStyleSheet(QLatin1String(kLabelStyle));
    return label;
}
} // namespace

StatusMoreWidget::StatusMoreWidget(QWidget* parent) : QFrame(parent, Qt::Popup)
{
    setStyleSheet(QStringLiteral("border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); "
                                 "border-radius: 1px; background-color: rgb(33, 33, 33); padding: 0px;"));
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(5, 10, 5, 10);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(8);
    m_pUserValue = MakeLabel(this, QString(), 100);
    m_pTypeValue = MakeLabel(this, QString(), 100);
    m_pTimeValue = MakeLabel(this, QStringLiteral("08:00 2010-10-28"), 100);
    layout->addRow(MakeLabel(this, tr("User:"), 80), m_pUserValue);
    layout->addRow(MakeLabel(this, tr("User Type:"), 80), m_pTypeValue);
    layout->addRow(MakeLabel(this, tr("Login Time:"), 80), m_pTimeValue);
    setAttribute(Qt::WA_NoMouseReplay);
}

void StatusMoreWidget::InitUser()
{
    Dizid::tagUserData user;
    if (!Dizid::CSingleton<Dizid::CUserMgr>::Instance()->GetCurrentUserData(user))
        return;
    m_pUserValue->setText(qDizid::ConvertToUnicode(user.Name, false));
    m_pTypeValue->setText(UserLevelToString(user.Type));
    m_pTimeValue->setText(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(user.LastLoginTime))
                              .toString(QStringLiteral("hh:mm yyyy-MM-dd")));
}

bool StatusMoreWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4)
            close();
    }
    return QFrame::event(event);
}

void StatusMoreWidget::mousePressEvent(QMouseEvent* event)
{
    const QRect global(mapToGlobal(QPoint(0, 0)), size());
    if (!global.contains(event->globalPosition().toPoint()))
        close();
    else
        event->ignore();
}
