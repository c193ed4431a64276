// Tool tips shown as plain text, whatever they hold.  Names from devices and users reach tool
// tips everywhere (tree items, table cells, headers, map markers, buttons); Qt renders a tip
// that looks like markup as rich text, and a name such as "<img src=/dev/zero>" then makes it
// read that file without end.  The filter, installed once on the application, shows such a tip
// escaped, so it reads exactly as the text it is.  UI thread.
#pragma once

#include <QObject>
#include <QString>

namespace qDizid
{
// The text as a tool tip that shows it literally (line breaks kept).
QString PlainToolTip(const QString& text);
// The text as given to a tool tip shown directly: unchanged when Qt shows it literally anyway,
// escaped as PlainToolTip when it looks like markup.
QString LiteralToolTip(const QString& text);
} // namespace qDizid

class CPlainToolTips : public QObject
{
public:
    explicit CPlainToolTips(QObject* parent) : QObject(parent) {}
    // Filters every tool tip of the application (the filter is owned by the application).
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
