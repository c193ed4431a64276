// The "Smart Search" menu of a playback window: draw the search area, pick the
// motion sensitivity (one of three, exclusive), start the search and step
// between the events found.  It only emits signals; its window keeps the
// sensitivity mark in step through OnSensitivity(int).  UI thread only.
#pragma once

#include <QMenu>

class QActionGroup;

class CSmartMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CSmartMenu(QWidget* parent = nullptr);

    // The checked sensitivity (0..2).
    int Sensitivity() const;
    // Offers "Previous Event" and "Next Event" only where there is a hit that way.
    void SetEventEntries(bool previous, bool next);

public slots:
    // Marks the entry of iLevel without a signal; an unknown level changes nothing.
    void OnSensitivity(int iLevel);

signals:
    void SignalDrawArea();
    void SignalDrawAllArea();
    void SignalClearArea();
    void SignalSensitivityChanged(int iLevel);
    void SignalStartSearch();
    void SignalPreEvent();
    void SignalNextEvent();

private slots:
    void OnSensitivity(QAction* pAct);

private:
    void AddSensitivityEntries();

    QActionGroup* m_pSensitivity;
    QAction* m_pPreviousEvent = nullptr;
    QAction* m_pNextEvent = nullptr;
};
