// The row of step names under the playback speed slider: the first at the left
// edge, the last at the right edge, the others centred on their steps.
#pragma once

#include <QLabel>
#include <QRect>
#include <QStringList>
#include <QVector>

class CIntervalLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CIntervalLabel(QWidget* parent = nullptr);

    // Taken only with two strings or more.
    void SetTickLabel(const QStringList& labels);
    int GetTickCount() const { return static_cast<int>(m_labels.size()); }
    // Where each step name is drawn at the current size and font.
    QVector<QRect> LabelRects() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_labels;
};
