#include "ui/timewidgets/CalendarLabel.h"

#include "ui/timewidgets/CalendarWidget.h"
#include "ui/timewidgets/ClientLocale.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace
{
// The badge repaints a little after midnight so that a new day shows.
const int kAfterMidnightMs = 2000;

void DrawText(QPainter* painter, const QRect& area, const QString& text, int pointSize, const QPen& pen)
{
    QFont font;
    font.setWeight(QFont::Bold);
    font.setPointSize(pointSize);
    // A text wider than its area (large screen fonts) is drawn smaller rather than cut.
    while (font.pointSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > area.width())
        font.setPointSize(font.pointSize() - 1);
    painter->setFont(font);
    painter->setPen(pen);
    painter->drawText(area, Qt::AlignCenter, text);
}
} // namespace

CCalendarLabel::CCalendarLabel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    qDizid::ApplyClientLocale(this);
    m_date = QDate::currentDate();
    m_pMidnightTimer = new QTimer(this);
    connect(m_pMidnightTimer, &QTimer::timeout, this, &CCalendarLabel::updateDate);
    m_background = QPixmap(":/images/public/calendar-background.png");
    setFixedSize(100, 50);
}

CCalendarWidget* CCalendarLabel::GetCalendarWidget()
{
    if (m_pCalendar != nullptr)
        return m_pCalendar;
    m_pCalendar = new CCalendarWidget(this);
    m_pCalendar->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    connect(m_pCalendar, &CCalendarWidget::LeaveCalendar, this, &CCalendarLabel::HideCalender);
    connect(m_pCalendar, &CCalendarWidget::SignalDateChanged, this, &CCalendarLabel::setDate);
    connect(m_pCalendar, &CCalendarWidget::clicked, this, &CCalendarLabel::clicked);
    if (m_calendarSetup)
        m_calendarSetup(m_pCalendar);
    return m_pCalendar;
}

void CCalendarLabel::SetCalendarSetup(std::function<void(CCalendarWidget*)> setup)
{
    m_calendarSetup = std::move(setup);
    if (m_pCalendar != nullptr && m_calendarSetup)
        m_calendarSetup(m_pCalendar);
}

CCalendarLabel::~CCalendarLabel()
{
    m_pMidnightTimer->stop();
}

void CCalendarLabel::setDate(QDate date)
{
    m_date = date;
    RefreshPixmap();
}

void CCalendarLabel::HideCalender()
{
    if (m_pCalendar != nullptr)
        m_pCalendar->hide();
}

void CCalendarLabel::updateDate()
{
    m_pMidnightTimer->stop();
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime lastSecond(now.date(), QTime(23, 59, 59));
    m_pMidnightTimer->start(int(now.msecsTo(lastSecond)) + kAfterMidnightMs);
    RefreshPixmap();
}

void CCalendarLabel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int a = (h - 12) / 6;
    const int b = (w - 15) / 3;
    m_monthRect = QRect(QPoint(5, 12), QPoint(2 * b + 4, 3 * a + 11));
    m_weekdayRect = QRect(QPoint(5, 3 * a + 12), QPoint(2 * b + 4, 6 * a + 11));
    m_dayRect = QRect(QPoint(2 * b + 10, 9), QPoint(3 * b + 9, 4 * a + 8));
    m_yearRect = QRect(QPoint(2 * b + 10, 4 * a + 9), QPoint(3 * b + 9, 6 * a + 8));
    RefreshPixmap();
}

void CCalendarLabel::RefreshPixmap()
{
    m_pixmap = QPixmap(size());
    m_pixmap.fill(QColor(52, 51, 52));
    QPainter painter(&m_pixmap);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBackground(palette().brush(QPalette::Window));
    Draw(&painter);
    update();
}

void CCalendarLabel::Draw(QPainter* painter)
{
    painter->drawPixmap(QRect(0, 0, width(), height()), m_background);
    const QLocale lang = locale();
    const QString month = lang.standaloneMonthName(m_date.month(), QLocale::ShortFormat);
    const QString weekday = lang.standaloneDayName(m_date.dayOfWeek(), QLocale::ShortFormat);
    painter->save();
    DrawText(painter, m_monthRect, month, 14, QPen(QColor(72, 96, 21), 4));
    DrawText(painter, m_weekdayRect, weekday, 12, QPen(Qt::black));
    DrawText(painter, m_yearRect, QString::number(m_date.year()), 10, QPen(Qt::black));
    DrawText(painter, m_dayRect, QString::number(m_date.day()), 20, QPen(Qt::black));
    painter->restore();
}

void CCalendarLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void CCalendarLabel::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    if (!m_bShowCalendar)
        return;
    CCalendarWidget* calendar = GetCalendarWidget();
    const QPoint corner = mapToGlobal(QPoint(0, height() - 1));
    calendar->move(corner.x() - 1, corner.y() - calendar->height() + 1);
    calendar->show();
}
