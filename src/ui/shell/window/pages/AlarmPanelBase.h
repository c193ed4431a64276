// What the main window needs of the alarm event panel (view type AlarmEvent), which docks along its
// bottom edge, rises over the pages while its list is open and can move into a tab.  The
// alarm pages derive their panel from this; until then the main window docks nothing.
// UI thread only.
#pragma once

#include "ui/shell/window/pages/BaseFrame.h"

class CAlarmPanelBase : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CAlarmPanelBase(QWidget* parent) : CBaseFrame(parent) {}

    int GetType() override { return qDizid::struFrameTypeData::AlarmEvent; }
    // True while the panel's list is open.
    virtual bool IsRaise() const = 0;
    // Back to the collapsed docked state (list closed, buttons shown).
    virtual void OnCloseTab() = 0;

public slots:
    // As the panel's maximise button, without asking for a tab.
    virtual void OnMaxsizeState() = 0;

signals:
    void Raise(bool raised);
    void ShowMaxSize();
    void ShowAlarmToTab(int type);
    // In a tab that is not shown: the alarms that arrived since it was last shown (0 once it is).
    void SignalUnseenAlarms(int count);
};
