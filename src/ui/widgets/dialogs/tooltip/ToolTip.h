// The program's one tool tip (instead of the toolkit's): shown at a place of the caller's
// choosing, kept up through clicks and key presses, expiring after 8000 ms plus 40 ms per
// character beyond 100.  Dialogs report refused input with it beside the field.  UI thread only.
#pragma once

#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

class CToolTip
{
public:
    // An empty text hides a visible tip after 300 ms.
    static void showText(const QPoint& pos, const QString& text, QWidget* w = nullptr);
    // As above; the tip stays while the pointer is inside `rect` of `w`.
    static void showText(const QPoint& pos, const QString& text, QWidget* w, const QRect& rect);
    static void ShowTextUpdatabel(const QPoint& pos, const QString& text, QWidget* w);
    static void HideTipImmediately();
    static bool isVisible();
    static QString text();
    static QPalette palette();
    static void setPalette(const QPalette& palette);
    static QFont font();
    static void setFont(const QFont& font);

private:
    static void Show(const QPoint& pos, const QString& text, QWidget* w, const QRect& rect, const char* name);
};
