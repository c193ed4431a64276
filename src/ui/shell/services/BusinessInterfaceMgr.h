// The notice service: the one channel through which the user interface tells the user about the
// outcome of an action that needs no answer: the bottom-right toast (optionally with a row in the
// event list), the captured-picture toast, the error notice (caller texts + catalogue sentence)
// and the modal message box.
//
// Ownership: the application object makes the one instance with itself as Qt parent; the
// constructor publishes it as CBusinessInterfaceMgr::Instance() (m_sInstance), the destructor
// clears it.  Nothing creates it on demand.
//
// Threads: every public operation may be called from any thread.  Widgets are touched only on
// the thread the service lives on (the UI thread): a call from another thread is queued with
// copies of its arguments.  The widget named as parent is carried as a guarded pointer: when it
// is deleted before the notice is delivered, the notice is shown without a parent.  Texts are
// always shown as plain text.  Event-list rows carry the time of the call, taken on the calling
// thread, and reach the installed event sink on the UI thread.
#pragma once

#include "ui/shell/services/ObjectSingleton.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class CBusinessInterfaceMgr : public QObject, public CObjectSingleton<CBusinessInterfaceMgr>
{
    Q_OBJECT
public:
    // Receives one event-list row, always on the UI thread; time is when the row was requested.
    using EventSink = std::function<void(const QString& text, const QDateTime& time)>;

    explicit CBusinessInterfaceMgr(QObject* parent = nullptr);
    ~CBusinessInterfaceMgr() override;

    // Installs (or with an empty function removes) the receiver of event-list rows; the shared
    // event list (model registry id 9) installs itself here.  Without a sink rows are dropped.
    // UI thread.
    void SetEventSink(EventSink sink);

    // A row in the event list; empty text: nothing.
    void ShowEventInformation(const QString& text);
    // Row and toast; empty text: nothing.
    void ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent);
    // Toast only; isFilePath shows the text as a link to the file's folder.  Empty text: nothing.
    void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool isFilePath);
    void HideInformation();
    // A later outcome made `text` old news: the notice and the status line drop it when they still
    // show it (its event row stays).
    void WithdrawInformation(const QString& text);
    // A device's failed log-in, told as the error notice and remembered until the device logs in
    // (WithdrawLoginFailure), so that a stale failure does not stand once the device is back.
    void ShowLoginFailure(uint32_t device, const QString& text, QWidget* parent);
    void WithdrawLoginFailure(uint32_t device);
    // The captured-picture toast; empty path: nothing.
    void ShowSnapshotAtScreenRightBottom(const QString& filePath, QWidget* parent);
    // Modal box: on the UI thread returns when closed; from another thread returns at once.
    void ShowMessageInfo(const QString& title, const QString& text, QWidget* parent);
    // Row and toast of GetLastErrorInfo.
    void ShowLastErrorInfo(unsigned int module, unsigned int number, QString text1, QString text2,
                           QWidget* parent);
    // text1 + " " + text2 + " " + the catalogue sentence, each caller text and its space left
    // out when the text is empty.  Never empty.
    static QString GetLastErrorInfo(unsigned int module, unsigned int number, QString text1, QString text2);

    // The error notice for an object's last error: T is a pointer to a core object or a
    // Dizid::CHandle<...> (an empty handle throws out of this call).
    template <typename T>
    void ShowLastErrorInfo(T object, QString text1, QString text2, QWidget* parent)
    {
        const uint64_t code = object->GetLastErrorCode();
        ShowLastErrorInfo(static_cast<unsigned int>(code >> 32),
                          static_cast<unsigned int>(code & 0xFFFFFFFFu), std::move(text1), std::move(text2),
                          parent);
    }

signals:
    void SignalAddEvent(const QString& text, const QDateTime& time);
    void SignalShowInformationAtScreenRightBottom(const QString& text, QPointer<QWidget> parent,
                                                  bool isFilePath);
    void SignalHideInformation();
    void SignalWithdrawInformation(const QString& text);
    void SignalShowSnapshotAtScreenRightBottom(const QString& filePath, QPointer<QWidget> parent);
    void SignalShowMessageInfo(const QString& strTitle, const QString& strContent, QPointer<QWidget> pParent);

private slots:
    void OnAddEvent(const QString& text, const QDateTime& time);
    void OnShowInformationAtScreenRightBottom(const QString& text, QPointer<QWidget> parent, bool isFilePath);
    void OnHideInformation();
    void OnWithdrawInformation(const QString& text);
    void OnShowSnapshotAtScreenRightBottom(const QString& filePath, QPointer<QWidget> parent);
    void OnSignalShowMessageInfo(const QString& strTitle, const QString& strContent,
                                 QPointer<QWidget> pParent);

private:
    EventSink m_eventSink;
    QMutex m_loginFailuresLock;
    QHash<uint32_t, QString> m_loginFailures; // by device: the failure text last shown
};
