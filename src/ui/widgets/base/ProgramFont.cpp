#include "ui/widgets/base/ProgramFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

namespace qDizid
{
namespace
{
const char* const kProgramFamily = "Arial";
// Same advance widths as the family: texts fit where they were laid out.
const char* const kStandInFace = "Liberation Sans";
const int kProgramPointSize = 12;
} // namespace

QFont ProgramFont()
{
    QFont font(QString::fromLatin1(kProgramFamily), kProgramPointSize);
    font.setStyleHint(QFont::Helvetica, QFont::PreferAntialias);
    return font;
}

void SetProgramFont()
{
    QApplication::setFont(ProgramFont());
}

bool IsProgramFace(const QString& face)
{
    return face == QLatin1String(kProgramFamily) || face == QLatin1String(kStandInFace);
}

QString DrawnFace(const QWidget* widget)
{
    return QFontInfo(widget->font()).family();
}
} // namespace qDizid
