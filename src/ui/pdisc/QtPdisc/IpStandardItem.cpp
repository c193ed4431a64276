#include "ui/pdisc/QtPdisc/IpStandardItem.h"

#include <cstdlib>

QString CIpStandardItem::SortKey(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    QString key;
    for (int i = 0; i < 4; ++i)
    {
        const int value = i < parts.size() ? std::atoi(parts[i].toLatin1().constData()) : 0;
        key += QString::asprintf("%03d", value);
    }
    return key;
}

bool CIpStandardItem::operator<(const QStandardItem& other) const
{
    return SortKey(text()) < SortKey(other.text());
}
