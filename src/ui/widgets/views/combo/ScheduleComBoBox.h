// A combo box whose drop-down request only asks its owner to open the schedule dialog.
#pragma once

#include <QComboBox>

class CScheduleComBoBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CScheduleComBoBox(QWidget* parent = nullptr);

    void showPopup() override;

signals:
    void ShowDialog();
};
