// The one font family the program draws its texts in (pages are laid out for it), and the faces
// that may draw it: the family itself or its metric-compatible stand-in.
#pragma once

#include <QFont>

class QWidget;

namespace qDizid
{
// The application font: the family at the program's size, with a sans-serif hint.
QFont ProgramFont();
// Sets ProgramFont() for the whole application; call once after the application object exists.
void SetProgramFont();
// Whether a face measures as the program's family (the family itself or its stand-in).
bool IsProgramFace(const QString& face);
// The face a widget is really drawn in, after the font database's fallbacks.
QString DrawnFace(const QWidget* widget);
} // namespace qDizid
