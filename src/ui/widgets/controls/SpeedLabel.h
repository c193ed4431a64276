// A borderless one-label widget the video windows lay over their picture to
// show the playback speed.
#pragma once

#include <QWidget>

#include <memory>

namespace DizidUiForMac
{
class Ui_CSpeedLabelUi;
}

class CSpeedLabel : public QWidget
{
    Q_OBJECT

public:
    CSpeedLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~CSpeedLabel() override;

    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment);
    QString text() const;

private:
    std::unique_ptr<DizidUiForMac::Ui_CSpeedLabelUi> m_pUi;
};
