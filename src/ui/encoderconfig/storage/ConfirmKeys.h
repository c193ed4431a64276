// The keys that run a storage dialog's own Confirm handler in place of the frame's.
#pragma once

#include <Qt>

namespace qDizid
{
inline bool IsConfirmKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}
} // namespace qDizid
