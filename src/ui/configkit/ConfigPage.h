// One page of a configuration dialog: its widgets, its field table and the records it shows.
// Its dirty mark is "a record of the page differs once the fields are stored".  The page host
// makes it when first shown.  UI thread.
#pragma once

#include "ui/configkit/FieldTable.h"

#include <QWidget>

#include <initializer_list>
#include <vector>

class CRecordCopy;

class CConfigPage : public QWidget
{
    Q_OBJECT
public:
    explicit CConfigPage(QWidget* parent = nullptr);

    CFieldTable& Fields() { return m_fields; }
    // The records the page's fields write into.
    void AddRecord(CRecordCopy& record) { m_records.push_back(&record); }
    const std::vector<CRecordCopy*>& Records() const { return m_records; }
    // A part of a record that several pages edit: this page counts as changed only while these
    // size bytes from offset differ.
    void AddRecordPart(CRecordCopy& record, size_t offset, size_t size);

    // Stores the fields and asks the records.
    bool IsDirty();

    // A page made after its dialog joins the end of the tab chain: the dialog's keys, in order,
    // follow the page's last widget again.
    void KeepKeysLast(std::initializer_list<QWidget*> keys);

signals:
    // The user changed a field (never while the table loads).
    void SignalChanged();

private:
    CFieldTable m_fields;
    std::vector<CRecordCopy*> m_records;
    struct tagRecordPart
    {
        const CRecordCopy* record;
        size_t offset;
        size_t size;
    };
    std::vector<tagRecordPart> m_parts;
};
