// The running list of the client's events and notices (registry model 9): "Time" and
// "Description" in red, newest on row 0, at most 1000 rows.  Rows come from OnAddEvent (the
// notice service and other callers), from the alarm manager's arming failures (GuardErrorMsg,
// installed as its callback) and from the daily time synchronisation (Update, observing
// CSyncTimeMgr).
//
// Threads: OnAddEvent, GuardErrorMsg and Update may run on any thread; they only post a
// CErrorEvent to the model.  Rows change only in customEvent, on the UI thread.  The destructor
// withdraws the arming-failure callback and leaves the time synchronisation, so neither calls
// into a deleted model.
#pragma once

#include "module/Public/Observer.h"

#include <QDateTime>
#include <QStandardItemModel>
#include <QString>

#include <string>

class CEventModel : public QStandardItemModel, public Dizid::CObserver
{
    Q_OBJECT
public:
    static constexpr int kMaxRows = 1000;

    explicit CEventModel(QObject* parent = nullptr);
    ~CEventModel() override;

    // Posts the notice; returns at once.
    void OnAddEvent(const QString& text, const QDateTime& time);
    // The alarm manager's arming-failure callback; user is the model.
    static void GuardErrorMsg(const std::string& message, void* user);

    void Update() override;

protected:
    void customEvent(QEvent* event) override;

private:
    void AddRow(const QDateTime& time, const QString& text);
    void PostSyncResults();
};
