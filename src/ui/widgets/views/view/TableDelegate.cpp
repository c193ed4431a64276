#include "ui/widgets/views/view/TableDelegate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>

#include "ui/widgets/dialogs/events/UserDataInterface.h"
#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui/widgets/views/view/TableView.h"

namespace
{
constexpr int kChoiceText = 0;
constexpr int kChoiceIcon = 1;
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

bool Has(const QModelIndex& index, int role)
{
    return index.data(role).isValid();
}

QList<CUserDataInterface> Choices(const QModelIndex& index)
{
    return index.data(qDizid::RoleComboItems).value<QList<CUserDataInterface>>();
}
} // namespace

std::function<QDateTimeEdit*(QWidget* parent)> CTableDelegate::CreateDateTimeEditor;
std::function<QDateEdit*(QWidget* parent)> CTableDelegate::CreateDateEditor;

CTableDelegate::CTableDelegate(CTableView* view) : QStyledItemDelegate(view), m_pView(view)
{
    connect(this, &CTableDelegate::SignalEditingFinished, view, &CTableView::SignalEditingFinished);
    connect(this, &CTableDelegate::SignalComboBoxTextChanged, view, &CTableView::SignalComboBoxTextChanged);
}

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QWidget* CTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    if (Has(index, qDizid::RoleComboItems))
        return CreateComboEditor(parent, option, index);
    if (Has(index, qDizid::RoleDateTime))
    {
        QDateTimeEdit* editor =
            CreateDateTimeEditor ? CreateDateTimeEditor(parent) : new QDateTimeEdit(parent);
        editor->setDate(index.data(qDizid::RoleDateTime).toDateTime().date());
        return editor;
    }
    if (Has(index, qDizid::RoleDate))
    {
        QDateEdit* editor = CreateDateEditor ? CreateDateEditor(parent) : new QDateEdit(parent);
        editor->setDate(index.data(qDizid::RoleDate).toDate());
        return editor;
    }
    return CreateLineEditor(parent, index);
}

QWidget* CTableDelegate::CreateComboEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    auto* combo = new QComboBox(parent);
    QList<CUserDataInterface> choices = Choices(index);
    for (const CUserDataInterface& choice : qAsConst(choices))
        combo->addItem(choice.GetData(kChoiceIcon).value<QIcon>(), choice.GetData(kChoiceText).toString());
    const QString text = index.data(Qt::DisplayRole).toString();
    int current = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (current < 0)
    {
        // The cell keeps its text as a choice, also for later editors.
        combo->addItem(text);
        current = combo->count() - 1;
        CUserDataInterface extra;
        extra.SetData(text, kChoiceText);
        choices.append(extra);
        const_cast<QAbstractItemModel*>(index.model())
            ->setData(index, QVariant::fromValue(choices), qDizid::RoleComboItems);
    }
    combo->setCurrentIndex(current);
    combo->setFixedSize(option.rect.size());
    return combo;
}

QWidget* CTableDelegate::CreateLineEditor(QWidget* parent, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    const QVariant patternValue = index.data(qDizid::RoleInputPattern);
    const QRegularExpression pattern = patternValue.toRegularExpression();
    const QVariant limitValue = index.data(qDizid::RoleInputMaxBytes);
    const int limit = limitValue.isValid() ? limitValue.toInt() : -1;
    if (patternValue.isValid() && !pattern.pattern().isEmpty())
        editor->setValidator(new CRegExpValidator(limit, pattern, editor));
    else if (limit != -1)
        editor->setValidator(new CRegExpValidator(limit, editor));
    editor->setText(index.data(Qt::DisplayRole).toString());
    return editor;
}

void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (Has(index, qDizid::RoleComboItems))
    {
        auto* combo = static_cast<QComboBox*>(editor);
        combo->setCurrentIndex(combo->findText(index.data(Qt::DisplayRole).toString(),
                                               Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    else if (Has(index, qDizid::RoleDateTime))
        static_cast<QDateTimeEdit*>(editor)->setDateTime(index.data(qDizid::RoleDateTime).toDateTime());
    else if (Has(index, qDizid::RoleDate))
        static_cast<QDateEdit*>(editor)->setDate(index.data(qDizid::RoleDate).toDate());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (Has(index, qDizid::RoleComboItems))
    {
        auto* combo = static_cast<QComboBox*>(editor);
        model->setData(index, combo->currentText(), Qt::EditRole);
        model->setData(index, combo->itemIcon(combo->currentIndex()), Qt::DecorationRole);
        emit const_cast<CTableDelegate*>(this)->SignalComboBoxTextChanged(index);
    }
    else if (Has(index, qDizid::RoleDateTime))
    {
        const QDateTime value = static_cast<QDateTimeEdit*>(editor)->dateTime();
        model->setData(index, value, qDizid::RoleDateTime);
        model->setData(index, value.date().toString(kDateFormat), Qt::EditRole);
    }
    else if (Has(index, qDizid::RoleDate))
    {
        const QDate value = static_cast<QDateEdit*>(editor)->date();
        model->setData(index, value, qDizid::RoleDate);
        model->setData(index, value.toString(kDateFormat), Qt::EditRole);
    }
    else
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        emit const_cast<CTableDelegate*>(this)->SignalEditingFinished(index);
    }
}

void CTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (qobject_cast<QComboBox*>(editor))
    {
        editor->setGeometry(option.rect);
        return;
    }
    if (qobject_cast<QLineEdit*>(editor) && (index.flags() & Qt::ItemIsUserCheckable))
    {
        editor->setGeometry(option.rect.adjusted(option.decorationSize.width() + 4, 0, 0, 0));
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}
