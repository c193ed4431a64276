// What every configuration page draws one way, in the camera page, the NVR dialog and the encoder
// dialog alike: the description box it opens with (a grey rounded 600 x 60 box whose one or two
// green sentences stand centred on its height) and its section headings.  UI thread.
#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace qDizid
{
namespace ConfigKit
{

// The rich text of a description: the first text, and the second in a paragraph of its own when
// given (not null).  The texts are plain text (escaped), so a translation never turns into markup.
QString DescriptionText(const QString& first, const QString& second);

// One value in grey in the body's font, as rich text (a value beside a caption).
QString GreyText(const QString& text);

// The box's look: size, grey rounded background, rich text wrapped and centred on the height.
void StyleDescription(QLabel* label);

// The box's look and its text.
void ShowDescription(QLabel* label, const QString& first, const QString& second = QString());

// A section heading: the label's text in the headings' blue.
const QColor& HeadingColour();
void StyleHeading(QLabel* label);

// Every heading of a form: a caption with a horizontal rule after it on its layout row or right
// under it.  For the
// sub-dialogs whose forms were drawn before the headings had their one look.
void StyleHeadings(QWidget* root);

} // namespace ConfigKit
} // namespace qDizid
