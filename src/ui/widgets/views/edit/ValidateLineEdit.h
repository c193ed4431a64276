// A name field that refuses / \ : * ? " < > |.  Only what the user types is checked: a
// typed or pasted forbidden character is undone at once and a tip names the characters.
// Text set by the program is kept as it is; when it holds a forbidden character the field
// is marked invalid (HasValidText() false, style property "invalid") until the user makes it
// valid, so a stored name is never replaced by another record's text.
// The filter is for the user's eyes: stored text reaches the database through bound values.
#pragma once

#include <QRegularExpression>

#include "ui/widgets/views/edit/LineEdit.h"

class CValidateLineEdit : public CLineEdit
{
    Q_OBJECT
public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);

    // Applies from the next change on; the current text is not checked again.
    void SetRegExp(const QRegularExpression& regExp, const QString& tip);
    bool HasValidText() const { return !m_bInvalid; }
    QString Tip() const;

public slots:
    void OnTextChanged(QString strText);

signals:
    // Every accepted new text.
    void SignalTextChanged(QString strText);

protected:
    // The tip for a set of forbidden characters, each shown after a space.
    static QString TipFor(const QString& characters);

private:
    void OnTextEdited(const QString& text);
    bool IsForbidden(const QString& text) const;
    void Accept(const QString& text);
    void SetInvalid(bool invalid);

    QRegularExpression m_forbidden;
    QString m_strAccepted;
    QString m_strSeen;
    QString m_strRefused;
    QString m_strTip;
    bool m_bCustomTip = false;
    bool m_bInvalid = false;
};
