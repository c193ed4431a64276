// The record types of the playback page's drop-down: text, icon and code (user role) per row, in
// the ordinary list or, while searching by ATM card number, the card list.  The code, not the text,
// is what a search passes on.  UI thread.
#pragma once

#include <QIcon>
#include <QStandardItemModel>

class CRecordFileTypeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    static constexpr int kAll = 255;

    explicit CRecordFileTypeModel(QObject* parent = nullptr);

    // Texts of a code in the ordinary and the card list; empty for a code the list does not hold.
    QString GetRecordFileName(int code) const;
    QString GetRecordFlieNameWithCard(int code) const;
    // Icons of a code; empty for 255 and codes outside the list.
    QIcon GetRecordIcon(int code) const;
    QIcon GetRecordIconWithCard(int code) const;

public slots:
    void OnEnableCard(bool card);

private:
    static QIcon IconOf(int code, int lastCode);
};
