// A plain combo box for large forms: it leaves its drop-down list unbuilt until it is first
// needed.  Qt sends every widget of a form page a style change when the page joins its stack
// or tab widget, and a plain combo box builds its whole list (view, scroll bars, frame) then,
// long before anyone opens it.  Where its form's width cannot hold its longest choice, it can
// shorten the current text with an ellipsis; its tool tip then holds the whole text.
#pragma once

#include <QComboBox>

class CFormComboBox : public QComboBox
{
    Q_OBJECT
    // Read by the text-fit check: a text shortened on purpose has its whole as tool tip.
    Q_PROPERTY(Qt::TextElideMode textElideMode READ TextElideMode WRITE SetTextElideMode)
public:
    explicit CFormComboBox(QWidget* parent = nullptr);

    // Qt::ElideNone (the default) draws the text as QComboBox does.
    void SetTextElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode TextElideMode() const { return m_elideMode; }

    // The drop-down list exists (built by the first look at view() or the first opening).
    bool HasPopup() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::TextElideMode m_elideMode = Qt::ElideNone;
};
