// A radio button whose text, when editable, is edited in place by a double click: Return or
// leaving the editor takes the text, Escape drops it.
#pragma once

#include <QPointer>
#include <QRadioButton>
#include <QValidator>

class CLineEdit;

class CRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit CRadioButton(QWidget* parent = nullptr);
    CRadioButton(const QString& text, QWidget* parent = nullptr);

    void Init();
    void SetEditable(bool editable) { m_bEditable = editable; }
    // Also used by the in-place editor.
    void SetValidator(const QValidator* validator) { m_pValidator = validator; }
    const QValidator* Validator() const { return m_pValidator; }

signals:
    void SignalTextChanged(QString text);

public slots:
    void OnSetText(QString text);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<const QValidator> m_pValidator;
    bool m_bEditable = false;
};
