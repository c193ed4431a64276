// Device and capability text is shown as the text it is: the labels under a widget that show a
// given text, and those of them that would take it for markup (any format but plain text).
#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace DizidTest
{

// A text a hostile device sends: markup that would load a file without end, and control characters.
inline const char* const kHostileDeviceText = "<img src=/dev/zero>\x01\x1b";

inline QStringList LabelsShowing(const QWidget& root, const QString& text)
{
    QStringList names;
    for (const QLabel* label : root.findChildren<QLabel*>())
    {
        if (label->text().contains(text))
            names << label->objectName();
    }
    return names;
}

inline QStringList LabelsTakingItForMarkup(const QWidget& root, const QString& text)
{
    QStringList names;
    for (const QLabel* label : root.findChildren<QLabel*>())
    {
        if (label->text().contains(text) && label->textFormat() != Qt::PlainText)
            names << label->objectName();
    }
    return names;
}

} // namespace DizidTest
