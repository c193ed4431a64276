// The notices of the device and server pages, through the notice service (nothing while none
// exists), with one observer that tests install to read what the user was told.  UI thread.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qDizid
{
struct CDeviceNotices
{
    // Sees every notice text and whether it also went to the event list.
    static std::function<void(const QString& text, bool addEvent)> Observer;
    static void Toast(const QString& text, QWidget* parent);
    static void WithEvent(const QString& text, QWidget* parent);
    // Caller texts and the catalogue sentence of the error, toast and event row.
    static void Error(unsigned int module, unsigned int number, const QString& text1, const QString& text2,
                      QWidget* parent);
    // What the user must see before going on (a dialog that cannot open or refused its input): a
    // message box over `parent` and an event row; tests read it through TellHook instead of a box.
    static void Tell(const QString& text, QWidget* parent);
    // The same for a failure: the error's catalogue sentence in an error box.
    static void TellError(unsigned int module, unsigned int number, const QString& text1,
                          const QString& text2, QWidget* parent);
    static std::function<void(const QString& text)> TellHook;
    // The program's tool tip at the field's top-left corner, and the focus to the field.
    static void FieldTip(QWidget* field, const QString& text, bool focus = true);
    static std::function<void(QWidget* field, const QString& text)> TipObserver;
    // The Confirm / Cancel question (1 when confirmed); tests answer it through AskHook.
    static int Ask(const QString& title, const QString& text, QWidget* parent);
    // The same for what cannot be undone (a removal): only a click on Confirm confirms it.
    static int AskDestructive(const QString& title, const QString& text, QWidget* parent);
    static std::function<int(const QString& title, const QString& text)> AskHook;
    // The remote-configuration panel's refusals reach the user as Tell does (the program installs
    // this once at start-up).
    static void InstallRemoteConfigSink();
};
} // namespace qDizid
