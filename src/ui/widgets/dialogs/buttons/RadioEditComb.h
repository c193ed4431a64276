// A radio-button row of the recording-schedule editor with three looks: a choice (radio button
// with the text elided, full text as tip), an edit field, or a plain label.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QValidator>

class QHBoxLayout;
class QLabel;
class QRadioButton;
class CValidateLineEdit;

class CRadioEditComb : public QFrame
{
    Q_OBJECT
public:
    enum ShowOption
    {
        ShowNone = 0,
        ShowChoice = 1,
        ShowEdit = 2,
        ShowLabel = 3
    };

    explicit CRadioEditComb(QWidget* parent = nullptr);
    CRadioEditComb(const QString& text, QWidget* parent = nullptr);

    void SetShowOption(ShowOption option);
    void SetText(const QString& text);
    QString GetText() const { return m_strText; }
    void SetId(int id) { m_iId = id; }
    void SetSelected(bool selected, bool updateStyle);
    bool IsSelected() const { return m_bSelected; }
    void SetValidator(const QValidator* validator);
    const QValidator* Validator() const { return m_pValidator; }
    void ShowTooltip(const QString& text);

signals:
    void SignalSelected(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnSetSelected();
    void OnSetText(const QString& text);

private:
    void Build();
    // The stored text elided to the radio button's room beside its indicator.
    void ElideRadioText();

    ShowOption m_showOption = ShowNone;
    QHBoxLayout* m_pLayout = nullptr;
    QRadioButton* m_pRadio = nullptr;
    CValidateLineEdit* m_pEdit = nullptr;
    QLabel* m_pLabel = nullptr;
    QString m_strText;
    int m_iId = -1;
    bool m_bSelected = false;
    QPointer<const QValidator> m_pValidator;
    QString m_strTip;
};
