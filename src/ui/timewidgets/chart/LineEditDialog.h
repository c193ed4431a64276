// The tag editor: shows a tag's time and takes its name, kept by the device in 40 bytes of its
// codec.  Confirming a changed name emits SignalSaveInput with the trimmed name; a blank one, one
// the device codec cannot hold or one past the 40 bytes is refused at the field and the dialog
// stays open with the name as typed.  Made on the stack by whoever shows it.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

class QLineEdit;

class CLineEditDialog : public CBaseDialog
{
    Q_OBJECT
public:
    static constexpr int MaxNameBytes = 40;
    // The device's bytes of a name this dialog passed.
    static QByteArray DeviceBytes(const QString& name);

    explicit CLineEditDialog(QWidget* parent = nullptr);
    ~CLineEditDialog() override;

    void SetTagTime(const QString& text);
    void SetInputText(const QString& text);
    QLineEdit* NameField() const { return m_pNameEdit; }
    QLineEdit* TimeField() const { return m_pTimeEdit; }

public slots:
    void done(int result) override;

signals:
    void SignalSaveInput(const QString& text);
    void SignalClosed();

private:
    QLineEdit* m_pTimeEdit;
    QLineEdit* m_pNameEdit;
    QString m_strInitialName;
};
