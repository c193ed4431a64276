#include "AppObjectTest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <stdexcept>
#include <thread>

#include "module/Public/Error.h"
#include "ui/DizidApplication/DizidApplication.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

namespace
{
CWarningDlg* ShownWarning()
{
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        if (auto* box = qobject_cast<CWarningDlg*>(window); box != nullptr && box->isVisible())
            return box;
    }
    return nullptr;
}

class CThrowingObject : public QObject
{
public:
    int m_nEvents = 0;
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
        {
            ++m_nEvents;
            throw std::runtime_error("handler failed");
        }
        return QObject::event(event);
    }
};
} // namespace

// Errors raised on two core threads: one message (the first text), one close request.
void AppObjectTest::twoFatalErrorsShowOneMessage()
{
    auto* app = qobject_cast<CDizidApplication*>(qApp);
    QVERIFY(app != nullptr);
    QSignalSpy closes(app, &CDizidApplication::SignalCloseWindow);
    const Dizid::CError first(Dizid::CError::DatabaseFailed, "disk I/O error", 10);
    const Dizid::CError second(Dizid::CError::ThreadOutOfMemory, "no memory", 1);
    std::thread one([&] { app->Receive(&first); });
    one.join();
    std::thread two([&] { app->Receive(&second); });
    two.join();
    // The box runs its own event loop: answer it from a timer that fires inside that loop.
    int boxes = 0;
    QString shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout,
                     [&]
                     {
                         if (CWarningDlg* box = ShownWarning())
                         {
                             ++boxes;
                             shown = box->findChild<QLabel*>("m_pInfoLabel")->text();
                             box->findChild<QAbstractButton*>("m_pCloseBtn")->click();
                         }
                     });
    closer.start(10);
    QTRY_COMPARE(closes.count(), 1);
    QCoreApplication::processEvents();
    closer.stop();
    QCOMPARE(boxes, 1);
    QCOMPARE(shown, QString("Capture a database exception, please restart the program. Error code: 10."));
    QCOMPARE(closes.count(), 1);
}

// An exception thrown while an event is delivered stops at the application object.
void AppObjectTest::exceptionsInHandlersAreSwallowed()
{
    CThrowingObject target;
    QEvent event(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(&target, &event), false);
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QTRY_COMPARE(target.m_nEvents, 2);
    QEvent fontChange(QEvent::ApplicationFontChange);
    QCOMPARE(QCoreApplication::sendEvent(&target, &fontChange), true);
}
