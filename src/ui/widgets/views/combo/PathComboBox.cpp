#include "ui/widgets/views/combo/PathComboBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/widgets/views/combo/ShortenedChoice.h"

namespace
{
constexpr int kArrowStrip = 23;
}

CPathComboBox::CPathComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
}

void CPathComboBox::SetFileMode(QFileDialog::FileMode mode)
{
    m_mode = mode;
    setToolTip(currentText());
}

QString CPathComboBox::FilterExtension(const QString& filter)
{
    const int star = filter.indexOf(QLatin1Char('*'));
    if (star < 0)
        return QString();
    int end = filter.indexOf(QLatin1Char(' '));
    if (end < 0)
        end = filter.indexOf(QLatin1Char(')'));
    return end > star ? filter.mid(star + 1, end - star - 1) : QString();
}

QStringList CPathComboBox::RunDialog(QFileDialog::FileMode mode, const QString& startDirectory)
{
    switch (mode)
    {
    case QFileDialog::AnyFile:
        return {QFileDialog::getSaveFileName(this, m_strTitle, startDirectory, m_strFilter)};
    case QFileDialog::ExistingFile:
        return {QFileDialog::getOpenFileName(this, m_strTitle, startDirectory, m_strFilter)};
    case QFileDialog::Directory:
        return {
            QFileDialog::getExistingDirectory(this, m_strTitle, startDirectory, QFileDialog::ShowDirsOnly)};
    case QFileDialog::ExistingFiles:
        return QFileDialog::getOpenFileNames(this, m_strTitle, startDirectory, m_strFilter);
    }
    return {};
}

void CPathComboBox::ShowPath(const QString& path)
{
    clear();
    addItem(path);
    setToolTip(path);
}

void CPathComboBox::showPopup()
{
    if (m_mode == QFileDialog::Directory && m_strTitle.isEmpty())
        m_strTitle = tr("Select Directory");
    const QString start = currentText().isEmpty() ? m_strDirectory : currentText();
    QStringList chosen = RunDialog(m_mode, start);
    chosen.removeAll(QString());
    if (chosen.isEmpty())
        return;
    QString path = chosen.first();
    switch (m_mode)
    {
    case QFileDialog::AnyFile:
    {
        const QString extension = FilterExtension(m_strFilter);
        if (!extension.isEmpty() && !path.endsWith(extension, Qt::CaseSensitive))
            path += extension;
        ShowPath(path);
        break;
    }
    case QFileDialog::ExistingFile:
        ShowPath(path);
        break;
    case QFileDialog::Directory:
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        ShowPath(path);
        break;
    case QFileDialog::ExistingFiles:
        clear();
        addItems(chosen);
        break;
    }
}

void CPathComboBox::mousePressEvent(QMouseEvent* event)
{
    if (event->position().x() >= width() - kArrowStrip)
        QComboBox::mousePressEvent(event);
}

void CPathComboBox::paintEvent(QPaintEvent*)
{
    qDizid::PaintShortenedChoice(*this, Qt::ElideMiddle);
}

void CPathComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && isEditable())
        return;
    QComboBox::keyPressEvent(event);
}
