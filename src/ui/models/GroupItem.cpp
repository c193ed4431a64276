#include "ui/models/GroupItem.h"

CGroupItem::CGroupItem(const Dizid::CHandle<Dizid::CGroup>& group) : m_group(group) {}

CGroupItem::~CGroupItem() = default;
