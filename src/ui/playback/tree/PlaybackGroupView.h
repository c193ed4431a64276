// The playback page's camera tree view: a left click (plain or with Control) flips a camera's
// tick, Shift-click ticks the whole selection or, when all of it is ticked, unticks it.  The model
// applies its tick limit to every change.  UI thread.
#pragma once

#include "ui/models/views/GroupTreeView.h"

class CPlaybackGroupView : public CGroupTreeView
{
    Q_OBJECT
public:
    explicit CPlaybackGroupView(QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ToggleSelection();
    void ToggleRow(const QModelIndex& index);
};
