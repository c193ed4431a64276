#include "ui/configkit/PageHost.h"

#include "ui/configkit/FieldReveal.h"

#include <QListWidget>
#include <QStackedWidget>

CPageHost::CPageHost(QListWidget* list, QStackedWidget* stack, std::function<bool(int)> permitted,
                     QObject* parent)
    : QObject(parent), m_pList(list), m_pStack(stack), m_permitted(std::move(permitted))
{
    connect(m_pList, &QListWidget::currentRowChanged, this,
            [this](int row)
            {
                if (row >= 0 && row < int(m_rows.size()))
                    ShowPage(m_rows[size_t(row)].id);
            });
    // A refused field may switch the stack itself (RevealField): the list and the current id follow.
    connect(m_pStack, &QStackedWidget::currentChanged, this, [this] { FollowStack(); });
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
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    for (const tagPageRow& row : m_rows)
        m_pList->addItem(new QListWidgetItem(row.icon, row.title));
}

void CPageHost::SetPageHidden(int id, bool hidden)
{
    if (const tagPageRow* row = Row(id))
        m_pList->item(int(row - m_rows.data()))->setHidden(hidden);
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
        m_pStack->addWidget(page);
        connect(page, &CConfigPage::SignalChanged, this, &CPageHost::UpdateMarks);
        emit SignalPageMade(id);
    }
    m_pStack->setCurrentWidget(page);
    const int listRow = int(row - m_rows.data());
    if (m_pList->currentRow() != listRow)
    {
        const QSignalBlocker quiet(m_pList);
        m_pList->setCurrentRow(listRow);
    }
    if (!IsLoaded(id) && (!row->load || row->load(page)))
    {
        m_loaded.insert(id);
        page->Fields().Load();
    }
    return page;
}

bool CPageHost::IsPageDirty(int id)
{
    CConfigPage* page = MadePage(id);
    return page != nullptr && page->IsDirty();
}

bool CPageHost::IsDirty()
{
    bool dirty = false;
    for (const auto& made : m_made)
        dirty = made.second->IsDirty() || dirty;
    return dirty;
}

QString CPageHost::MarkedTitle(const QString& title, bool dirty)
{
    return dirty ? title + QStringLiteral(" *") : title;
}

void CPageHost::UpdateMarks()
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_pList->item(int(i))->setText(MarkedTitle(m_rows[i].title, IsPageDirty(m_rows[i].id)));
    emit SignalDirtyChanged();
}

void CPageHost::ReloadPages()
{
    for (const auto& made : m_made)
    {
        if (IsLoaded(made.first))
            made.second->Fields().Load();
    }
    UpdateMarks();
}

std::optional<tagInvalidOnPage> CPageHost::FirstInvalid()
{
    for (const tagPageRow& row : m_rows)
    {
        CConfigPage* page = MadePage(row.id);
        if (page == nullptr || !IsLoaded(row.id))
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
