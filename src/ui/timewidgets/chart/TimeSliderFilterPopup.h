// The pop-up in which the user picks the record levels one row of the multi-camera timeline shows:
// an "All" box over one box per level, "OK" reports the checked levels (SignalFilter) and confirms
// them, "Cancel" or a press outside checks the confirmed boxes again.  UI thread only.
#pragma once

#include <QFrame>
#include <QList>
#include <QMap>

class QCheckBox;
class QFormLayout;
class QIcon;

class CTimeSliderFilterPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CTimeSliderFilterPopup(QWidget* parent = nullptr);
    ~CTimeSliderFilterPopup() override;

    void AddFilter(const QIcon& icon, const QString& name, int level);
    void ClearFilter();
    bool IsEmpty() const { return m_levelBoxes.isEmpty(); }

    // Every level added until the first "OK", then the levels checked at the latest "OK".
    const QList<int>& ConfirmedLevels() const { return m_confirmedLevels; }
    // True after an "OK" since the pop-up was last cleared: the row shows only the confirmed levels.
    bool HasConfirmedChoice() const { return m_bConfirmed; }
    QCheckBox* AllBox() const { return m_pAllBox; }
    QList<QCheckBox*> LevelBoxes() const { return m_levelBoxes.keys(); }

public slots:
    void OnClickOkBtn();
    void OnClickCancelBtn();
    void OnStateChanged(int state);
    void OnFilterStateChanged();

signals:
    void SignalFilter(const QList<int>& levels);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void RecheckConfirmed();

    QFormLayout* m_pFormLayout;
    QCheckBox* m_pAllBox;
    QMap<QCheckBox*, int> m_levelBoxes;
    QList<int> m_confirmedLevels;
    bool m_bConfirmed = false;
};
