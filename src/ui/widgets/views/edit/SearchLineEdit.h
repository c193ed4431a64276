// A compact search bar: a filter field with a square search button at its right.  It relays
// the field's filter changes and the button's clicks; Return starts no search.
#pragma once

#include <QWidget>

namespace DizidUiForMac
{
class Ui_CSearchLineEditUi;
}

class CSearchLineEdit : public QWidget
{
    Q_OBJECT
public:
    explicit CSearchLineEdit(QWidget* parent = nullptr);
    ~CSearchLineEdit() override;

    void SetPlaceholderText(const QString& text);
    QString GetCurrentFilterText() const;
    void SetFocusToLineEdit();
    bool LineEditHasFocus();
    void SetFocusToButton();
    void SetSelectContent(int start, int length);
    void SetTooltipToLineEdit(const QString& tip);
    // At most maxBytes bytes in the locale codec; the validator belongs to `parent`.
    void SetMaxLineEditLength(int maxBytes, QObject* parent);

signals:
    void SignalFilterChanged(QString text);
    void SignalSearch();

protected:
    DizidUiForMac::Ui_CSearchLineEditUi* m_pUi;
};
