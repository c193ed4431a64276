// "Channel Information": a small box with the text of the groups that hold the camera of an IP
// channel; the caller sets m_label's text and shows it without blocking.  UI thread.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

class QLabel;

class CNVRChannelInfoWidget : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CNVRChannelInfoWidget(QWidget* parent);

    QLabel* m_label;
};
