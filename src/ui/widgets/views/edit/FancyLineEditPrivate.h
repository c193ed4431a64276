// The per-side state of a CFancyLineEdit: picture, menu, button, enabled flag.  It filters the
// buttons' focus-in to open a side's menu on tab focus.
#pragma once

#include <QObject>
#include <QPixmap>

class CFancyLineEdit;
class CIconButton;
class QMenu;

class CFancyLineEditPrivate : public QObject
{
    Q_OBJECT
public:
    explicit CFancyLineEditPrivate(CFancyLineEdit* edit);

    bool eventFilter(QObject* watched, QEvent* event) override;

    CFancyLineEdit* m_pEdit;
    QPixmap m_pixmaps[2];
    QMenu* m_pMenus[2] = {nullptr, nullptr};
    bool m_bMenuTabFocusTrigger[2] = {false, false};
    CIconButton* m_pButtons[2];
    bool m_bEnabled[2] = {false, false};
};
