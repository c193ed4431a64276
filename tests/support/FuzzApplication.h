// What each page fuzz runner needs around its dialog: an application of its own when the fuzz
// target runs alone (a test program has one already), and no modal box left waiting for an
// answer while an input runs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace DizidTest
{
// name: the program name the application is made with.
inline void PrepareFuzzApplication(const char* name)
{
    if (QCoreApplication::instance() != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    new QApplication(argc, argv);
}

// While it lives, any modal box a page raises is closed at once.
class CModalCloser
{
public:
    CModalCloser()
    {
        QObject::connect(&m_watch, &QTimer::timeout,
                         []
                         {
                             if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                                 modal->reject();
                         });
        m_watch.start(0);
    }

private:
    QTimer m_watch;
};
} // namespace DizidTest
