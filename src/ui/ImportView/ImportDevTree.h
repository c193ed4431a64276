// The device picture tree of the camera import page: one titled picture group per listed device
// (the shared device list, registry model 0) with a thumbnail per enabled channel, thumbnails
// captured in the background (CLoadPicThread) and picked up by a 500 ms poll of the files, groups
// paged by the tree's height (CPictureGroup), five
// title buttons whose clicks are raised with the device's key, the device information pop-up
// while the pointer rests on a title bar's status button, and the selected channels for the
// import.
//
// Entries follow the list's rows one for one (a row that cannot be read keeps a placeholder),
// and title-bar actions reach the device through the entry of the clicked group, never through
// a row position read again.  Thumbnails are fetched on UpdateOneDevice (all of the device's) and
// otherwise only for cameras without a picture file: a change of a device's row (a log-in, a
// log-out, a rename) captures nothing that is already there.
//
// Threads: UI thread; the loader captures on its own thread.
#pragma once

#include "ui/models/lists/DeviceInfo.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>

class QTimer;
class CDevinfoMoreWidget;
class CLoadPicThread;
class CPictureGroup;
class DeviceModel;
struct tagChannelSnapshot;

// One device of the tree: its summary, its handle and its enabled cameras.
struct tagImportDeviceInfo
{
    tagDevInfo summary;
    Dizid::CHandle<Dizid::CDevice> device;
    QList<tagCamraInfo> cameras;
};

class CPreviewPlayDlg;

class CImportDevTree : public QFrame
{
    Q_OBJECT
public:
    enum TitleButton
    {
        BtnModify = 0,
        BtnRemove = 1,
        BtnRefresh = 2,
        BtnImport = 3,
        BtnConfig = 4,
    };

    explicit CImportDevTree(QWidget* parent);
    ~CImportDevTree() override;

    // Binds the tree to the list and rebuilds every group; -1 for a null model.
    int SetModel(DeviceModel* model);
    // Logs the device in when needed and fetches all its thumbnails anew.
    void UpdateOneDevice(Dizid::CHandle<Dizid::CDevice> device);
    // Title buttons by the current user's rights.
    void UpdateStatus();
    // Appends the channels of every selected thumbnail; false for a null list.
    bool GetSelPicHChannel(QList<Dizid::CHandle<Dizid::CChannel>>* channels);
    // -1 every device, 0 .. n-1 only the device of that row; false outside.
    bool ShowDeviceAllOrOnlyOne(int index);
    void SetPicListFolded(bool folded);
    // Stops the loader (and waits for it) and the pop-up's flow tests.
    void StopAll();
    void UpdateCurrentPage();
    int GetPageCtrlHeiht() const;

    CPictureGroup* PictureGroup() const { return m_pPicGroup; }
    CDevinfoMoreWidget* InfoWidget() const { return m_pDevInfo; }
    CLoadPicThread* Loader() const { return m_pLoader; }
    // The picture-group id of a row, 0 when it has none.
    unsigned GroupIdOfRow(int row) const;
    // Whether thumbnails are still awaited.
    bool IsLoadingPictures() const;

signals:
    void SignalPicSigleClicked();
    void SignalDeviceTreeModify(unsigned uLsh);
    void SignalDeviceTreeRemove(unsigned uLsh);
    void SignalDeviceTreeFresh(unsigned uLsh);
    void SignalDeviceTreeImport(unsigned uLsh);
    void SignalDeviceTreeConfig(unsigned uLsh);
    void SignalMoveToNextChannel();
    void SignalUpdateExinfoBtnTips(unsigned uLsh, const QString& strTips);

public slots:
    void dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight);
    void rowsInserted(const QModelIndex& miParent, int iStart, int iEnd);
    void rowsRemoved(const QModelIndex& miParent, int iStart, int iEnd);
    void DeviceLogin() {}

private slots:
    void LoadPicture();
    void OnTitleBtnClicked(int iRole, unsigned uLsh);
    // The selected cameras' first channel live in the preview pop-up (made on first use).
    void OnLabelDbClicked(unsigned uPicLsh);
    void OnShowDevInfo(unsigned uLsh, QPoint ptTitlePos, bool bShow);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct tagEntry
    {
        tagImportDeviceInfo info;
        unsigned groupId = 0;
    };
    enum class Fetch
    {
        Missing, // only cameras without a picture file
        All,
    };

    void SetMyTitle();
    bool ReadRow(int row, tagImportDeviceInfo& info) const;
    void InsertRow(int row);
    void RefreshRow(int row, Fetch fetch);
    void SetPicGroupInfo(tagEntry& entry, Fetch fetch);
    void ShowCaptions(const tagEntry& entry);
    void CompleteGroup(unsigned groupId, const QList<tagChannelSnapshot>& pending);
    // Whether every camera of the group has its picture file (while the loader runs).
    bool AllPicturesPresent(const QList<tagChannelSnapshot>& pending) const;
    int FindEntry(unsigned groupId) const;
    // The labels on show of one pending group: pictures that arrived, or the loading frame.
    void LoadGroupPictures(unsigned groupId, const QList<tagChannelSnapshot>& pending);
    static QString PicturePath(const Dizid::CHandle<Dizid::CChannel>& channel);

    QList<tagEntry> m_entries;
    QPointer<DeviceModel> m_pModel;
    CPictureGroup* m_pPicGroup;
    CPreviewPlayDlg* m_pPreviewDlg = nullptr;
    CLoadPicThread* m_pLoader = nullptr;
    QTimer* m_pPicTimer;
    int m_iAnimation = 0;
    int m_iLoadBudget = 0; // pictures a poll may still decode
    int m_iShownDevice = -1;
    QMap<unsigned, QList<tagChannelSnapshot>> m_pending;
    CDevinfoMoreWidget* m_pDevInfo;
};
