// A one-line label that never asks for more room than its layout gives it: a text wider than the
// label ends in "…", and the whole text (line breaks kept) is its tool tip, so a long message
// neither pushes the widgets beside it out of the window nor is cut with nothing to read it whole.
// UI thread.
#pragma once

#include <QObject>
#include <QString>

class QLabel;

class CFittedLabel : public QObject
{
    Q_OBJECT
public:
    // Makes `label` a fitted label (once; later calls find the same one) and shows `text` on it.
    static void SetText(QLabel* label, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CFittedLabel(QLabel* label);
    static CFittedLabel* Of(const QLabel* label);
    void Fit();

    QLabel* m_pLabel;
    QString m_strWhole;
};
