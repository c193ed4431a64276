// A line edit whose text is stored in a device record field: limited in bytes of the device
// codec, so that storing never cuts it.  UI thread.
#pragma once

#include "ui/widgets/views/input/RegExpValidator.h"

#include <QLineEdit>

namespace qDizid
{
inline void LimitDeviceBytes(QLineEdit* edit, int bytes)
{
    auto* validator = new CRegExpValidator(bytes, edit);
    validator->InitValidator();
    edit->setValidator(validator);
}
} // namespace qDizid
