#pragma once

#include <QObject>

// The application object in this process: its fatal-error sink and its event delivery.
class AppObjectTest : public QObject
{
    Q_OBJECT

private slots:
    void twoFatalErrorsShowOneMessage();
    void exceptionsInHandlersAreSwallowed();
};
