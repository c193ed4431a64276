#include "ui/timewidgets/schedule/ScheduleFrame.h"

#include "module/InfoMgr/RecordScheduleMgr/RecordSchedule/RecordScheduleMgr.h"
#include "module/Public/Error.h"
#include "ui/timewidgets/ClientLocale.h"
#include "ui/timewidgets/schedule/GraphicsView.h"
#include "ui/timewidgets/schedule/ScheduleDayScene.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace
{
const int kWeekDays = 7;
const int kHolidayRow = 7;
const int kDayWidth = 576;
const int kDayHeight = 14;
const int kDayKeyWidth = 50;
const int kDayKeyGap = 4;

Dizid::CRecordSchedule* StoredTemplate(int index)
{
    if (index < 0)
        return nullptr;
    return Dizid::CSingleton<Dizid::CRecordScheduleMgr>::Instance()->GetRecordSchedule(
        static_cast<unsigned long>(index));
}
// Writes one day of a template; a store error counts as a failed day (the day keeps its periods).
bool WriteDay(Dizid::CRecordSchedule* stored, const std::vector<Dizid::CRecordingTime>& periods, int day)
{
    try
    {
        return stored->SetRecordingTimes(periods, Dizid::tagRecordScheduleData::Week(day));
    }
    catch (const Dizid::CError&)
    {
        return false;
    }
}
} // namespace

ScheduleFrame::ScheduleFrame(QWidget* parent) : QFrame(parent)
{
    setMouseTracking(true);
    qDizid::ApplyClientLocale(this);
    setStyleSheet(
        "border-image: url(:/images/public/Schedule/ScheduleFrameBackground.png) 4; border-width: 4px;");
    m_pLayout = new QFormLayout(this);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(6);
    m_pLayout->setContentsMargins(8, 10, 10, 15);
    for (int i = 0; i < kWeekDays; ++i)
        InitScheduleWeek(i);
    m_pTimeTip = new QLineEdit(this);
    m_pTimeTip->setReadOnly(true);
    m_pTimeTip->setFixedSize(80, 22);
    m_pTimeTip->setStyleSheet(
        "border-image: none; border: 1px solid rgb(60, 60, 60); background: rgb(255, 255, 225);"
        "color: black;");
    m_pTimeTip->hide();
}

ScheduleFrame::~ScheduleFrame() = default;

void ScheduleFrame::LoadHoliday()
{
    if (m_scenes.size() <= kHolidayRow)
        InitScheduleWeek(kHolidayRow);
}

void ScheduleFrame::InitScheduleWeek(int i)
{
    auto* button = new QPushButton(this);
    m_dayButtons.append(button);
    button->setText(i == kHolidayRow ? tr("Holiday") : locale().dayName(i + 1, QLocale::ShortFormat));
    button->setStyleSheet("border:none;");
    button->setFixedSize(DayKeyWidth(button->fontMetrics()), 34);
    connect(button, &QPushButton::clicked, this, &ScheduleFrame::OnBtnClickedDay);

    auto* row = new QWidget(this);
    row->setFixedSize(635, 44);
    row->setStyleSheet("border: none; border-image: none; "
                       "background-image: url(:/images/public/Schedule/ScheduleBackground.png);");
    auto* rowLayout = new QGridLayout(row);
    rowLayout->setContentsMargins(10, 26, 49, 4);

    auto* scene = new ScheduleDayScene(0, 0, kDayWidth, kDayHeight, row);
    scene->SetMaxItemNum(m_maxItems);
    m_scenes.append(scene);
    auto* view = new CGraphicsView(scene, nullptr);
    m_views.append(view);
    view->setFixedSize(kDayWidth, kDayHeight);
    view->setStyleSheet("border: none");
    view->setBackgroundBrush(QPixmap(":/images/public/Schedule/ScheduleBackgroundScene.png"));
    rowLayout->addWidget(view);
    m_pLayout->insertRow(i, button, row);

    connect(scene, &ScheduleDayScene::SignalScenceSelect, this, &ScheduleFrame::SignalScenceSelected);
    connect(scene, &ScheduleDayScene::TimeItemChange, this, &ScheduleFrame::OnTimeItemChange);
    connect(this, &ScheduleFrame::SignalDeleteSelectItem, scene, &ScheduleDayScene::DeleteSelectItem);
    connect(scene, &ScheduleDayScene::TimeItemDeleteSelect, this, &ScheduleFrame::TimeItemDeleteSelect);
    connect(scene, &ScheduleDayScene::SetSaveBtnEnable, this, &ScheduleFrame::SetSaveBtnEnable);
    connect(this, &ScheduleFrame::SignalTypeChange, scene, &ScheduleDayScene::OnTypeChange);
    StyleDayButton(i, i == m_selectedDay);
}

// Every day's key is as wide, so the timelines line up, and holds the longest caption (holiday's
// included, shown or not) with a gap on either side, clear of its timeline.
int ScheduleFrame::DayKeyWidth(const QFontMetrics& metrics) const
{
    int widest = metrics.horizontalAdvance(tr("Holiday"));
    for (int day = 1; day <= kWeekDays; ++day)
        widest = std::max(widest, metrics.horizontalAdvance(locale().dayName(day, QLocale::ShortFormat)));
    return std::max(kDayKeyWidth, widest + 2 * kDayKeyGap);
}

void ScheduleFrame::StyleDayButton(int row, bool selected)
{
    QPushButton* button = m_dayButtons.at(row);
    QFont font = button->font();
    font.setUnderline(selected);
    button->setFont(font);
    button->setStyleSheet(selected ? "color: rgb(88, 166, 220);border:none;"
                                   : "color:rgb(0, 0, 127);border:none;");
}

// ---- the cache ----

int ScheduleFrame::CacheIndex(int id) const
{
    if (id >= s_nCustomId)
        return int(m_cache.size()) - 1;
    const int index = id - m_base;
    return index >= 0 && index < s_nTemplatesPerKind ? index : -1;
}

ScheduleWeek ScheduleFrame::CachedWeek(int index) const
{
    if (m_cache.isEmpty())
        return ScheduleWeek();
    if (index < 0 || index >= s_nTemplatesPerKind)
        return m_cache.last();
    return m_cache.at(index);
}

void ScheduleFrame::GetAllTemplateData(int base)
{
    m_base = base;
    m_cache.clear();
    m_modified.clear();
    m_modifiedDays.clear();
    for (int n = 0; n < s_nTemplatesPerKind; ++n)
    {
        LoadTempFromDatabase(n);
        m_modified.append(false);
        m_modifiedDays.append(QSet<int>());
    }
    m_cache.append(m_record);
    // What the days show now is no longer a change to any template just read.
    for (ScheduleDayScene* scene : m_scenes)
        scene->SetModify(false);
}

void ScheduleFrame::LoadTempFromDatabase(int n)
{
    // The cache keeps the stored periods exactly; the scenes only show them.  A template the
    // store lacks keeps an empty place so that the indexes stay those of the store.
    ScheduleWeek week;
    if (const Dizid::CRecordSchedule* stored = StoredTemplate(m_base + n))
    {
        for (int day = 0; day < RowCount(); ++day)
        {
            std::vector<Dizid::CRecordingTime> periods;
            stored->GetRecordingTimes(periods, Dizid::tagRecordScheduleData::Week(day));
            std::vector<ScheduleData>& spans = week[day];
            for (const Dizid::CRecordingTime& period : periods)
                spans.push_back(qDizid::FromRecordingTime(period));
        }
    }
    m_cache.append(week);
}

void ScheduleFrame::SetRecordParameters(const ScheduleWeek& week)
{
    m_record = week;
    if (!m_cache.isEmpty())
        m_cache.last() = week;
}

std::vector<ScheduleData> ScheduleFrame::DisplayedDay(int row) const
{
    std::vector<ScheduleData> spans;
    for (QGraphicsItem* item : m_scenes.at(row)->items(Qt::AscendingOrder))
    {
        const auto* period = dynamic_cast<const ScheduleTimeItem*>(item);
        if (!period)
            continue;
        ScheduleData span;
        period->GetGeometry(span.timeStart, span.timeStop);
        span.type = period->ItemType();
        spans.push_back(span);
    }
    return spans;
}

ScheduleWeek ScheduleFrame::GetRecordParameters() const
{
    ScheduleWeek week;
    for (int row = 0; row < RowCount(); ++row)
        week.insert(row, DisplayedDay(row));
    return week;
}

bool ScheduleFrame::CheckForSave()
{
    for (const ScheduleDayScene* scene : m_scenes)
    {
        if (scene->HasModify())
        {
            UpdateTemplateData();
            return true;
        }
    }
    return false;
}

void ScheduleFrame::UpdateTemplateData()
{
    if (m_cache.isEmpty())
        return;
    const int index = CacheIndex(m_currentId);
    if (index < 0)
        return;
    const bool stored = m_currentId < s_nCustomId;
    for (int row = 0; row < RowCount(); ++row)
    {
        if (!m_scenes.at(row)->HasModify())
            continue;
        m_cache[index][row] = DisplayedDay(row);
        if (stored)
            m_modifiedDays[index].insert(row);
    }
    if (stored)
        m_modified[index] = true;
}

// ---- showing ----

void ScheduleFrame::ShowWeek(const ScheduleWeek& week)
{
    for (int row = 0; row < RowCount(); ++row)
    {
        ScheduleDayScene* scene = m_scenes.at(row);
        scene->SetModify(false);
        scene->clear();
        scene->SetEnableEdit(m_bEditEnabled);
        const auto it = week.constFind(row);
        if (it == week.constEnd())
            continue;
        const int count = qMin(int(it->size()), m_maxItems);
        for (int i = 0; i < count; ++i)
            scene->AddTimeItem(it->at(size_t(i)).timeStart, it->at(size_t(i)).timeStop,
                               it->at(size_t(i)).type);
    }
}

void ScheduleFrame::OnLoadTemp(int iType)
{
    m_currentId = iType;
    m_pTimeTip->hide();
    if (m_cache.isEmpty())
        return;
    const int index = CacheIndex(iType);
    if (index < 0)
        return;
    ShowWeek(m_cache.at(index));
}

void ScheduleFrame::LoadCustomTemp()
{
    ShowWeek(m_record);
}

void ScheduleFrame::Clear()
{
    for (ScheduleDayScene* scene : m_scenes)
    {
        scene->SetModify(true);
        scene->clear();
    }
    m_pTimeTip->hide();
}

void ScheduleFrame::SetMaxItemNum(int n)
{
    if (n == m_maxItems || n < 0 || n > ScheduleDayScene::s_nMaxItems)
        return;
    m_maxItems = n;
    for (ScheduleDayScene* scene : m_scenes)
        scene->SetMaxItemNum(n);
}

// ---- saving ----

bool ScheduleFrame::SaveTemplate(int n)
{
    Dizid::CRecordSchedule* stored = StoredTemplate(m_base + n);
    if (!stored)
        return false;
    QSet<int> failed;
    for (int day : m_modifiedDays.at(n))
    {
        if (day >= RowCount())
            continue;
        std::vector<Dizid::CRecordingTime> periods;
        for (const ScheduleData& span : m_cache.at(n).value(day))
            periods.push_back(qDizid::ToRecordingTime(span));
        if (!WriteDay(stored, periods, day))
            failed.insert(day);
    }
    m_modifiedDays[n] = failed;
    return failed.isEmpty();
}

void ScheduleFrame::OnSave(bool bEditMode)
{
    emit SetSaveBtnEnable(false);
    if (m_cache.isEmpty())
        return;
    if (!bEditMode)
    {
        if (m_currentId >= s_nCustomId)
            m_record = m_cache.last();
        return;
    }
    // Every modified template is tried; one that cannot be written keeps its changes and is
    // reported, the others are saved.
    QList<int> failed;
    for (int n = 0; n < s_nTemplatesPerKind; ++n)
    {
        if (!m_modified.at(n))
            continue;
        if (SaveTemplate(n))
            m_modified[n] = false;
        else
            failed.append(m_base + n);
    }
    if (!failed.isEmpty())
        emit SignalSaveFailed(failed);
    OnLoadTemp(m_currentId);
}

// ---- days ----

void ScheduleFrame::OnBtnClickedDay()
{
    for (int row = 0; row < RowCount(); ++row)
    {
        ScheduleDayScene* scene = m_scenes.at(row);
        if (m_dayButtons.at(row) != sender())
        {
            scene->SetSelected(false);
            StyleDayButton(row, false);
            continue;
        }
        m_selectedDay = row;
        StyleDayButton(row, true);
        const QList<ScheduleTimeItem*> periods = scene->TimeItems();
        for (ScheduleTimeItem* period : periods)
            period->setSelected(true);
        scene->SetSelected(true);
        emit SignalScenceSelected(!periods.isEmpty());
    }
    m_pTimeTip->hide();
}

void ScheduleFrame::SetSelectScene(ScheduleDayScene* selected)
{
    for (int row = 0; row < RowCount(); ++row)
    {
        ScheduleDayScene* scene = m_scenes.at(row);
        const bool isIt = scene == selected;
        StyleDayButton(row, isIt);
        scene->SetSelected(isIt);
        if (isIt)
        {
            emit SignalScenceSelected(true);
            m_selectedDay = row;
        }
    }
}

void ScheduleFrame::OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse)
{
    auto* scene = qobject_cast<ScheduleDayScene*>(sender());
    SetSelectScene(scene);
    const int row = int(m_scenes.indexOf(scene));
    const int rowTop = row >= 0 ? m_views.at(row)->parentWidget()->y() : 0;
    m_pTimeTip->move(mapFromGlobal(ptMouse).x() - 10, rowTop + 45);
    const QString span = timeStart.toString("hh:mm") + "-" + timeStop.toString("hh:mm");
    m_pTimeTip->setText(span);
    // As wide as its text with the line's margins and border, shown from its first digit.
    constexpr int s_nTipMargins = 2 * (2 + 1) + 4;
    m_pTimeTip->setFixedWidth(
        std::max(80, m_pTimeTip->fontMetrics().horizontalAdvance(span) + s_nTipMargins));
    m_pTimeTip->setCursorPosition(0);
    m_pTimeTip->raise();
    m_pTimeTip->show();
    update();
}

void ScheduleFrame::TimeItemDeleteSelect()
{
    m_pTimeTip->hide();
}

void ScheduleFrame::OnCheckdDay(int iDay)
{
    OnCopy(m_selectedDay, iDay);
}

void ScheduleFrame::OnCopy(int iForm, int iTo)
{
    if (iForm < 0 || iForm >= RowCount() || iTo == iForm + 1 || iTo < 1 || iTo > RowCount())
        return;
    ScheduleDayScene* target = m_scenes.at(iTo - 1);
    target->clear();
    for (const ScheduleData& span : DisplayedDay(iForm))
        target->AddTimeItem(span.timeStart, span.timeStop, span.type);
    target->SetModify(true);
}
