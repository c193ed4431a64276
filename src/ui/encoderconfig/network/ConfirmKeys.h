// The keys with which the frame confirms a dialog, for dialogs whose Confirm does nothing and
// that swallow them.
#pragma once

#include <QtCore/qnamespace.h>

namespace qDizid
{
inline bool IsConfirmKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}
} // namespace qDizid
