// The snapshot browser of a live-view page: the local snapshots of one group's cameras (rows of
// the local media catalogue, never a folder scan) in a time window chosen on a filter bar, as a
// paged grid of thumbnails; opens a picture in the picture viewer, removes, saves as and mails
// the selected ones (DisplayPictureSave.cpp).  The clip browser (CDisplayPlayBackVideo) is the
// same over the clip rows.  UI thread only; "Save as" copies on a worker (CCopyFileThread).
#pragma once

#include "module/Public/Handle.h"

#include <QFrame>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <vector>

class QLabel;
class QModelIndex;
class CPageInfo;
class CPicDataModel;
class CPicLabelList;
class StreamComboModel;

namespace DizidUiForMac
{
class Ui_CPictureFilterBar;
}

namespace Dizid
{
class CGroup;
}

class CDisplayPicture : public QFrame
{
    Q_OBJECT
public:
    // Keys of the values each thumbnail's data item holds.
    enum ItemKey
    {
        KeyPath = 33,
        KeyName = 34,
        KeyRow = 35,
        KeyCamera = 36
    };
    // A catalogue row as the browser shows it (snapshot or clip).
    struct tagMediaRow
    {
        uint32_t LSH = 0;
        uint32_t StreamLSH = 0;
        qint64 CreateTime = 0;
        QString FileName;
        QString FilePath;
        // The clip's picture as the catalogue names it (a name beside the file); empty for none.
        QString Picture;
        quint64 FileSize = 0;
    };

    explicit CDisplayPicture(QWidget* parent = nullptr);
    ~CDisplayPicture() override;

    bool SetStreamComboBoxModel(const QModelIndex& groupIndex);
    virtual void SetPictureGroup(Dizid::CHandle<Dizid::CGroup>& group);
    virtual bool SaveAs();
    virtual bool RemovePicture();
    virtual bool SendEmailWithFile();
    virtual void SearchPicture();

    // Save as (DisplayPictureSave.cpp).
    bool SaveAsFiles(QStringList sources, bool isPicture, bool overwrite);
    bool GetSaveAsInfo(QStringList sources, QStringList& targets, bool isPicture);
    static bool IsFileExist(QStringList targets, QStringList& existing);
    static QString GetFailedFileInfo(const QStringList& failed);

    // Parts, for the page and for tests.
    DizidUiForMac::Ui_CPictureFilterBar& FilterBar() { return *m_pFilterBar; }
    CPicLabelList* PicList() const { return m_pPicList; }
    CPageInfo* PageInfo() const { return m_pPageInfo; }
    QLabel* Title() const { return m_pLabelTitle; }
    const QList<unsigned int>& ShownIds() const { return m_listPicLsh; }
    QWidget* Viewer() const { return m_pSnapShotDialog; }

public slots:
    void OnSearch();
    void StreamComboSelected(int iCurrentIndex);
    void OnSaveAsFinished(bool bSuccess, QStringList listFailedFiles);

signals:
    void StopSaveChase();

protected slots:
    void OnSetPageInfo(uint uiTotalPageNum, uint uiCurPage);
    void OnLabelClicked();
    void OnLabelDbClicked(uint uLsh);

protected:
    // What differs between the snapshot and the clip browser.
    virtual bool IsClipBrowser() const { return false; }
    virtual std::vector<tagMediaRow> FindByGroup(qint64 begin, qint64 end) const;
    virtual std::vector<tagMediaRow> FindByCamera(qint64 begin, qint64 end, uint32_t camera) const;
    virtual bool DeleteRow(uint32_t lsh, uint64_t& errorCode) const;
    virtual QString ThumbnailOf(const tagMediaRow& row) const { return row.FilePath; }
    virtual QString SizeLine(quint64 bytes) const;

    void resizeEvent(QResizeEvent* event) override;
    void ShowPicList(const std::vector<tagMediaRow>& rows);
    QString GetPicTooltip(const tagMediaRow& row) const;
    // What a thumbnail carries on its face: when it was taken and by which camera.
    QString CaptionOf(const tagMediaRow& row) const;
    void ShowPicsMgr(unsigned int id);
    // The selected ids, their items in the selection model; a notice when none is selected.
    QList<unsigned int> SelectedOrNotice();
    QStringList SelectedPaths(const QList<unsigned int>& ids) const;
    // Every selected item's camera may be backed up (the right of this browser's media); a
    // notice with an event row when one may not.
    bool MayBackUpAll(const QList<unsigned int>& ids);
    void ClearList();

    QLabel* m_pLabelTitle = nullptr;
    QFrame* m_pFrameFilter = nullptr;
    DizidUiForMac::Ui_CPictureFilterBar* m_pFilterBar = nullptr;
    CPicLabelList* m_pPicList = nullptr;
    CPageInfo* m_pPageInfo = nullptr;
    StreamComboModel* m_pStreamComboModel = nullptr;
    CPicDataModel* m_pPicDataModel = nullptr;
    CPicDataModel* m_pSelectedDataModel = nullptr;
    QList<unsigned int> m_listPicLsh;
    int m_iFileCount = 0;
    Dizid::CHandle<Dizid::CGroup> m_hGroup;
    bool m_bShowPicOnDbClick = false;
    QPointer<QWidget> m_pSnapShotDialog; // the picture viewer (SnapShotDialog), made on first use
};
