#include "ui/users/logs/LogFileReader.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "ui/users/LogFileFormat.h"
#include "ui/users/logs/search/OperatorLogSearchData.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace
{
template <std::size_t Count>
QStringList Elements(const std::array<const char*, Count>& columns)
{
    QStringList elements;
    for (const char* column : columns)
        elements << QString::fromLatin1(column);
    return elements;
}

bool IsKnownIcon(const QString& path)
{
    return path == QLatin1String(COperatorLogSearchData::s_szClipIcon) ||
           path == QLatin1String(COperatorLogSearchData::s_szSnapshotIcon);
}

unsigned KeyAttribute(const QXmlStreamAttributes& attributes, const char* name)
{
    if (!attributes.hasAttribute(QLatin1String(name)))
        return Dizid::INVALID_LSH;
    bool ok = false;
    const unsigned key = attributes.value(QLatin1String(name)).toUInt(&ok);
    return ok ? key : 0;
}

void ReadAction(const QXmlStreamReader& xml, tagLogFileRow& row)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString icon = attributes.value(QLatin1String("Pixmap")).toString();
    if (IsKnownIcon(icon))
        row.action = tagLogFileAction{icon, KeyAttribute(attributes, "ClipFileLsh"),
                                      KeyAttribute(attributes, "CaptureLsh")};
}

// Reads "Log" rows up to the end of "LogTypes".
void ReadRows(QXmlStreamReader& xml, const QStringList& elements, const QString& lastElement, int maxRows,
              tagLogFile& file)
{
    std::optional<tagLogFileRow> row;
    bool rowSeen = false;
    while (!xml.atEnd())
    {
        xml.readNext();
        const QString name = xml.name().toString();
        if (xml.isEndElement() && name == QLatin1String("LogTypes"))
            break;
        if (xml.isEndElement() && !row && name == QLatin1String("AlarmLog"))
            file.alarmRows = rowSeen;
        if (!xml.isStartElement())
            continue;
        if (name == QLatin1String("Log"))
        {
            if (!row)
                row.emplace();
            rowSeen = true;
            continue;
        }
        if (!row)
            continue;
        const int column = elements.indexOf(name);
        if (name == QLatin1String(qDizid::LogFileFormat::s_actionColumn))
            ReadAction(xml, *row);
        else if (column >= 0)
            row->cells[column] = xml.readElementText();
        if (name == lastElement)
        {
            if (file.rows.size() < maxRows)
                file.rows.append(*row);
            else
                file.cut = true;
            row.reset();
        }
    }
}

// The kind from the first kind element; named: there was one.
ELogFileKind Classify(QXmlStreamReader& xml, bool& named)
{
    named = true;
    bool rootAccepted = false;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (xml.isStartElement())
        {
            if (xml.name() == QLatin1String("LogTypes"))
                rootAccepted = true;
            else if (!rootAccepted)
                return ELogFileKind::Mismatch;
        }
        const QStringView name = xml.name();
        if (name == QLatin1String("RemoteLog"))
            return ELogFileKind::Remote;
        if (name == QLatin1String("AlarmLog") || name == QLatin1String("OperationLog") ||
            name == QLatin1String("SystemLog"))
            return ELogFileKind::Local;
    }
    named = false;
    return rootAccepted ? ELogFileKind::Local : ELogFileKind::NotALog;
}
} // namespace

tagLogFile ReadLogFile(const QByteArray& bytes, int maxRows)
{
    tagLogFile file;
    QXmlStreamReader classify(bytes);
    file.kind = Classify(classify, file.kindNamed);
    if (file.kind != ELogFileKind::Local && file.kind != ELogFileKind::Remote)
        return file;
    // The rows are read from the start again: a kind element may itself hold rows.
    QXmlStreamReader xml(bytes);
    if (file.kind == ELogFileKind::Remote)
        ReadRows(xml, Elements(qDizid::LogFileFormat::s_remoteColumns),
                 QString::fromLatin1(qDizid::LogFileFormat::s_remoteColumns.back()), maxRows, file);
    else
        ReadRows(xml, Elements(qDizid::LogFileFormat::s_localColumns),
                 QString::fromLatin1(qDizid::LogFileFormat::s_localColumns.back()), maxRows, file);
    return file;
}
