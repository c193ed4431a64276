// The kit's combo box: its tool tip always shows its current text, items may carry a tool tip
// of their own, and it opens its list only for presses that really hit it (the arrow, when
// editable).
#pragma once

#include <QComboBox>

class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);

    void AddItem(const QString& text, QString toolTip, const QVariant& userData = QVariant());
    // Its size hints hold the widest choice whole in the font and style it paints with.
    void KeepChoicesWhole();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void OnTextChanged(QString strText);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The part of the combo box under a point of the widget.
    QStyle::SubControl HitTest(const QPoint& pos) const;

private:
    bool m_bChoicesWhole = false;
};
