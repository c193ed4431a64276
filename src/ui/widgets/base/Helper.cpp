#include "ui/widgets/base/Helper.h"

#include "ui/widgets/base/ClientConfigMgr.h"
#include "ui/widgets/base/TextCodec.h"

#include "module/Public/Singleton.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QMimeData>
#include <QModelIndex>
#include <QMutex>
#include <QMutexLocker>
#include <QPalette>
#include <QPixmapCache>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <atomic>
#include <climits>
#include <cstring>

namespace qDizid
{

namespace
{

std::atomic<CTextCodec*> s_guiTextCodec{CTextCodec::CodecForName("UTF-8")};

QMutex& LocaleMutex()
{
    static QMutex s_mutex;
    return s_mutex;
}

QLocale& GuiLocale()
{
    static QLocale s_locale = QLocale::system();
    return s_locale;
}

CTextCodec* CodecFor(bool device)
{
    ClientConfigMgr* config = Dizid::CSingleton<ClientConfigMgr>::Instance();
    return device ? config->GetDeviceCodec() : config->GetLocaleCodec();
}

QScreen* ScreenAt(int screen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return nullptr;
    if (screen < 0)
        return QGuiApplication::primaryScreen();
    return screens.at(qMin(screen, static_cast<int>(screens.size()) - 1));
}

// Squared distance from a point to the nearest point of a rectangle (0 inside).
qint64 DistanceSquared(const QRect& rect, const QPoint& point)
{
    const qint64 dx = qMax(0, qMax(rect.left() - point.x(), point.x() - rect.right()));
    const qint64 dy = qMax(0, qMax(rect.top() - point.y(), point.y() - rect.bottom()));
    return dx * dx + dy * dy;
}

QRegion Corner(int x, int y, int r)
{
    return QRegion(x, y, 2 * r, 2 * r, QRegion::Ellipse);
}

} // namespace

void InitGuiTextCodec(CTextCodec* codec)
{
    s_guiTextCodec.store(codec);
}

CTextCodec* GetGuiTextCodec()
{
    return s_guiTextCodec.load();
}

void InitGuiLocale(const QLocale& locale)
{
    QMutexLocker locker(&LocaleMutex());
    GuiLocale() = locale;
}

QLocale GetGuiLocale()
{
    QMutexLocker locker(&LocaleMutex());
    return GuiLocale();
}

QString ConvertToUnicode(const char* text, bool device)
{
    if (text == nullptr)
        return QString();
    const CTextCodec* codec = CodecFor(device);
    const int length = static_cast<int>(std::strlen(text));
    return codec ? codec->ToUnicode(text, length) : QString::fromUtf8(text, length);
}

std::string ConvertFromUnicodeQString(const QString& text, bool device)
{
    const CTextCodec* codec = CodecFor(device);
    if (codec == nullptr)
        return text.toStdString();
    const QByteArray bytes = codec->FromUnicode(text);
    return std::string(bytes.constData(), qstrnlen(bytes.constData(), bytes.size()));
}

QByteArray ConvertFromUnicodeByteArray(const QString& text, bool device)
{
    const CTextCodec* codec = CodecFor(device);
    return codec ? codec->FromUnicode(text) : text.toLocal8Bit();
}

std::string ConvertFromUnicodeLimited(const QString& text, bool device, int maxBytes)
{
    const CTextCodec* codec = CodecFor(device);
    if (codec == nullptr)
        codec = CTextCodec::CodecForName("UTF-8");
    const QByteArray bytes = codec->FromUnicodeLimited(text, maxBytes);
    return std::string(bytes.constData(), qstrnlen(bytes.constData(), bytes.size()));
}

bool ParseGBK(const char* text)
{
    if (text == nullptr)
        return false;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p[0] != 0 && p[1] != 0; ++p)
    {
        if (p[0] >= 0x81 && p[0] <= 0xFE && p[1] >= 0x40 && p[1] <= 0xFE)
            return true;
    }
    return false;
}

QString GetTargetPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString GetTargetPathFile(const QString& name)
{
    return QFileInfo(name).isAbsolute() ? name : GetTargetPath() + name;
}

QString GetResources()
{
    return GetTargetPath() + QStringLiteral("../Resources/");
}

QString ParsePathName(const QString& path)
{
    return QString(path).replace(QStringLiteral("//"), QStringLiteral("/"));
}

QStringList GetDragFiles(const QMimeData* data)
{
    QStringList files;
    if (data == nullptr)
        return files;
    for (const QUrl& url : data->urls())
    {
        const QString file = url.toLocalFile();
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

QByteArray EncodeFileName(const QString& path)
{
    return QFile::encodeName(path);
}

QPixmap QStringCovertPixmap(const QString& path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(QImage(path), Qt::OrderedDither | Qt::OrderedAlphaDither);
    if (!pixmap.isNull())
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

void FillFormBackground(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(222, 222, 222));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

int ScreenNumber(const QPoint& point)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    int nearest = 0;
    qint64 nearestDistance = LLONG_MAX;
    for (int i = 0; i < screens.size(); ++i)
    {
        const qint64 distance = DistanceSquared(screens.at(i)->geometry(), point);
        if (distance < nearestDistance)
        {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int ScreenNumber(const QWidget* widget)
{
    if (widget == nullptr)
        return 0;
    const int index = static_cast<int>(QGuiApplication::screens().indexOf(widget->screen()));
    return index < 0 ? ScreenNumber(widget->geometry().center()) : index;
}

int ScreenCount()
{
    return static_cast<int>(QGuiApplication::screens().size());
}

QRect ScreenGeometry(int screen)
{
    const QScreen* found = ScreenAt(screen);
    return found ? found->geometry() : QRect();
}

QRect AvailableGeometry(int screen)
{
    const QScreen* found = ScreenAt(screen);
    return found ? found->availableGeometry() : QRect();
}

QRegion RoundedRect(const QRect& rect, int r)
{
    QRegion region = QRegion(rect.adjusted(r, 0, -r, 0)) | QRegion(rect.adjusted(0, r, 0, -r));
    region |= Corner(rect.left(), rect.top(), r);
    region |= Corner(rect.right() - 2 * r + 1, rect.top(), r);
    region |= Corner(rect.left(), rect.bottom() - 2 * r + 1, r);
    region |= Corner(rect.right() - 2 * r + 1, rect.bottom() - 2 * r + 1, r);
    return region;
}

QRegion RoundedLeftRect(const QRect& rect, int r)
{
    QRegion region = QRegion(rect.adjusted(r, 0, 0, 0)) | QRegion(rect.adjusted(0, r, 0, -r));
    region |= Corner(rect.left(), rect.top(), r);
    region |= Corner(rect.left(), rect.bottom() - 2 * r + 1, r);
    return region;
}

QRegion RoundedRightRect(const QRect& rect, int r)
{
    QRegion region = QRegion(rect.adjusted(0, 0, -r, 0)) | QRegion(rect.adjusted(0, r, 0, -r));
    region |= Corner(rect.right() - 2 * r + 1, rect.top(), r);
    region |= Corner(rect.right() - 2 * r + 1, rect.bottom() - 2 * r + 1, r);
    return region;
}

QRegion RoundedTopRect(const QRect& rect, int r)
{
    QRegion region = QRegion(rect.adjusted(0, r, 0, 0)) | QRegion(rect.adjusted(r, 0, -r, 0));
    region |= Corner(rect.left(), rect.top(), r);
    region |= Corner(rect.right() - 2 * r + 1, rect.top(), r);
    return region;
}

QPoint GetAvailablePoint(const QPoint& point)
{
    for (const QScreen* screen : QGuiApplication::screens())
    {
        if (screen->availableGeometry().contains(point))
            return point;
    }
    const QRect area = AvailableGeometry(ScreenNumber(point));
    if (area.isNull())
        return point;
    return QPoint(qBound(area.left(), point.x(), area.right()), qBound(area.top(), point.y(), area.bottom()));
}

void GetShowWindowsSize(int w, int h, int areaWidth, int areaHeight, int& outWidth, int& outHeight)
{
    if (w <= 0 || h <= 0)
    {
        outWidth = areaWidth;
        outHeight = areaHeight;
        return;
    }
    const int width = w * areaHeight / h;
    if (width < areaWidth)
    {
        outWidth = width;
        outHeight = areaHeight;
    }
    else
    {
        outWidth = areaWidth;
        outHeight = h * areaWidth / w;
    }
}

QRect GetBorderAvailableGeometry(const QRect& anchor, const QWidget* popup)
{
    if (popup == nullptr)
        return QRect();
    if (QLayout* layout = popup->layout())
        layout->activate();
    const int w = popup->width();
    const int h = popup->height();
    QRect rect(anchor.left(), anchor.bottom(), w, h);

    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return rect;
    const QRect area = screen->availableGeometry();

    if (anchor.bottom() + h > area.bottom() && anchor.top() - h >= area.top())
        rect.moveTop(anchor.top() - h);
    rect.moveLeft(qMax(anchor.left(), area.left()));
    if (rect.left() + w > area.right())
        rect.moveLeft(area.right() - w);
    return rect;
}

QWidget* GetIndependentWindow(QWidget* widget)
{
    for (QWidget* current = widget; current != nullptr; current = current->parentWidget())
    {
        if (current->windowFlags() & Qt::Window)
            return current;
    }
    return nullptr;
}

bool SortRectByX(const QRect* a, const QRect* b)
{
    return a->left() < b->left();
}

bool SortRectByY(const QRect* a, const QRect* b)
{
    return a->top() < b->top();
}

bool SortIndexByRow(const QModelIndex& a, const QModelIndex& b)
{
    return a.row() < b.row();
}

QString GetFileSize(quint64 bytes)
{
    const QLocale locale;
    const quint64 kb = 1024;
    const quint64 mb = kb * 1024;
    const quint64 gb = mb * 1024;
    const quint64 tb = gb * 1024;
    if (bytes >= tb)
        return QCoreApplication::translate("qDizid", "%1 TB")
            .arg(locale.toString(double(bytes) / tb, 'f', 3));
    if (bytes >= gb)
        return QCoreApplication::translate("qDizid", "%1 GB")
            .arg(locale.toString(double(bytes) / gb, 'f', 2));
    if (bytes >= mb)
        return QCoreApplication::translate("qDizid", "%1 MB")
            .arg(locale.toString(double(bytes) / mb, 'f', 1));
    if (bytes >= kb)
        return QCoreApplication::translate("qDizid", "%1 KB").arg(locale.toString(bytes / kb));
    return QCoreApplication::translate("qDizid", "%1 bytes").arg(locale.toString(bytes));
}

QString ParseUrl(const QString& text)
{
    return QStringLiteral("&quot;%1&quot;").arg(text).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

QString GetEventName(QEvent::Type type)
{
#define DIZID_EVENT_NAME(name)                                                                               \
    case QEvent::name:                                                                                       \
        return QStringLiteral(#name);
    switch (type)
    {
        DIZID_EVENT_NAME(None)
        DIZID_EVENT_NAME(Timer)
        DIZID_EVENT_NAME(MouseButtonPress)
        DIZID_EVENT_NAME(MouseButtonRelease)
        DIZID_EVENT_NAME(MouseButtonDblClick)
        DIZID_EVENT_NAME(MouseMove)
        DIZID_EVENT_NAME(KeyPress)
        DIZID_EVENT_NAME(KeyRelease)
        DIZID_EVENT_NAME(FocusIn)
        DIZID_EVENT_NAME(FocusOut)
        DIZID_EVENT_NAME(Enter)
        DIZID_EVENT_NAME(Leave)
        DIZID_EVENT_NAME(Paint)
        DIZID_EVENT_NAME(Move)
        DIZID_EVENT_NAME(Resize)
        DIZID_EVENT_NAME(Show)
        DIZID_EVENT_NAME(Hide)
        DIZID_EVENT_NAME(Close)
        DIZID_EVENT_NAME(WindowActivate)
        DIZID_EVENT_NAME(WindowDeactivate)
        DIZID_EVENT_NAME(HideToParent)
        DIZID_EVENT_NAME(Wheel)
        DIZID_EVENT_NAME(DragEnter)
        DIZID_EVENT_NAME(DragMove)
        DIZID_EVENT_NAME(DragLeave)
        DIZID_EVENT_NAME(Drop)
        DIZID_EVENT_NAME(DragResponse)
        DIZID_EVENT_NAME(ChildAdded)
        DIZID_EVENT_NAME(ChildPolished)
        DIZID_EVENT_NAME(UpdateRequest)
        DIZID_EVENT_NAME(HoverEnter)
        DIZID_EVENT_NAME(HoverLeave)
        DIZID_EVENT_NAME(HoverMove)
    default:
        return QString::number(static_cast<int>(type));
    }
#undef DIZID_EVENT_NAME
}

} // namespace qDizid
