#include "ui/videowindows/InterfaceSplitManager.h"

#include "ui/videowindows/ElementConfig.h"
#include "ui/videowindows/ElementConfigManager.h"

#include <QDomDocument>
#include <QFile>
#include <QGridLayout>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QWidget>

#include <map>

namespace
{
const char* const s_typeNames[] = {"",       "1x1-1",  "2x2-4",  "3x3-6",  "3x3-9",  "4x4-8",
                                   "4x4-10", "4x4-13", "4x4-16", "5x5-10", "5x5-13", "5x5-14",
                                   "5x5-17", "5x5-19", "5x5-22", "5x5-25", "7x7-32", "8x8-64"};

// Leading-integer parsing: "12abc" gives 12, junk gives 0.
int LeadingInt(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

int NumberAfterLastDash(const QString& name)
{
    const int dash = name.lastIndexOf(QLatin1Char('-'));
    return dash < 0 ? 0 : name.mid(dash + 1).toInt();
}

int NumberBeforeFirstX(const QString& name)
{
    const int x = name.indexOf(QLatin1Char('x'));
    return x < 0 ? 0 : name.left(x).toInt();
}

QString FirstText(const QDomElement& config, const QString& tag)
{
    const QDomNodeList found = config.elementsByTagName(tag);
    return found.isEmpty() ? QString() : found.at(0).toElement().text();
}

ElementItem ReadItem(const QDomElement& row)
{
    ElementItem item;
    item.name = row.attribute(QStringLiteral("name"));
    item.id = static_cast<int>(row.attribute(QStringLiteral("id")).toDouble());
    item.row = LeadingInt(row.attribute(QStringLiteral("row")));
    item.column = LeadingInt(row.attribute(QStringLiteral("column")));
    item.rowSpan = LeadingInt(row.attribute(QStringLiteral("rowSpan")));
    item.columnSpan = LeadingInt(row.attribute(QStringLiteral("columnSpan")));
    return item;
}

std::unique_ptr<ElementConfig> ReadTemplate(const QDomElement& element)
{
    auto config = std::make_unique<ElementConfig>();
    config->Name = FirstText(element, QStringLiteral("Name"));
    const QDomNodeList type = element.elementsByTagName(QStringLiteral("Type"));
    if (!type.isEmpty())
        config->Type = LeadingInt(type.at(0).toElement().text());
    config->rowstretch = FirstText(element, QStringLiteral("rowstretch"));
    config->columnstretch = FirstText(element, QStringLiteral("columnstretch"));
    const QDomNodeList rows = element.elementsByTagName(QStringLiteral("ElementItems"));
    if (!rows.isEmpty())
    {
        for (QDomElement row = rows.at(0).firstChildElement(); !row.isNull(); row = row.nextSiblingElement())
            config->AddElementItem(ReadItem(row));
    }
    return config;
}

void ApplyStretches(QGridLayout* grid, const QString& rows, const QString& columns)
{
    const QStringList rowParts = rows.split(QLatin1Char(','));
    for (int i = 0; i < rowParts.size(); ++i)
        grid->setRowStretch(i, rowParts[i].trimmed().toInt());
    const QStringList columnParts = columns.split(QLatin1Char(','));
    for (int i = 0; i < columnParts.size(); ++i)
        grid->setColumnStretch(i, columnParts[i].trimmed().toInt());
}

bool ItemCoversColumn(const ElementItem& item, int column)
{
    return column >= item.column && column < item.column + item.columnSpan;
}
} // namespace

CInterfaceSplitManager::CInterfaceSplitManager() : m_pRegistry(std::make_unique<CElementConfigManager>()) {}

CInterfaceSplitManager::~CInterfaceSplitManager() = default;

bool CInterfaceSplitManager::Load(const QString& path, CElementConfigManager& registry)
{
    std::vector<std::unique_ptr<ElementConfig>> templates;
    if (!ReadTemplates(path, templates))
        return false;
    registry.Clear();
    for (std::unique_ptr<ElementConfig>& config : templates)
        registry.AddElementConfig(std::move(config));
    return true;
}

bool CInterfaceSplitManager::ReadTemplates(const QString& path,
                                           std::vector<std::unique_ptr<ElementConfig>>& out)
{
    // Each read parses its own document, so reads never disturb another reader.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!document.setContent(&file))
        return false;
    const QDomElement root = document.documentElement();
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        if (child.tagName() == QLatin1String("ElementConfig"))
            out.push_back(ReadTemplate(child));
    }
    return true;
}

void CInterfaceSplitManager::LoadPendingTemplates()
{
    if (!m_bTemplatesPending)
        return;
    m_bTemplatesPending = false;
    if (!m_templatePath.startsWith(QLatin1Char(':')))
    {
        Load(m_templatePath, *m_pRegistry);
        return;
    }
    // A resource never changes while the program runs: it is parsed once for every manager
    // (every page and the playback page lay out from the same file).
    static std::map<QString, std::vector<std::unique_ptr<ElementConfig>>> s_parsed;
    auto parsed = s_parsed.find(m_templatePath);
    if (parsed == s_parsed.end())
    {
        std::vector<std::unique_ptr<ElementConfig>> templates;
        if (!ReadTemplates(m_templatePath, templates))
            return;
        parsed = s_parsed.emplace(m_templatePath, std::move(templates)).first;
    }
    m_pRegistry->Clear();
    for (const std::unique_ptr<ElementConfig>& config : parsed->second)
        m_pRegistry->AddElementConfig(std::make_unique<ElementConfig>(*config));
}

void CInterfaceSplitManager::Init(const QString& path, QWidget* parent, const std::vector<QWidget*>& widgets,
                                  int type)
{
    // Read when a layout is first needed, and only when the file is another: a page is given its
    // windows again and again (and first none at all, at log-in).
    if (path != m_templatePath)
    {
        m_templatePath = path;
        m_bTemplatesPending = true;
    }
    m_widgets.clear();
    m_splitType = SplitNone;
    m_pCurrent = nullptr;
    m_pParent = parent;
    for (QWidget* widget : widgets)
        AddWidget(widget);
    ReDisplay(type);
}

bool CInterfaceSplitManager::ReDisplay(int type)
{
    if (type == m_splitType && !m_bMaximized)
        return true;
    m_splitType = type;
    return ReDisplay(GetTypeNameBySplitType(type));
}

bool CInterfaceSplitManager::ReDisplay(const QString& name)
{
    LoadPendingTemplates();
    const ElementConfig* config = m_pRegistry->GetElementConfig(name);
    if (config == nullptr || m_pParent == nullptr)
        return false;
    ReplaceLayout();
    SetHideByName(name);
    auto* grid = static_cast<QGridLayout*>(m_pParent->layout());
    for (const ElementItem& item : config->GetElementItems())
    {
        if (item.name == QLatin1String("QSpacerItem"))
        {
            grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), item.row,
                          item.column, item.rowSpan, item.columnSpan);
            continue;
        }
        QWidget* widget = WidgetById(item.id);
        if (widget == nullptr)
            break;
        grid->addWidget(widget, item.row, item.column, item.rowSpan, item.columnSpan);
        widget->show();
    }
    ApplyStretches(grid, config->rowstretch, config->columnstretch);
    m_pCurrent = config;
    m_bMaximized = false;
    return true;
}

void CInterfaceSplitManager::SetHideByName(const QString& name)
{
    const int count = NumberAfterLastDash(name);
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it)
    {
        if (it.value() == nullptr)
            continue;
        it.value()->setVisible(it.key() < count);
    }
}

void CInterfaceSplitManager::ShowMaximized(QWidget* widget)
{
    if (m_splitType == Split1x1_1 || widget == nullptr || m_pParent == nullptr)
        return;
    ReplaceLayout();
    for (const QPointer<QWidget>& other : m_widgets)
    {
        if (other != nullptr && other != widget)
            other->hide();
    }
    static_cast<QGridLayout*>(m_pParent->layout())->addWidget(widget, 0, 0, 1, 1);
    widget->show();
    m_bMaximized = true;
}

void CInterfaceSplitManager::ShowMaximized(int index)
{
    if (QWidget* widget = GetWidget(index))
        ShowMaximized(widget);
}

void CInterfaceSplitManager::ShowNormal()
{
    if (m_splitType == Split1x1_1)
        return;
    m_bMaximized = false;
    ReDisplay(GetTypeNameBySplitType(m_splitType));
}

bool CInterfaceSplitManager::Maximized(QWidget* widget) const
{
    return m_bMaximized && widget != nullptr && widget->isVisible();
}

QWidget* CInterfaceSplitManager::GetWidget(QWidget* widget, Direction direction) const
{
    if (m_pCurrent == nullptr || widget == nullptr)
        return nullptr;
    const QVector<ElementItem>& items = m_pCurrent->GetElementItems();
    const ElementItem* current = nullptr;
    for (const ElementItem& item : items)
    {
        if (WidgetById(item.id) == widget)
        {
            current = &item;
            break;
        }
    }
    if (current == nullptr || current->row == -1 || current->column == -1)
        return nullptr;
    const int last = static_cast<int>(items.size()) - 1;
    int target = current->id;
    switch (direction)
    {
    case DirLeft:
        target = current->id == 0 ? last : current->id - 1;
        break;
    case DirRight:
        target = current->id >= last ? 0 : current->id + 1;
        break;
    case DirUp:
    case DirDown:
        for (const ElementItem& item : items)
        {
            const bool adjacent = direction == DirUp ? item.row + item.rowSpan == current->row
                                                     : item.row == current->row + current->rowSpan;
            if (adjacent && ItemCoversColumn(item, current->column))
            {
                target = item.id;
                break;
            }
        }
        break;
    }
    return WidgetById(target);
}

QWidget* CInterfaceSplitManager::GetWidget(int index) const
{
    return WidgetById(index);
}

int CInterfaceSplitManager::GetSuitableLayoutType(int min, int max)
{
    if (max < min)
        return SplitNone;
    int best = SplitNone;
    int bestDistance = 0;
    for (int type = Split1x1_1; type <= SplitTypeCount; ++type)
    {
        const int count = GetWndCountByType(type);
        if (count < min || count > max)
            continue;
        if (best == SplitNone || count - min < bestDistance)
        {
            best = type;
            bestDistance = count - min;
        }
    }
    return best;
}

int CInterfaceSplitManager::GetWndCountByType(int type)
{
    return NumberAfterLastDash(GetTypeNameBySplitType(type));
}

int CInterfaceSplitManager::GetXPlayWndCountByType(int type)
{
    return NumberBeforeFirstX(GetTypeNameBySplitType(type));
}

QString CInterfaceSplitManager::GetTypeNameBySplitType(int type)
{
    if (type < Split1x1_1 || type > SplitTypeCount)
        return QString();
    return QString::fromLatin1(s_typeNames[type]);
}

int CInterfaceSplitManager::GetSplitTypeByString(const QString& name)
{
    for (int type = Split1x1_1; type <= SplitTypeCount; ++type)
    {
        if (name == QLatin1String(s_typeNames[type]))
            return type;
    }
    return Split1x1_1;
}

void CInterfaceSplitManager::AddWidget(QWidget* widget)
{
    m_widgets.insert(static_cast<int>(m_widgets.size()), widget);
}

void CInterfaceSplitManager::Clear()
{
    m_widgets.clear();
    m_splitType = SplitNone;
    m_pCurrent = nullptr;
    m_pParent = nullptr;
}

void CInterfaceSplitManager::ReplaceLayout()
{
    // Deleting the layout leaves its widgets as children of the play area.
    delete m_pParent->layout();
    auto* grid = new QGridLayout(m_pParent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
}

QWidget* CInterfaceSplitManager::WidgetById(int id) const
{
    auto found = m_widgets.constFind(id);
    return found == m_widgets.cend() ? nullptr : found.value().data();
}
