// What every configuration page draws one way, in the camera page, the NVR dialog and the encoder
// dialog alike: the description box it opens with (a grey rounded 600 x 60 box whose one or two
// green sentences stand centred on its height) and its section headings.  UI thread.
#pragma once

#include <QColor>
#include <QString>

class QFrame;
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

// A section heading: the label's text in the headings' blue, and the headings' rule after it.
const QColor& HeadingColour();
void StyleHeading(QLabel* label);

// The one place of a heading's rule: a horizontal line on the middle of the heading's text, from
// RuleGap() pixels after the text to the right edge of the form the heading stands in.  Kept in
// place as the form moves or resizes; a rule the kit makes shows and hides with its heading.  A
// given rule leaves its layout (so a form's own rule takes the one place); without one the kit
// makes it.  Also for a heading that is a check box.
int RuleGap();
void PlaceRuleAfter(QWidget* heading, QFrame* rule = nullptr);

// Every heading of a form, styled as above: a caption with a horizontal rule after it on its
// layout row or right under it (that rule becomes the heading's), and a caption the form draws in
// the headings' blue.  For the forms drawn before the headings had their one look.
void StyleHeadings(QWidget* root);

// StyleHeadings once the form is first polished, when the colours its style sheets give are known.
void StyleHeadingsWhenPolished(QWidget* root);

} // namespace ConfigKit
} // namespace qDizid
