#pragma once

#include <QObject>

class ScreenshotTourTest : public QObject
{
    Q_OBJECT

private slots:
    void walkEveryPage();
};
