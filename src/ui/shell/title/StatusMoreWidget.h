// The status area's pop-up: the logged-in user, the user's type and the log-in time.
#pragma once

#include <QFrame>

class QLabel;

class StatusMoreWidget : public QFrame
{
    Q_OBJECT

public:
    explicit StatusMoreWidget(QWidget* parent);

    // Fills the values from the current user; leaves them as they are when nobody is logged in.
    void InitUser();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_pUserValue;
    QLabel* m_pTypeValue;
    QLabel* m_pTimeValue;
};
