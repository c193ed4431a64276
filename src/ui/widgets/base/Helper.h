// Free helpers of the user interface: text conversion between QString and the byte
// strings of devices and of the core, the program's folders, the picture cache, window
// geometry and small formatting helpers.
//
// Threads: the text, path and formatting helpers may be called from any thread; the
// geometry helpers (screens, widgets, pixmaps) only from the user-interface thread.
#pragma once

#include <QByteArray>
#include <QEvent>
#include <QLocale>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <string>

class QMimeData;
class QModelIndex;
class QWidget;

namespace qDizid
{

class CTextCodec;

// The user-interface codec (UTF-8 until the application sets it) and locale.
void InitGuiTextCodec(CTextCodec* codec);
CTextCodec* GetGuiTextCodec();
void InitGuiLocale(const QLocale& locale);
QLocale GetGuiLocale();

// device: true converts with the device codec, false with the locale codec (both from
// the client settings).  A null codec falls back to UTF-8.
QString ConvertToUnicode(const char* text, bool device);
// Cut at the first zero byte the codec produced.
std::string ConvertFromUnicodeQString(const QString& text, bool device);
QByteArray ConvertFromUnicodeByteArray(const QString& text, bool device);
// The encoded text cut to at most maxBytes, between characters (never inside one).
std::string ConvertFromUnicodeLimited(const QString& text, bool device, int maxBytes);

// True when the zero-terminated text holds a GBK double-byte character.
bool ParseGBK(const char* text);

// Folders and files.
QString GetTargetPath();                        // the executable's folder with a final "/"
QString GetTargetPathFile(const QString& name); // absolute names unchanged
QString GetResources();                         // GetTargetPath() + "../Resources/"
QString ParsePathName(const QString& path);     // "//" becomes "/" in one pass
QStringList GetDragFiles(const QMimeData* data);
// A file name as the file system wants it (UTF-8), never in the device codec.
QByteArray EncodeFileName(const QString& path);
// A picture through the process-wide pixmap cache; a null picture is not cached.
QPixmap QStringCovertPixmap(const QString& path);

// Screens: the index (into QGuiApplication::screens()) of the screen that contains the
// point, else of the nearest screen; of the screen a widget is on; geometries by index
// (an index beyond the last screen means the last, a negative one the primary screen).
int ScreenNumber(const QPoint& point);
int ScreenNumber(const QWidget* widget);
int ScreenCount();
QRect ScreenGeometry(int screen);
QRect AvailableGeometry(int screen);

// The configuration forms' grey behind a widget's children, through its palette: a style sheet
// there would send every field below it through the sheet's rules as it is added or shown.
void FillFormBackground(QWidget* widget);

// Widget masks with rounded corners of radius r.
QRegion RoundedRect(const QRect& rect, int r);
QRegion RoundedLeftRect(const QRect& rect, int r);
QRegion RoundedRightRect(const QRect& rect, int r);
QRegion RoundedTopRect(const QRect& rect, int r);

QPoint GetAvailablePoint(const QPoint& point);
void GetShowWindowsSize(int w, int h, int areaWidth, int areaHeight, int& outWidth, int& outHeight);
// Where a pop-up opens beside the anchor (below it, else above it, kept on the screen).
QRect GetBorderAvailableGeometry(const QRect& anchor, const QWidget* popup);
QWidget* GetIndependentWindow(QWidget* widget);

bool SortRectByX(const QRect* a, const QRect* b);
bool SortRectByY(const QRect* a, const QRect* b);
bool SortIndexByRow(const QModelIndex& a, const QModelIndex& b);

// Texts.
QString GetFileSize(quint64 bytes);
QString ParseUrl(const QString& text);
QString GetEventName(QEvent::Type type);

} // namespace qDizid
