#pragma once

#include <QObject>
#include <QString>

class CProgramRun;

class ScreenshotTourTest : public QObject
{
    Q_OBJECT

private slots:
    void walkEveryPage();

private:
    // Opens, photographs, checks and closes every page; pictures named <file><suffix>.png.
    void WalkPages(CProgramRun& run, const QString& folder, const QString& suffix);
};
