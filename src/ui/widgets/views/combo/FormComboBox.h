// A plain combo box for large forms: it leaves its drop-down list unbuilt until it is first
// needed.  Qt sends every widget of a form page a style change when the page joins its stack
// or tab widget, and a plain combo box builds its whole list (view, scroll bars, frame) then,
// long before anyone opens it.
#pragma once

#include <QComboBox>

class CFormComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CFormComboBox(QWidget* parent = nullptr);

    // The drop-down list exists (built by the first look at view() or the first opening).
    bool HasPopup() const;

protected:
    void changeEvent(QEvent* event) override;
};
