// The week grid of the schedule editor: a row per day (Monday to Sunday, and the holiday on
// request), each a day button over a day scene on the hour ruler.  Keeps the stored templates of
// one kind (11) and the caller's own week (the custom schedule) in a cache, shows one at a time,
// copies a day to other days and writes the days the user changed back to the template store.
// UI thread only.
#pragma once

#include "ui/timewidgets/schedule/ScheduleData.h"

#include <QFrame>
#include <QList>
#include <QSet>
#include <QVector>

class QFontMetrics;
class QFormLayout;
class QLineEdit;
class QPushButton;
class CGraphicsView;
class ScheduleDayScene;

class ScheduleFrame : public QFrame
{
    Q_OBJECT
public:
    static constexpr int s_nCustomId = 1000;
    static constexpr int s_nTemplatesPerKind = 11;

    explicit ScheduleFrame(QWidget* parent = nullptr);
    ~ScheduleFrame() override;

    void LoadHoliday();
    void GetAllTemplateData(int base);
    void SetRecordParameters(const ScheduleWeek& week);
    ScheduleWeek GetRecordParameters() const;
    bool CheckForSave();
    void UpdateTemplateData();
    void LoadCustomTemp();
    void Clear();
    void SetMaxItemNum(int n);
    void SetEnableEdit(bool enable) { m_bEditEnabled = enable; }
    void SetSelectScene(ScheduleDayScene* scene);

    int RowCount() const { return int(m_scenes.size()); }
    const QVector<ScheduleDayScene*>& Scenes() const { return m_scenes; }
    const QVector<CGraphicsView*>& Views() const { return m_views; }
    const QVector<QPushButton*>& DayButtons() const { return m_dayButtons; }
    int SelectedDay() const { return m_selectedDay; }
    int CurrentId() const { return m_currentId; }
    QLineEdit* TimeTip() const { return m_pTimeTip; }
    // The cached week of a stored template (0-10) or, for any other index, the custom schedule.
    ScheduleWeek CachedWeek(int index) const;

signals:
    void SignalTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void SetSaveBtnEnable(bool bEnabled);
    void SignalScenceSelected(bool bSel);
    // Templates (store indexes) that could not be written; their changes stay cached.
    void SignalSaveFailed(QList<int> templates);

public slots:
    void OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void OnCopy(int iForm, int iTo);
    void OnSave(bool bEditMode);
    void OnCheckdDay(int iDay);
    void TimeItemDeleteSelect();
    void OnBtnClickedDay();
    void OnLoadTemp(int iType);

private:
    void InitScheduleWeek(int i);
    void LoadTempFromDatabase(int n);
    void ShowWeek(const ScheduleWeek& week);
    std::vector<ScheduleData> DisplayedDay(int row) const;
    int DayKeyWidth(const QFontMetrics& metrics) const;
    void StyleDayButton(int row, bool selected);
    int CacheIndex(int id) const;
    bool SaveTemplate(int n);

    QVector<QPushButton*> m_dayButtons;
    QVector<ScheduleDayScene*> m_scenes;
    QVector<CGraphicsView*> m_views;
    QLineEdit* m_pTimeTip = nullptr;
    int m_selectedDay = -1;
    int m_base = -1;
    int m_maxItems = 8;
    bool m_bEditEnabled = false;
    int m_currentId = -1;
    QFormLayout* m_pLayout = nullptr;
    ScheduleWeek m_record;
    QList<ScheduleWeek> m_cache;
    QList<bool> m_modified;
    // Per stored template, the days the user changed: only these are written back, so periods
    // that were snapped or capped for display stay as stored.
    QList<QSet<int>> m_modifiedDays;
};
