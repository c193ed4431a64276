#include "ui/models/SnapShotsItem.h"

#include "ui/models/ItemRoles.h"
#include "ui/models/TreeIcons.h"

SnapShotsItem::SnapShotsItem(const QString& text)
    : QStandardItem(qDizid::TreeIcon(qDizid::TreeIconSnapShots), text)
{
    setData(qDizid::ItemSnapShots, qDizid::RoleItemType);
    setEditable(false);
}

SnapShotsItem::~SnapShotsItem() = default;
