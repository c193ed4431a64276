// The pages of a configuration dialog as a table of {id, title, right, factory}: the list shows
// the pages the user's rights allow, a page is made (and its fields loaded) when first shown,
// each list entry carries the page's dirty mark, and Save checks every made page, then writes
// only the records that differ and returns one report.  A failed or partial save names what
// failed and never counts as saved.  The pages are chosen in a list, or in whatever the dialog
// has instead (tagPageSelector).  A page with a read of its own reads its records when shown
// stale: at its first showing, after MarkStale, or while its last read failed.  UI thread.
#pragma once

#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"

#include <QIcon>
#include <QObject>
#include <QStringList>

#include <map>
#include <optional>
#include <set>

class QAbstractButton;
class QListWidget;
class QStackedWidget;

struct tagPageRow
{
    int id = 0;
    QString title;
    int right = 0; // the permission the page needs; 0: none
    // Makes the page; it joins the stack at its end unless the factory placed it in the stack.
    std::function<CConfigPage*(QWidget* parent)> factory;
    QIcon icon = {}; // of the page's entry; may be null
    // Reads the page's records when it is shown stale; true once they are read, and then the
    // host loads the page's fields.  Empty: the fields are loaded once, when the page is made.
    std::function<bool(CConfigPage* page)> read = {};
};

// What the user chooses pages with, as rows in the host's order.  A chosen row is told to the
// host with CPageHost::ChooseRow.
struct tagPageSelector
{
    std::function<void(const QStringList& titles)> fill; // the listed pages
    std::function<void(int row)> select;                 // shows row as current, reports nothing
    // The title with its changed mark; empty for a selector that shows no marks, and then a
    // change stores no page until the dialog asks (IsDirty, Save).
    std::function<void(int row, const QString& title)> retitle;
    std::function<void(int row, const QIcon& icon)> decorate = {}; // optional: the entry's icon
    std::function<void(int row, bool hidden)> hide = {};           // optional: rows keep their places
};

// A refused field with the page it is on.
struct tagInvalidOnPage
{
    int page = 0;
    tagInvalidField field;
};

// A save: refused before writing (invalid), or the write's report.
struct tagSaveOutcome
{
    std::optional<tagInvalidOnPage> invalid;
    tagSaveReport report;
    bool Saved() const { return !invalid && report.Succeeded(); }
};

class CPageHost : public QObject
{
    Q_OBJECT
public:
    // permitted(right) tells whether the user holds a right; list rows stand for pages in order.
    CPageHost(QListWidget* list, QStackedWidget* stack, std::function<bool(int right)> permitted,
              QObject* parent = nullptr);
    CPageHost(tagPageSelector selector, QStackedWidget* stack, std::function<bool(int right)> permitted,
              QObject* parent = nullptr);

    void SetPages(std::vector<tagPageRow> rows);
    // The ids of the listed pages, in order.
    std::vector<int> ListedIds() const;

    // Makes the page on its first showing (and loads its fields), then shows it; nullptr for a
    // page not listed.
    CConfigPage* ShowPage(int id);
    CConfigPage* MadePage(int id) const;
    int CurrentId() const { return m_currentId; }
    // The selector's row was chosen: its page is shown.
    void ChooseRow(int row);

    // The page reads its records again at its next showing (all pages: after another object
    // was chosen, such as another camera).
    void MarkStale(int id);
    void MarkAllStale();
    bool IsStale(int id) const;
    // Made, and its records read (or it has no read of its own).
    bool IsLoaded(int id) const;
    // Hides or shows the page's entry; the other entries keep their rows.
    void SetPageHidden(int id, bool hidden);
    // The dialog's Read Again key: shown while the page on show is not read (its read failed or
    // was refused); a click runs beforeRead (the dialog takes its last result back), then reads
    // that page and shows it again.
    void OfferReadAgain(QAbstractButton* key, std::function<void()> beforeRead);

    bool IsPageDirty(int id);
    bool IsDirty();
    // The title as the list shows it: a changed page ends in " *".
    static QString MarkedTitle(const QString& title, bool dirty);

    // Loads every loaded page's fields again (after a load or a revert of the records).
    void ReloadPages();
    // The first refused field, page by page in the table's order (pages not loaded show nothing
    // read and are not checked); that page and the tabs above the field are shown and the field
    // focused.
    std::optional<tagInvalidOnPage> FirstInvalid();

    // Checks, then writes through the runner; the marks follow.
    tagSaveOutcome Save(CRecordSet& set, CCallRunner& runner, const QString& title, const RecordWrite& write,
                        CRecordSet::OnFailure onFailure);

signals:
    void SignalPageMade(int id);
    // The page is on show, after each ShowPage (made first when new).
    void SignalPageShown(int id);
    // Any page's mark changed; the list shows it already.
    void SignalDirtyChanged();

private:
    void UpdateMarks();
    void FollowStack();
    const tagPageRow* Row(int id) const;
    void ReadIfStale(const tagPageRow& row, CConfigPage* page);

    tagPageSelector m_selector;
    QStackedWidget* m_pStack;
    std::function<bool(int)> m_permitted;
    std::vector<tagPageRow> m_rows; // the listed ones
    std::map<int, CConfigPage*> m_made;
    std::set<int> m_read; // pages whose records are read (those with a read of their own)
    int m_currentId = -1;
    int m_currentRow = -1;
};
