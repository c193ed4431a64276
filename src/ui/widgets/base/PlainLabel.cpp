#include "ui/widgets/base/PlainLabel.h"

#include <QLabel>

namespace qDizid
{
QLabel* MakePlain(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    return label;
}

void SetPlainText(QLabel* label, const QString& text)
{
    MakePlain(label)->setText(text);
}
} // namespace qDizid
