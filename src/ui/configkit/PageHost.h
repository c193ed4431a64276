// The pages of a configuration dialog as a table of {id, title, right, factory, icon, load}: the
// list shows the pages the user's rights allow (a row may be hidden while the device lacks the
// page), a page is made when first shown and loaded then (a load the user cancelled is tried
// again at the page's next showing),
// each list entry carries the page's dirty mark, and Save checks every made page, then writes
// only the records that differ and returns one report.  A failed or partial save names what
// failed and never counts as saved.  UI thread.
#pragma once

#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"

#include <QIcon>
#include <QObject>

#include <map>
#include <optional>
#include <set>

class QListWidget;
class QStackedWidget;

struct tagPageRow
{
    int id = 0;
    QString title;
    int right = 0; // the permission the page needs; 0: none
    std::function<CConfigPage*(QWidget* parent)> factory;
    QIcon icon{};
    // Reads the page's records once it is made and shown; false (cancelled) leaves the page
    // unloaded until its next showing.  None: the page is loaded when made.
    std::function<bool(CConfigPage* page)> load{};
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

    void SetPages(std::vector<tagPageRow> rows);
    // The ids of the listed pages, in order.
    std::vector<int> ListedIds() const;
    // Hides or shows a listed page's row; the rows keep their places.
    void SetPageHidden(int id, bool hidden);

    // Makes the page on its first showing, shows it, and loads it while it is not loaded (then
    // its fields); nullptr for a page not listed.
    CConfigPage* ShowPage(int id);
    CConfigPage* MadePage(int id) const;
    bool IsLoaded(int id) const { return m_loaded.count(id) != 0; }
    int CurrentId() const { return m_currentId; }

    bool IsPageDirty(int id);
    bool IsDirty();
    // The title as the list shows it: a changed page ends in " *".
    static QString MarkedTitle(const QString& title, bool dirty);

    // Loads every loaded page's fields again (after a load or a revert of the records).
    void ReloadPages();
    // The first refused field of the loaded pages, page by page in the table's order; that page
    // and the tabs above the field are shown and the field focused.
    std::optional<tagInvalidOnPage> FirstInvalid();

    // Checks, then writes through the runner; the marks follow.
    tagSaveOutcome Save(CRecordSet& set, CCallRunner& runner, const QString& title, const RecordWrite& write,
                        CRecordSet::OnFailure onFailure);

signals:
    void SignalPageMade(int id);
    // Any page's mark changed; the list shows it already.
    void SignalDirtyChanged();

private:
    void UpdateMarks();
    void FollowStack();
    const tagPageRow* Row(int id) const;

    QListWidget* m_pList;
    QStackedWidget* m_pStack;
    std::function<bool(int)> m_permitted;
    std::vector<tagPageRow> m_rows; // the listed ones
    std::map<int, CConfigPage*> m_made;
    std::set<int> m_loaded;
    int m_currentId = -1;
};
