// A plain item model (the playback download dialog's list) whose setData is the standard one.
#pragma once

#include <QStandardItemModel>

class CStandardItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit CStandardItemModel(QObject* parent = nullptr);

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
};
