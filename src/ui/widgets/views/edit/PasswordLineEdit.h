// A password field that ignores the copy, cut and paste keys.
#pragma once

#include <QLineEdit>

class CPasswordLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
