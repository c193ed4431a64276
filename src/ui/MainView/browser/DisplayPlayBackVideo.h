// The clip browser of a live-view page: the snapshot browser over the local clip rows (a clip's
// thumbnail is the ".jpg" beside its ".mp4"), with the clip texts and the record back-up right.
// A double click plays the clip through qDizid::CLiveViewHooks::PlayClip.  UI thread only.
#pragma once

#include "ui/MainView/browser/DisplayPicture.h"

class CDisplayPlayBackVideo : public CDisplayPicture
{
    Q_OBJECT
public:
    explicit CDisplayPlayBackVideo(QWidget* parent = nullptr);

    // The path with its ".mp4" suffix changed to ".jpg" (only the suffix; other paths unchanged).
    static QString ThumbnailPath(const QString& clipPath);
    // Plays the clip of a shown thumbnail in the local player; false (and why, as a notice or a
    // debug line) when it cannot.
    bool PlayLocalFile(unsigned int id);

protected:
    bool IsClipBrowser() const override { return true; }
    std::vector<tagMediaRow> FindByGroup(qint64 begin, qint64 end) const override;
    std::vector<tagMediaRow> FindByCamera(qint64 begin, qint64 end, uint32_t camera) const override;
    bool DeleteRow(uint32_t lsh, uint64_t& errorCode) const override;
    QString ThumbnailOf(const tagMediaRow& row) const override;
    QString SizeLine(quint64 bytes) const override;

private slots:
    void OnLabelDbClicked(uint uLsh);
};
