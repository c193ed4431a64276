#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include "ui/widgets/dialogs/tooltip/ToolLabel.h"

#include <QApplication>
#include <memory>

namespace
{
std::unique_ptr<QPalette>& SharedPalette()
{
    static std::unique_ptr<QPalette> s_palette;
    if (!s_palette)
        s_palette = std::make_unique<QPalette>(QGuiApplication::palette());
    return s_palette;
}
} // namespace

void CToolTip::showText(const QPoint& pos, const QString& text, QWidget* w)
{
    Show(pos, text, w, QRect(), "ctooltip_label");
}

void CToolTip::showText(const QPoint& pos, const QString& text, QWidget* w, const QRect& rect)
{
    Show(pos, text, w, rect, "ctooltip_label");
}

void CToolTip::ShowTextUpdatabel(const QPoint& pos, const QString& text, QWidget* w)
{
    Show(pos, text, w, QRect(), "CTooltipLabel");
}

void CToolTip::Show(const QPoint& pos, const QString& text, QWidget* w, const QRect& rect, const char* name)
{
    CToolLabel* label = CToolLabel::Instance();
    if (label != nullptr && label->isVisible())
    {
        if (text.isEmpty())
        {
            label->hideTip();
            return;
        }
        const QPoint local = w != nullptr ? w->mapFromGlobal(pos) : pos;
        if (label->tipChanged(local, text, w))
        {
            label->reuseTip(text);
            label->setTipRect(w, rect);
            label->placeTip(pos, w);
        }
        return;
    }
    if (text.isEmpty())
        return;
    label = new CToolLabel(text, w);
    label->setTipRect(w, rect);
    label->placeTip(pos, w);
    label->setObjectName(QString::fromLatin1(name));
    label->show();
}

void CToolTip::HideTipImmediately()
{
    CToolLabel* label = CToolLabel::Instance();
    if (label != nullptr && label->isVisible())
        label->hide();
}

bool CToolTip::isVisible()
{
    return CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible();
}

QString CToolTip::text()
{
    return CToolLabel::Instance() != nullptr ? CToolLabel::Instance()->text() : QString();
}

QPalette CToolTip::palette()
{
    return *SharedPalette();
}

void CToolTip::setPalette(const QPalette& palette)
{
    *SharedPalette() = palette;
    if (CToolLabel::Instance() != nullptr)
        CToolLabel::Instance()->setPalette(palette);
}

QFont CToolTip::font()
{
    return QApplication::font("CToolLabel");
}

void CToolTip::setFont(const QFont& font)
{
    QApplication::setFont(font, "CToolLabel");
}
