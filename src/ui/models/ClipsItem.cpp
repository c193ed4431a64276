#include "ui/models/ClipsItem.h"

#include "ui/models/ItemRoles.h"
#include "ui/models/TreeIcons.h"

ClipsItem::ClipsItem(const QString& text) : QStandardItem(qDizid::TreeIcon(qDizid::TreeIconLocalClips), text)
{
    setData(qDizid::ItemLocalClips, qDizid::RoleItemType);
    setEditable(false);
}

ClipsItem::~ClipsItem() = default;
