// The title bar of a picture group: a fold button, the title as plain text, the status button
// and the buttons every group shows.  The tool tip of the status button is the device
// information the tree hands in (SetExInfoTips).  UI thread.
#pragma once

#include <QFrame>
#include <QIcon>
#include <QMap>

class QLabel;
class QToolButton;

// One button of every title bar.
struct tagImportTitleBtnInfo
{
    unsigned id = 0;
    QString caption;
    QString toolTip;
    QIcon icon;
    bool flag = true;
};

class CPicTitleBar : public QFrame
{
    Q_OBJECT
public:
    CPicTitleBar(unsigned groupId, const QString& title, int height, QWidget* parent);

    void SetTitle(const QString& title);
    QString Title() const;
    void AddButtons(const QList<tagImportTitleBtnInfo>& buttons);
    void ShowButton(int buttonId, bool show);
    bool IsButtonShown(int buttonId) const;
    QToolButton* Button(int buttonId) const { return m_buttons.value(buttonId); }
    QToolButton* StatusButton() const { return m_pStatus; }
    void SetFolded(bool folded);
    // Shows the text as the tool tip at (5, 10) of the bar and keeps it as the status tip.
    void SetExInfoTips(const QString& text);
    QString ExInfoTips() const { return m_strTips; }

signals:
    void SignalButtonClicked(int buttonId, unsigned groupId);
    void SignalFoldClicked(unsigned groupId);
    void SignalStatusEntered(unsigned groupId, QPoint position, bool enter);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    unsigned m_uGroupId;
    QToolButton* m_pFold;
    QLabel* m_pTitle;
    QToolButton* m_pStatus;
    QMap<int, QToolButton*> m_buttons;
    QString m_strTips;
};
