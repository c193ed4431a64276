// The fields of a configuration page, each row bound once: its widget, how it loads from and
// stores into its record's working copy, the check of its value and the signal that marks the
// page changed.  The rows alone drive loading, storing, the first invalid field and the changed
// mark; qDizid::ConfigKit (Fields.h) makes the rows of the usual kinds, a page may add its own.
//
// Loading is guarded: while Load() runs no widget emits and the changed handler stays quiet, so
// loading never counts as a change.  UI thread.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace qDizid
{
class CTextCodec;
}

// A row's text kept in a fixed-size device field (the kit's text rows give it): the bytes the
// text may take, its codec, whether the row has a check of its own that refuses some texts that
// fit, and the member's bytes now in the working copy.  Lets a tool try each such field at its
// limits.
struct tagTextBytes
{
    size_t width = 0;
    const qDizid::CTextCodec* codec = nullptr;
    bool ownCheck = false;
    std::function<QByteArray()> bytes;
};

struct tagField
{
    QWidget* widget = nullptr;
    QString label;
    std::function<void()> load;  // working copy -> widget; may be empty (a rule across fields)
    std::function<void()> store; // widget -> working copy; may be empty
    // The reason the stored value is refused; empty when it is fine.  May be empty.
    std::function<QString()> check;
    // Connects the widget's change signal to the callback, with context as the connection's
    // context (the connection ends with the table).  May be empty.
    std::function<void(QObject* context, const std::function<void()>& changed)> watch;
    // Set for text in a fixed-size device field; null for any other row.
    std::shared_ptr<const tagTextBytes> text = nullptr;
};

struct tagInvalidField
{
    QWidget* widget = nullptr;
    QString label;
    QString reason;
};

class CFieldTable
{
public:
    CFieldTable();
    ~CFieldTable();
    CFieldTable(const CFieldTable&) = delete;
    CFieldTable& operator=(const CFieldTable&) = delete;

    CFieldTable& Add(tagField field);
    // Rows made together, such as an address and its mask.
    CFieldTable& Add(std::vector<tagField> fields);
    size_t Count() const { return m_fields.size(); }

    void Load();
    void Store();
    // Stores, then checks the rows in order.
    std::optional<tagInvalidField> FirstInvalid();

    // Called on every change the user makes (never while loading).
    void SetChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }
    bool IsLoading() const { return m_bLoading; }

    // The rows, and every table alive now: for tools that walk a dialog's fields by its tables.
    const std::vector<tagField>& Rows() const { return m_fields; }
    static std::vector<CFieldTable*> Alive();

private:
    void OnWidgetChanged();

    std::unique_ptr<QObject> m_pContext;
    std::vector<tagField> m_fields;
    std::function<void()> m_changed;
    bool m_bLoading = false;
};
