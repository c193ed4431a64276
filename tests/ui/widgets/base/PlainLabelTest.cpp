#include "ui/widgets/base/PlainLabel.h"

#include <QLabel>

#include <gtest/gtest.h>

// Texts from devices and users on a plain label: each shows as it is, markup and entities
// included, so the label takes the room of the literal text (read as markup, "<b>x</b>" would be one
// bold x and "<img ...>" a picture read from its path).
TEST(PlainLabel, DeviceTextsShowLiterally)
{
    const QStringList texts = {
        QStringLiteral("<img src=/nonexistent>"),
        QStringLiteral("<b>x</b>"),
        QStringLiteral("Gate &amp; Yard"),
        QStringLiteral("<p style='font-size:90px'>big</p>"),
        QStringLiteral("Gate 1"),
    };
    for (const QString& text : texts)
    {
        QLabel label;
        qDizid::SetPlainText(&label, text);
        EXPECT_EQ(label.textFormat(), Qt::PlainText) << text.toStdString();
        const QSize literal(label.fontMetrics().horizontalAdvance(text), label.fontMetrics().height());
        EXPECT_GE(label.sizeHint().width(), literal.width()) << text.toStdString();
        EXPECT_LE(label.sizeHint().width(), literal.width() + 4) << text.toStdString();
        EXPECT_LE(label.sizeHint().height(), literal.height() + 4) << text.toStdString();
        // The label stays plain for the texts set on it later.
        QLabel* made = qDizid::MakePlain(new QLabel);
        made->setText(text);
        EXPECT_EQ(made->sizeHint(), label.sizeHint()) << text.toStdString();
        delete made;
    }
}
