#include "ui/users/logs/search/LogWriteThread.h"
#include "ui/widgets/dialogs/busy/ThreadWait.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QFile>
#include <QXmlStreamWriter>

#include <array>

#include "ui/users/LogFileFormat.h"
#include "ui/users/logs/search/LogSearchThread.h"
#include "ui/widgets/base/RegularFile.h"

namespace
{
const std::array<const char*, 3> kKindElements = {"AlarmLog", "OperationLog", "SystemLog"};

QString RoleText(const QModelIndex& cell, int role)
{
    return cell.data(role).toString();
}

void WriteRow(QXmlStreamWriter& xml, const QAbstractItemModel& model, int row)
{
    xml.writeStartElement("Log");
    for (int column = 0; column < model.columnCount(); ++column)
    {
        const char* element = CLogWriteThread::ColumnElement(column);
        if (element == nullptr)
            break;
        const QModelIndex cell = model.index(row, column);
        if (qstrcmp(element, qDizid::LogFileFormat::s_actionColumn) == 0)
        {
            xml.writeStartElement(element);
            xml.writeAttribute("ClipFileLsh", RoleText(cell, CLogSearchThread::RoleClipLSH));
            xml.writeAttribute("CaptureLsh", RoleText(cell, CLogSearchThread::RoleSnapshotLSH));
            xml.writeAttribute("Pixmap", RoleText(cell, CLogSearchThread::RoleIconPath));
            xml.writeEndElement();
        }
        else
        {
            xml.writeTextElement(element, RoleText(cell, Qt::DisplayRole));
        }
    }
    xml.writeEndElement();
}

void WriteRows(QXmlStreamWriter& xml, const QAbstractItemModel* model, const std::atomic<bool>& stop)
{
    const int rows = model ? model->rowCount() : 0;
    if (rows == 0)
        return;
    xml.writeStartElement("Logs");
    for (int row = 0; row < rows && !stop.load(); ++row)
        WriteRow(xml, *model, row);
    xml.writeEndElement();
}
} // namespace

CLogWriteThread::CLogWriteThread() : QThread(nullptr) {}

CLogWriteThread::~CLogWriteThread()
{
    WaitThread(*this);
}

const char* CLogWriteThread::ColumnElement(int column)
{
    return qDizid::LogFileFormat::ColumnElement(qDizid::LogFileFormat::s_localColumns, column);
}

void CLogWriteThread::run()
{
    QFile file;
    QString refusal;
    // An exported log names users and devices: readable by the operator only.  Only a regular
    // file: a FIFO would hold the writer (and the busy dialog) for good, a link would write
    // elsewhere.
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
    xml.writeStartElement("LogTypes");
    for (int kind = 0; kind < int(kKindElements.size()); ++kind)
    {
        xml.writeStartElement(kKindElements[kind]);
        if (kind == m_iLogType)
            WriteRows(xml, m_pModel, m_bStop);
        xml.writeEndElement();
    }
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
