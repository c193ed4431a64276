// The floating tag tool bar: quick add, custom add, open the tag list, close.  The page owns one
// and routes its signals to the selected window; the windows enable its two add buttons.  UI thread.
#pragma once

#include <QDialog>

#include <memory>

namespace DizidUiForMac
{
class Ui_CPlaybackTagToolBarClass;
} // namespace DizidUiForMac

class QToolButton;

class CPlaybackTagToolBar : public QDialog
{
    Q_OBJECT
public:
    explicit CPlaybackTagToolBar(QWidget* parent = nullptr);
    ~CPlaybackTagToolBar() override;

    QToolButton* Button(int column) const;

public slots:
    void OnEnableAddTag(bool enabled);

signals:
    void SignalDefaultAddTag();
    void SignalCustomAddTag();
    void SignalEditTag();
    void SignalHideTag();

private:
    std::unique_ptr<DizidUiForMac::Ui_CPlaybackTagToolBarClass> ui;
};
