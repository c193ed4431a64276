// Where a floating panel opens beside a form: on the screen and over none of the form's fields.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

namespace qDizid
{
namespace CameraConfig
{

// The first place that lies on the screen and covers none of the fields (all in screen
// coordinates): the preferred place, then right of the fields, then below them, each at the top
// of the anchor (the preview) or as far down as the screen allows. None free: the preferred
// place moved onto the screen.
QPoint FreePanelPlace(const QRect& screen, const QRect& anchor, const QVector<QRect>& fields,
                      const QSize& panel, const QPoint& preferred);

} // namespace CameraConfig
} // namespace qDizid
