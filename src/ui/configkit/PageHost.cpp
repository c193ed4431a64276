#include "ui/configkit/PageHost.h"

#include "ui/configkit/FieldReveal.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QStackedWidget>

namespace
{

tagPageSelector ListSelector(QListWidget* list)
{
    tagPageSelector selector;
    selector.fill = [list](const QStringList& titles)
    {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(titles);
    };
    selector.select = [list](int row)
    {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row);
    };
    selector.retitle = [list](int row, const QString& title) { list->item(row)->setText(title); };
    selector.decorate = [list](int row, const QIcon& icon) { list->item(row)->setIcon(icon); };
    selector.hide = [list](int row, bool hidden) { list->item(row)->setHidden(hidden); };
    return selector;
}

} // namespace

CPageHost::CPageHost(QListWidget* list, QStackedWidget* stack, std::function<bool(int)> permitted,
                     QObject* parent)
    : CPageHost(ListSelector(list), stack, std::move(permitted), parent)
{
    connect(list, &QListWidget::currentRowChanged, this, &CPageHost::ChooseRow);
}

CPageHost::CPageHost(tagPageSelector selector, QStackedWidget* stack, std::function<bool(int)> permitted,
                     QObject* parent)
    : QObject(parent), m_selector(std::move(selector)), m_pStack(stack), m_permitted(std::move(permitted))
{
    // A refused field may switch the stack itself (RevealField): the selector and the current id follow.
    connect(m_pStack, &QStackedWidget::currentChanged, this, [this] { FollowStack(); });
}

void CPageHost::ChooseRow(int row)
{
    if (row >= 0 && row < int(m_rows.size()))
        ShowPage(m_rows[size_t(row)].id);
}

// A page to be read again holds no edit of its own any more: its mark goes now, not only once a
// read succeeds (one that fails would leave marks on values the device no longer holds).
void CPageHost::MarkStale(int id)
{
    m_read.erase(id);
    UpdateMarks();
}

void CPageHost::MarkAllStale()
{
    m_read.clear();
    UpdateMarks();
}

bool CPageHost::IsStale(int id) const
{
    const tagPageRow* row = Row(id);
    return row != nullptr && row->read && m_read.count(id) == 0;
}

bool CPageHost::IsLoaded(int id) const
{
    return MadePage(id) != nullptr && !IsStale(id);
}

void CPageHost::SetPageHidden(int id, bool hidden)
{
    const tagPageRow* row = Row(id);
    if (row != nullptr && m_selector.hide)
        m_selector.hide(int(row - m_rows.data()), hidden);
}

void CPageHost::OfferReadAgain(QAbstractButton* key, std::function<void()> beforeRead)
{
    key->hide();
    connect(this, &CPageHost::SignalPageShown, key, [this, key](int id) { key->setVisible(IsStale(id)); });
    connect(key, &QAbstractButton::clicked, this,
            [this, beforeRead = std::move(beforeRead)]
            {
                if (beforeRead)
                    beforeRead();
                if (m_currentId >= 0)
                    ShowPage(m_currentId);
            });
}

void CPageHost::ReadIfStale(const tagPageRow& row, CConfigPage* page)
{
    if (!row.read || m_read.count(row.id) != 0)
        return;
    if (!row.read(page))
        return;
    m_read.insert(row.id);
    page->Fields().Load();
    // What the page held before may have been edits the device no longer holds (a restart).
    UpdateMarks();
}

void CPageHost::FollowStack()
{
    for (const auto& made : m_made)
    {
        if (made.second == m_pStack->currentWidget() && made.first != m_currentId)
        {
            ShowPage(made.first);
            return;
        }
    }
}

void CPageHost::SetPages(std::vector<tagPageRow> rows)
{
    m_rows.clear();
    for (tagPageRow& row : rows)
    {
        if (row.right == 0 || m_permitted(row.right))
            m_rows.push_back(std::move(row));
    }
    QStringList titles;
    for (const tagPageRow& row : m_rows)
        titles << row.title;
    m_currentRow = -1;
    m_selector.fill(titles);
    for (size_t i = 0; i < m_rows.size() && m_selector.decorate; ++i)
    {
        if (!m_rows[i].icon.isNull())
            m_selector.decorate(int(i), m_rows[i].icon);
    }
}

std::vector<int> CPageHost::ListedIds() const
{
    std::vector<int> ids;
    for (const tagPageRow& row : m_rows)
        ids.push_back(row.id);
    return ids;
}

const tagPageRow* CPageHost::Row(int id) const
{
    for (const tagPageRow& row : m_rows)
    {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

CConfigPage* CPageHost::MadePage(int id) const
{
    const auto found = m_made.find(id);
    return found == m_made.end() ? nullptr : found->second;
}

CConfigPage* CPageHost::ShowPage(int id)
{
    const tagPageRow* row = Row(id);
    if (row == nullptr)
        return nullptr;
    m_currentId = id; // before the page joins the stack, which then follows no other page
    CConfigPage* page = MadePage(id);
    if (page == nullptr)
    {
        page = row->factory(m_pStack);
        m_made[id] = page;
        // A dialog whose pages are built with its frame hands over a page already in the stack.
        if (m_pStack->indexOf(page) < 0)
            m_pStack->addWidget(page);
        if (!row->read)
            page->Fields().Load();
        connect(page, &CConfigPage::SignalChanged, this, &CPageHost::UpdateMarks);
        emit SignalPageMade(id);
    }
    ReadIfStale(*row, page);
    m_pStack->setCurrentWidget(page);
    const int selectorRow = int(row - m_rows.data());
    if (m_currentRow != selectorRow)
    {
        m_currentRow = selectorRow;
        m_selector.select(selectorRow);
    }
    emit SignalPageShown(id);
    return page;
}

bool CPageHost::IsPageDirty(int id)
{
    // A page whose records were not read holds no edit (asking would store its blank fields).
    CConfigPage* page = MadePage(id);
    return page != nullptr && IsLoaded(id) && page->IsDirty();
}

bool CPageHost::IsDirty()
{
    bool dirty = false;
    for (const auto& made : m_made)
        dirty = (IsLoaded(made.first) && made.second->IsDirty()) || dirty;
    return dirty;
}

QString CPageHost::MarkedTitle(const QString& title, bool dirty)
{
    return dirty ? title + QStringLiteral(" *") : title;
}

void CPageHost::UpdateMarks()
{
    if (!m_selector.retitle)
        return emit SignalDirtyChanged();
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_selector.retitle(int(i), MarkedTitle(m_rows[i].title, IsPageDirty(m_rows[i].id)));
    emit SignalDirtyChanged();
}

void CPageHost::ReloadPages()
{
    for (const auto& made : m_made)
    {
        if (!IsStale(made.first))
            made.second->Fields().Load();
    }
    UpdateMarks();
}

std::optional<tagInvalidOnPage> CPageHost::FirstInvalid()
{
    for (const tagPageRow& row : m_rows)
    {
        CConfigPage* page = MadePage(row.id);
        if (page == nullptr || IsStale(row.id))
            continue;
        if (std::optional<tagInvalidField> field = page->Fields().FirstInvalid())
        {
            ShowPage(row.id);
            qDizid::ConfigKit::RevealField(field->widget);
            return tagInvalidOnPage{row.id, *field};
        }
    }
    return std::nullopt;
}

tagSaveOutcome CPageHost::Save(CRecordSet& set, CCallRunner& runner, const QString& title,
                               const RecordWrite& write, CRecordSet::OnFailure onFailure)
{
    tagSaveOutcome outcome;
    outcome.invalid = FirstInvalid();
    if (outcome.invalid)
        return outcome;
    outcome.report = runner.Save(set, title, write, onFailure);
    UpdateMarks();
    return outcome;
}
