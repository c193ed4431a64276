// The single-camera timeline with tags: each tag a grey span with a marker above it.  A left click
// on a marker seeks to the tag; a right click opens "Edit tag" / "Delete tag".  The slider stores
// nothing: it reports edits and deletions (SignalSetTagLable, SignalDelTag) with the tag's time and
// the owner refills the tags.  UI thread only; the menu, the editor and the question run modally.
#pragma once

#include "ui/timewidgets/chart/TimeSlider.h"

class CTagSeries;
class QAction;

class CTagTimeSlider : public CTimeSlider
{
    Q_OBJECT
public:
    explicit CTagTimeSlider(QWidget* parent = nullptr);
    ~CTagTimeSlider() override;

    // Tags with a valid begin and end that touch the shown range; one redraw after a non-empty list.
    void AddTagTime(QList<CDateTimePair>& tags);
    void Reset() override;
    void LoadTagSeries() override;

    CTagSeries* TagSeries() const { return m_pTagSeries; }
    int CurrentTag() const { return m_nCurrentTag; }
    QAction* EditAction() const { return m_pEditAction; }
    QAction* DeleteAction() const { return m_pDeleteAction; }

public slots:
    void RightMouseResponse(const QPoint& ptMouse);
    void OnSlotEdit();
    void OnSlotDel();
    void OnSlotSaveTag(const QString& strTagText);

signals:
    void SignalDelTag(time_t tmTag);
    void SignalSetTagLable(QString strName, time_t tmTag);
    void SignalBeginEditTag();
    void SignalEndEditTag();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    time_t CurrentTagTime() const { return static_cast<time_t>(BaseSeconds() + m_nCurrentTag); }

    CTagSeries* m_pTagSeries = nullptr;
    QAction* m_pEditAction;
    QAction* m_pDeleteAction;
    int m_nCurrentTag = -1;
};
