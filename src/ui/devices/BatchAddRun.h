// The batch add as both add dialogs run it: the worker behind the busy box, Cancel stopping it,
// and the result notices.  A cancelled batch shows no result; the dialog then waits for the worker
// with its event loop running (the worker never waits for the UI thread, so this always ends).
#pragma once

#include "ui/pdisc/QtPdisc/PdiscRecords.h"

#include <QList>
#include <QStringList>

class QWidget;

namespace qDizid
{
struct tagBatchResult
{
    bool cancelled = false;
    bool ended = false; // the end signals arrived
    QList<uint> added;
    QStringList failed;
    QStringList notConnected;
    bool max = false;
    bool importReported = false;
    QStringList importFailed;
};

// Runs the batch; its one result notice goes to noticeParent.  kind: CAddDeviceThread::Kind.
tagBatchResult RunBatchAdd(QWidget* dialog, QWidget* noticeParent, const QList<UiPDISC_DEVICE_INFO>& records,
                           const QString& userName, const QString& password, int kind, bool importToGroup);

// The result notice's text and whether it also goes to the event list.
QString BatchAddResultText(const tagBatchResult& result, bool* addEvent);
QString BatchImportResultText(const QStringList& importFailed, bool* addEvent);
// Both outcomes of a run in one notice, so the import's never hides what the add did.
QString BatchResultText(const tagBatchResult& result, bool* addEvent);
} // namespace qDizid
