#include "ui/encoderconfig/storage/PictureExportPaths.h"

#include <QDateTime>

namespace qDizid::PictureExport
{
QString SafePart(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text)
    {
        const bool unsafe = c == '/' || c == '\\' || c.category() == QChar::Other_Control || c == ':';
        safe += unsafe ? QChar('_') : c;
    }
    safe.replace("..", "__");
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

QString DayFolder(int64_t time)
{
    if (time < 0)
        return QStringLiteral("00000000");
    return QDateTime::fromSecsSinceEpoch(time, Qt::LocalTime).toString(QStringLiteral("yyyyMMdd"));
}

QString SubFolder(const QString& device, const QString& channel)
{
    return SafePart(device) + "_" + SafePart(channel) + "/";
}

tagPictureTarget Target(const QString& path, const QString& subFolder, int64_t time, const QString& name)
{
    const QString day = DayFolder(time);
    const QString file = SafePart(name) + ".jpg";
    tagPictureTarget target;
    target.folder = path + day + "/" + subFolder;
    target.file = target.folder + file;
    target.shown = ".../" + day + "/" + subFolder + file;
    return target;
}

QString SizeText(int64_t bytes)
{
    const double size = static_cast<double>(bytes);
    if (bytes <= 1023)
        return QString::asprintf("%.0f B", size);
    if (bytes <= 1048575)
        return QString::asprintf("%.0f KB", size / 1024);
    if (bytes <= 1073741823)
        return QString::asprintf("%.2f MB", size / 1048576);
    return QString::asprintf("%.2f GB", size / 1073741824);
}

int Percent(int64_t done, int64_t total)
{
    if (total == 0)
        return 0;
    return static_cast<int>(static_cast<double>(done) * 100.0 / static_cast<double>(total));
}
} // namespace qDizid::PictureExport
