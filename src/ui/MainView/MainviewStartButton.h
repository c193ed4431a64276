// The page's start/stop-all button: state 0 starts the group selected in the tree, state 1 stops
// everything the page shows.  UI thread only.
#pragma once

#include <QToolButton>

class CMainviewStartButton : public QToolButton
{
    Q_OBJECT
public:
    enum StateType
    {
        StateStart = 0,
        StateStopAll = 1
    };

    explicit CMainviewStartButton(QWidget* parent = nullptr);
    // Other values change nothing.
    void SetState(int state);
    StateType GetState() const { return m_eState; }

private:
    StateType m_eState = StateStart;
};
