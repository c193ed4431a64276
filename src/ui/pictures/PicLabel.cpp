#include "ui/pictures/PicLabel.h"

#include "ui/widgets/dialogs/busy/BackgroundCall.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

namespace
{
// Pages are rebuilt whenever their groups change: a picture is decoded once per file version.
QString CacheKey(const QFileInfo& file)
{
    return QStringLiteral("dizid-pic:%1:%2:%3")
        .arg(file.absoluteFilePath())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(file.size());
}

// Runs on a pool thread.  Labels are thumbnails: a smaller copy keeps the cache small and painting
// cheap, and reading it scaled spares most of the decoding work.
QImage DecodeThumbnail(const QString& path)
{
    QImageReader reader(path);
    const QSize full = reader.size();
    if (full.isValid() && (full.width() > 352 || full.height() > 288))
        reader.setScaledSize(full.scaled(352, 288, Qt::KeepAspectRatio));
    return reader.read();
}

constexpr int kAnimationSide = 44;

// The loading frames are shown at one size: scaled once, not at every paint.
QPixmap ScaledAnimationFrame(int frame)
{
    const QString key = QStringLiteral("dizid-pic-animation:%1").arg(frame);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap(QStringLiteral(":/images/Import/Animation%1.png").arg(frame));
    if (!picture.isNull())
        picture =
            picture.scaled(kAnimationSide, kAnimationSide, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmapCache::insert(key, picture);
    return picture;
}
} // namespace

CPicLabel::CPicLabel(QWidget* parent)
    : QLabel(parent), m_picture(QStringLiteral(":/images/Import/importStream.png"))
{
}

void CPicLabel::PutPicture(unsigned int id, QString path)
{
    m_uId = id;
    // Paths written with backslash separators are looked up and loaded with "/".
    const QString local = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo file(local);
    if (!path.isEmpty() && file.isFile())
    {
        m_strPath = path;
        const QString key = CacheKey(file);
        QPixmap cached;
        if (QPixmapCache::find(key, &cached))
        {
            ++m_uLoadSerial;
            m_bLoading = false;
            ShowPicture(cached);
            emit SignalPictureLoaded();
        }
        else
        {
            StartLoad(file.absoluteFilePath(), key);
        }
    }
    update();
}

void CPicLabel::StartLoad(const QString& file, const QString& cacheKey)
{
    const quint64 serial = ++m_uLoadSerial;
    m_bLoading = true;
    CBackgroundCall::Start<QImage>(
        this, [file] { return DecodeThumbnail(file); },
        [this, serial, cacheKey](QImage image) { OnPictureDecoded(serial, cacheKey, image); });
}

void CPicLabel::OnPictureDecoded(quint64 serial, const QString& cacheKey, const QImage& image)
{
    if (serial != m_uLoadSerial)
        return; // the label has moved on to another picture
    m_bLoading = false;
    if (!image.isNull())
    {
        const QPixmap picture = QPixmap::fromImage(image);
        QPixmapCache::insert(cacheKey, picture);
        ShowPicture(picture);
    }
    emit SignalPictureLoaded();
}

void CPicLabel::ShowPicture(const QPixmap& picture)
{
    if (picture.isNull())
        return;
    m_picture = picture;
    m_shown = QPixmap();
    update();
}

void CPicLabel::SetCaption(const QString& caption)
{
    m_strCaption = caption;
    setToolTip(caption);
    update();
}

void CPicLabel::SetSelected(bool selected)
{
    if (selected == m_bSelected)
        return;
    m_bSelected = selected;
    update();
}

void CPicLabel::SetAnimationState(int n)
{
    m_bAnimating = n != 0;
    m_nFrame = m_bAnimating ? 8 - (n % 8) : 0;
    if (m_bAnimating)
        m_animation = ScaledAnimationFrame(m_nFrame);
    update();
}

void CPicLabel::mousePressEvent(QMouseEvent* event)
{
    emit SignalPicLabelClicked();
    QLabel::mousePressEvent(event); // ignored by QLabel: the press reaches the list underneath
}

void CPicLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SignalDoubleClicked(m_uId);
    QLabel::mouseDoubleClickEvent(event);
}

void CPicLabel::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    {
        QPainter painter(this);
        if (m_bSelected)
            painter.setPen(QPen(QColor(255, 255, 0, 255), 2.5));
        else
            painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(0, 0, w - 1.2, h - 1.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPixmap(2, 2, ShownPicture(QSize(w - 4, h - 4)));
        if (!m_strCaption.isEmpty())
        {
            const QRect band(2, h - 18, w - 4, 16);
            painter.fillRect(band, QColor(0, 0, 0, 150));
            painter.setPen(Qt::white);
            painter.drawText(
                band.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                painter.fontMetrics().elidedText(m_strCaption, Qt::ElideRight, band.width() - 6));
            painter.setPen(Qt::NoPen);
        }
        if (m_bAnimating && !m_animation.isNull())
            painter.drawPixmap(w - kAnimationSide, h - kAnimationSide, m_animation);
    }
    QLabel::paintEvent(event);
}

QPixmap CPicLabel::ShownPicture(const QSize& size)
{
    // Kept at the size on show: a repaint of the page then only copies it.
    if (m_shown.size() != size && !m_picture.isNull() && !size.isEmpty())
        m_shown = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return m_shown;
}
