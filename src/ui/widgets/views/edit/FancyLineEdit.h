// A line edit with an optional small icon button inside each end.  Buttons can hide while the
// field is empty, open a menu instead of reporting clicks, and take room from the text only
// while enabled.  Under right-to-left layout side Left sits at the right end and Right at the
// left end.
#pragma once

#include <QLineEdit>

class CFancyLineEditPrivate;
class QMenu;

class CFancyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum Side
    {
        Left = 0,
        Right = 1,
    };
    Q_ENUM(Side)

    explicit CFancyLineEdit(QWidget* parent = nullptr);
    ~CFancyLineEdit() override;

    void SetButtonVisible(Side side, bool visible);
    bool IsButtonVisible(Side side) const;
    void SetButtonPixmap(Side side, const QPixmap& pixmap);
    QPixmap ButtonPixmap(Side side) const;
    // The menu stays the caller's.
    void SetButtonMenu(Side side, QMenu* menu);
    QMenu* ButtonMenu(Side side) const;
    void SetMenuTabFocusTrigger(Side side, bool on);
    bool HasMenuTabFocusTrigger(Side side) const;
    void SetAutoHideButton(Side side, bool on);
    bool HasAutoHideButton(Side side) const;
    // One tip shared by the auto-hiding buttons (shown while they are).
    void SetButtonToolTip(Side side, const QString& tip);
    void SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy);

signals:
    void SignalButtonClicked(CFancyLineEdit::Side enumSide);
    void SignalLeftButtonClicked();
    void SignalRightButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CFancyLineEditPrivate;
    void OnCheckButtons(const QString& text);
    void OnIconClicked(int side);
    void UpdateMargins();
    void UpdateButtonPositions();
    // The side whose button sits at the physical left end.
    Side LeftEndSide() const;
    int MarginFor(Side side) const;

    CFancyLineEditPrivate* d;
    QString m_strOldText;
    QString m_strButtonToolTip;
};
