// A dialog with edits asks before it closes, however it is closed: the title bar's close
// button, Cancel, and the window manager's close all pass through mayClose (which asks, saves
// or discards as its dialog decides; true lets the dialog close).  A dialog that calls reject()
// itself has decided already.  UI thread.
#pragma once

#include <QObject>

#include <functional>

class CBaseDialog;

class CCloseGuard : public QObject
{
    Q_OBJECT
public:
    CCloseGuard(CBaseDialog* dialog, std::function<bool()> mayClose);

    // Closes the dialog (reject) unless mayClose refuses; false when it stays open.
    bool TryClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CBaseDialog* m_pDialog;
    std::function<bool()> m_mayClose;
    bool m_bApproved = false;
};
