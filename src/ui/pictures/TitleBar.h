// The title bar of one picture group: an information button, the group's name, command buttons
// (one per role) and a button that folds the group or expands it.  UI thread only.
#pragma once

#include <QFrame>
#include <QIcon>
#include <QMap>

class QHBoxLayout;
class QLabel;
class CPushButton;

class CTitleBar : public QFrame
{
    Q_OBJECT
public:
    CTitleBar(int height, QString title, unsigned int groupId, QWidget* parent = nullptr);

    unsigned int GetLsh() const { return m_uGroupId; }
    void SetLsh(unsigned int groupId);
    void SetTitleName(const QString& name);
    QString TitleName() const;
    void AddButton(int role, QString text, QString tip, QIcon icon);
    // A role without a button changes nothing.  With SetHideDisabled(true) a disabled button is
    // also hidden (an owner that shows only what the user may do).
    void SetButtonEnabled(int role, bool enabled);
    void SetHideDisabled(bool hide) { m_bHideDisabled = hide; }
    CPushButton* Button(int role) const { return m_buttons.value(role); }
    CPushButton* ExpandButton() const { return m_pExpand; }
    CPushButton* ExInfoButton() const { return m_pExInfo; }
    // The information text last shown for this bar's group.
    QString ExInfoTips() const { return m_strTips; }
    void UpdateExpandBtn(bool expanded);

public slots:
    void OnUpdateExinfoBtnTips(uint uLsh, QString strTips);

signals:
    void SignalBtnClicked(int iRole, uint uLsh);
    void SignalDbClicked(uint uLsh);
    void SignalEnter();
    void SignalLeave();
    void SignalExpandBtnClicked();
    void SignalShowExInfo();
    void SignalHideExInfo();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void OnBtnClicked();

private:
    unsigned int m_uGroupId;
    QLabel* m_pTitle = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    CPushButton* m_pExpand = nullptr;
    CPushButton* m_pExInfo = nullptr;
    QMap<int, CPushButton*> m_buttons;
    QString m_strTips;
    bool m_bHideDisabled = false;
};
