// Building blocks of the gallery's sheets.
#pragma once

#include <QList>
#include <Qt>

class QWidget;

// A sheet with the group's widgets in a row (or a column), 12-pixel margins.
QWidget* GallerySheet(const QList<QWidget*>& widgets, Qt::Orientation orientation = Qt::Horizontal);

// A window-type widget (pop-up, menu, tool tip) drawn inside a sheet instead.
QWidget* Embedded(QWidget* window);
