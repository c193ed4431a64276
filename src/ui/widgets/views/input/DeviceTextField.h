// The one check of a typed text that goes into a fixed-size field, for every dialog without a
// field table (the configuration pages' rows keep the same rule): the text is refused whole when
// the codec cannot hold one of its characters or it needs more bytes than the field has, the
// reason shows at the field and what was typed stays there to be mended.  Never cut, never "?".
// UI thread.
#pragma once

#include "ui/widgets/base/DeviceText.h"

#include <QString>

#include <cstddef>

class QLineEdit;

namespace qDizid
{
namespace DeviceText
{

// The field's trimmed text encoded in codec within maxBytes; refused, the reason is shown at
// the field (its tip at the field's corner, the focus on it).
tagEncoded TakeFromField(QLineEdit* edit, size_t maxBytes, const CTextCodec& codec);
inline tagEncoded TakeFromField(QLineEdit* edit, size_t maxBytes)
{
    return TakeFromField(edit, maxBytes, Codec());
}

// Shows a refusal at the field as TakeFromField does.
void ShowRefusalAt(QLineEdit* edit, const QString& reason);

} // namespace DeviceText
} // namespace qDizid
