#include "ui/widgets/views/input/DeviceTextField.h"

#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QLineEdit>

namespace qDizid
{
namespace DeviceText
{

tagEncoded TakeFromField(QLineEdit* edit, size_t maxBytes, const CTextCodec& codec)
{
    tagEncoded encoded = Encode(edit->text().trimmed(), maxBytes, codec);
    if (!encoded.Ok())
        ShowRefusalAt(edit, encoded.refusal);
    return encoded;
}

void ShowRefusalAt(QLineEdit* edit, const QString& reason)
{
    edit->setFocus();
    CToolTip::showText(edit->mapToGlobal(QPoint(0, 0)), reason, edit);
}

} // namespace DeviceText
} // namespace qDizid
