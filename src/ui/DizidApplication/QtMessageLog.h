// Qt's own messages (qDebug, qInfo, qWarning, ...) go to the program's log file; only warnings and
// worse also reach standard error, so a run's console shows what needs attention and nothing else.
// Any thread (Qt calls the handler on the thread that wrote the message).
#pragma once

#include <QtGlobal>

class QString;

void InstallQtMessageLog();
// The handler itself (for tests).
void QtMessageToLog(QtMsgType type, const QMessageLogContext& context, const QString& text);
