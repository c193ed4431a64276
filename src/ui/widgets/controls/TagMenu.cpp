#include "ui/widgets/controls/TagMenu.h"

CTagMenu::CTagMenu(QWidget* parent) : QMenu(parent)
{
    setTitle(tr("Tag Control"));
    setIcon(QIcon(":/images/Playback/ShowTagToolBar.png"));
    addAction(QIcon(":/images/MainView/Preview/QuickAddTag.png"), tr("Add Default Tag"), this,
              &CTagMenu::SignalDefaultAddTag);
    addAction(QIcon(":/images/MainView/Preview/CustomAddTag.png"), tr("Add Customized Tag"), this,
              &CTagMenu::SignalCustomAddTag);
    addAction(QIcon(":/images/Playback/See.png"), tr("Edit Tag"), this, &CTagMenu::SignalEditTag);
}
