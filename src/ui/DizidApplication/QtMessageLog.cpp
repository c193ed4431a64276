#include "ui/DizidApplication/QtMessageLog.h"

#include <QString>
#include <cstdio>

#include "module/Log/logmodule/LogModule.h"

void QtMessageToLog(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool notice = type == QtDebugMsg || type == QtInfoMsg;
    WriteLog(notice ? LOG_LEVEL_DBG : LOG_LEVEL_ERR, context.file != nullptr ? context.file : "qt",
             context.line, "[qt]%s", bytes.constData());
    if (!notice)
        std::fprintf(stderr, "%s\n", bytes.constData());
}

void InstallQtMessageLog()
{
    qInstallMessageHandler(&QtMessageToLog);
}
