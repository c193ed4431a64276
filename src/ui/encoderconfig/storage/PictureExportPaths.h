// Where an exported picture goes and what the export dialog shows of it: the day folder, the
// device/channel folder, the file, the size of the selection and the percentage done.  Parts
// that come from the device (picture name, address, channel text) are made safe first, so every
// file stays under the chosen folder.
#pragma once

#include <QString>

#include <cstdint>

namespace qDizid::PictureExport
{
// A single path part: separators, control characters and ".." become "_"; never empty.
QString SafePart(const QString& text);
// The eight digits (year, month, day, local time) of a picture time; "00000000" when negative.
QString DayFolder(int64_t time);
// "<device>_<channel>/", both parts made safe.
QString SubFolder(const QString& device, const QString& channel);

struct tagPictureTarget
{
    QString folder; // ends in "/"
    QString file;
    QString shown; // ".../<day>/<sub-folder><name>.jpg"
};
// path ends in "/"; subFolder as SubFolder gives it.
tagPictureTarget Target(const QString& path, const QString& subFolder, int64_t time, const QString& name);

// "%.0f B", "%.0f KB", "%.2f MB" or "%.2f GB" by the size's range.
QString SizeText(int64_t bytes);
// The whole percent of done in total, 0 for an empty total.
int Percent(int64_t done, int64_t total);
} // namespace qDizid::PictureExport
