// A three-step level selector (Low, Middle, High): the chosen level alone is highlighted, so the
// choice reads at a glance (lighting the lower levels too made High look like all three chosen).
// The rank is always 1, 2 or 3.
#pragma once

#include <QFrame>

class CPushButton;
class QGridLayout;

class CRankButton : public QFrame
{
    Q_OBJECT
public:
    explicit CRankButton(QWidget* parent = nullptr);

    // False for 0 or above 3 (nothing changes).  RankChanged is emitted before the rank is
    // stored, so a receiver connected directly still reads the old rank.
    bool SetRank(unsigned rank);
    unsigned GetRank() const { return m_uiRank; }
    void SetRankText(const QString& low, const QString& middle, const QString& high);

signals:
    void ClickRank(uint uiRank);
    void RankChanged(uint uiRank);

public slots:
    void ClickRank1Btn();
    void ClickRank2Btn();
    void ClickRank3Btn();

private:
    void Click(unsigned rank);

    CPushButton* m_pButtons[3];
    QGridLayout* m_pLayout;
    unsigned m_uiRank = 1;
};
