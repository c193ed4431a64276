#include "ui/timewidgets/CalendarTextNavigator.h"

#include "ui/timewidgets/CalendarDateValidator.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTimerEvent>
#include <QVBoxLayout>

CCalendarTextNavigator::CCalendarTextNavigator(QObject* parent)
    : QObject(parent), m_date(QDate::currentDate())
{
}

CCalendarTextNavigator::~CCalendarTextNavigator() = default;

void CCalendarTextNavigator::createDateLabel()
{
    if (m_pDateFrame)
        return;
    m_pDateFrame = new QFrame(m_pWidget);
    auto* layout = new QVBoxLayout;
    m_pDateText = new QLabel;
    layout->addWidget(m_pDateText);
    m_pDateFrame->setLayout(layout);
    m_pDateFrame->setFrameShadow(QFrame::Plain);
    m_pDateFrame->setFrameShape(QFrame::Box);
    m_pValidator = std::make_unique<CCalendarDateValidator>();
    const QLocale locale = m_pWidget->locale();
    m_pValidator->setLocale(locale);
    m_pValidator->setFormat(locale.dateFormat(QLocale::ShortFormat));
    m_pValidator->setInitialDate(m_date);
    m_pDateFrame->setAutoFillBackground(true);
    m_pDateFrame->setBackgroundRole(QPalette::Window);
}

void CCalendarTextNavigator::updateDateLabel()
{
    if (!m_pWidget || !m_pDateFrame)
        return;
    m_acceptTimer.start(m_editDelay, this);
    m_pDateText->setText(m_pValidator->currentText());
    const QSize hint = m_pDateFrame->sizeHint();
    m_pDateFrame->setGeometry((m_pWidget->width() - hint.width()) / 2,
                              (m_pWidget->height() - hint.height()) / 2, hint.width(), hint.height());
    QPalette palette = m_pDateFrame->palette();
    palette.setBrush(QPalette::Window, m_pDateFrame->window()->palette().brush(QPalette::Window));
    m_pDateFrame->setPalette(palette);
    m_pDateFrame->raise();
    m_pDateFrame->show();
}

void CCalendarTextNavigator::removeDateLabel()
{
    if (!m_pDateFrame)
        return;
    m_acceptTimer.stop();
    m_pDateFrame->hide();
    m_pDateFrame->deleteLater();
    m_pValidator.reset();
    m_pDateFrame = nullptr;
    m_pDateText = nullptr;
}

void CCalendarTextNavigator::applyDate()
{
    if (!m_pValidator)
        return;
    const QDate typed = m_pValidator->currentDate();
    if (m_date == typed)
        return;
    m_date = typed;
    emit dateChanged(typed);
}

bool CCalendarTextNavigator::eventFilter(QObject* object, QEvent* event)
{
    if (m_pWidget && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
    {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const QString text = keyEvent->text();
        if ((!text.isEmpty() && text.at(0).isPrint()) || m_pDateFrame)
        {
            const int key = keyEvent->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
            {
                applyDate();
                emit editingFinished();
                removeDateLabel();
            }
            else if (key == Qt::Key_Escape)
            {
                removeDateLabel();
            }
            else if (event->type() == QEvent::KeyPress)
            {
                createDateLabel();
                m_pValidator->handleKeyEvent(keyEvent);
                updateDateLabel();
            }
            keyEvent->accept();
            return true;
        }
    }
    return QObject::eventFilter(object, event);
}

void CCalendarTextNavigator::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_acceptTimer.timerId())
    {
        QObject::timerEvent(event);
        return;
    }
    applyDate();
    removeDateLabel();
}
