// Paints a widget's border image (nine pieces cut by margins, the middle stretched) from a
// pixmap rendered once per widget size, in place of the style sheet's own drawing, which scales
// the image again at every repaint.  The style sheet stays as it is for the widget's metrics.
// Installs itself as the widget's event filter and lives as its child.  UI thread only.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPixmap>

class QWidget;

class CBorderImage : public QObject
{
    Q_OBJECT
public:
    // Empty margins stretch the whole image over the widget.
    CBorderImage(QWidget* target, const QString& imagePath, const QMargins& margins = QMargins());

    // The image as drawn at the target's size (rendered when missing or of another size).
    const QPixmap& Rendered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_pTarget;
    QPixmap m_image;
    QMargins m_margins;
    QPixmap m_rendered;
};
