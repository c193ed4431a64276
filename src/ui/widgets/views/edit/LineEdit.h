// A line edit that reports the end of editing with its text, the cursor position after a
// mouse press, and focus-in.
#pragma once

#include <QLineEdit>

class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CLineEdit(QWidget* parent = nullptr);

public slots:
    void OnEditingFinished();

signals:
    void SignalEditingFinished(QString text);
    void SignalCursorPosition(int position);
    void SignalFocusIn();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
