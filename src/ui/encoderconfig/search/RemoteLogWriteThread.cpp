#include "ui/encoderconfig/search/RemoteLogWriteThread.h"

#include "ui/users/LogFileFormat.h"
#include "ui/widgets/base/RegularFile.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QFile>
#include <QXmlStreamWriter>

namespace
{
void WriteRemoteLogRows(QXmlStreamWriter& xml, const QAbstractItemModel* model, const std::atomic<bool>& stop)
{
    const int rows = model != nullptr ? model->rowCount() : 0;
    if (rows == 0)
        return;
    xml.writeStartElement(QStringLiteral("Logs"));
    for (int row = 0; row < rows && !stop.load(); ++row)
    {
        xml.writeStartElement(QStringLiteral("Log"));
        for (int column = 0; column < model->columnCount(); ++column)
        {
            const char* element = CRemoteLogWriteThread::ColumnElement(column);
            if (element == nullptr)
                break;
            xml.writeTextElement(QString::fromLatin1(element),
                                 model->index(row, column).data(Qt::DisplayRole).toString());
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}
} // namespace

CRemoteLogWriteThread::~CRemoteLogWriteThread()
{
    WaitThread(*this);
}

const char* CRemoteLogWriteThread::ColumnElement(int column)
{
    return qDizid::LogFileFormat::ColumnElement(qDizid::LogFileFormat::s_remoteColumns, column);
}

void CRemoteLogWriteThread::run()
{
    QFile file;
    QString refusal;
    // An exported log names users and hosts: readable by the operator only.  Only a regular file:
    // a FIFO would hold the writer (and the busy dialog) for good, a link would write elsewhere.
    if (!qDizid::OpenRegularFileForWrite(file, m_strFileName, QIODevice::WriteOnly | QIODevice::Text,
                                         refusal))
    {
        qDebug() << "Error: cannot write file";
        emit SendWriteOver(OpenFailed, refusal);
        return;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("LogTypes"));
    xml.writeStartElement(QStringLiteral("RemoteLog"));
    WriteRemoteLogRows(xml, m_pModel, m_bStop);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    const bool flushed = file.flush();
    file.close();
    if (m_bStop.load())
    {
        QFile::remove(m_strFileName);
        emit SendWriteOver(Cancelled, QString());
        return;
    }
    const bool written = flushed && !xml.hasError() && file.error() == QFileDevice::NoError;
    emit SendWriteOver(written ? Written : WriteFailed, QString());
}
