// The memory watchdog's standing notice.  While the previews it stopped are stopped for memory it
// stays at the bottom right of the screen (unlike the passing notices, which a few seconds take
// away while the windows stay grey); once memory use is back under the limit its warning goes
// and it offers to start those previews again with one button.
//
// UI thread only.
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace qDizid
{

class CMemoryNotice : public QFrame
{
    Q_OBJECT

public:
    // parent: the window it stays over.
    explicit CMemoryNotice(QWidget* parent);

    // Memory above the limit: previews stopped; starting them again waits for memory.
    void ShowStopped();
    // Memory back under the limit: the warning goes, starting again is offered.
    void ShowBackUnder();

    QString Text() const;
    QPushButton* RestartButton() const { return m_pRestart; }
    QPushButton* CloseButton() const { return m_pClose; }

signals:
    // The operator asked to start the stopped previews again; the notice has closed.
    void SignalRestartPreviews();

private:
    void ShowText(const QString& text, bool restartable);

    QLabel* m_pText = nullptr;
    QPushButton* m_pRestart = nullptr;
    QPushButton* m_pClose = nullptr;
};

} // namespace qDizid
