// An action that reports every change of itself with its enabled state.
#pragma once

#include <QAction>

class CAction : public QAction
{
    Q_OBJECT

public:
    explicit CAction(QObject* parent = nullptr);
    CAction(const QString& text, QObject* parent);
    CAction(const QIcon& icon, const QString& text, QObject* parent);

    void InitAction();

signals:
    void SignalEnabled(bool bEnabled);

private slots:
    void OnChanged();
};
