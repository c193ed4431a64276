// The "Tag Control" menu of a playback window: add a default or a customised
// tag at the playback time, or edit the tags.  It only emits signals.
#pragma once

#include <QMenu>

class CTagMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CTagMenu(QWidget* parent = nullptr);

signals:
    void SignalDefaultAddTag();
    void SignalCustomAddTag();
    void SignalEditTag();
};
