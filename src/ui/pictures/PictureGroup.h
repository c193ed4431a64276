// Several named groups of pictures one below the other, each under a title bar, split over pages
// of the widget's height with a pager underneath; a group that does not fit on the rest of a page
// continues at the top of the next one without a title.  Each part of a group on the page on show
// is a paged picture list, with one selection across the groups of the page, kept while the page
// is laid out again.  UI thread only.
#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

#include <map>

class CPageInfo;
class CPicLabel;
class CPicLabelList;
class CTitleBar;

struct tagTitleBtnInfo
{
    int Role = 0;
    QString Text;
    QString ToolTip;
    QIcon Icon;
    bool Enabled = true;
};

struct tagGroupPicInfo
{
    bool HasTitle = false;
    unsigned int GroupId = 0;
    unsigned int Page = 0;
    int X = 0;
    int Y = 0;
    int Height = 0;
    QList<unsigned int> Ids;
    QList<QString> Paths;
};

class CPictureGroup : public QFrame
{
    Q_OBJECT
public:
    explicit CPictureGroup(QWidget* parent = nullptr);
    ~CPictureGroup() override;

    void Init(unsigned int titleHeight, unsigned int picWidth, unsigned int picHeight, unsigned int indent);
    void AddButtoninTitle(const QList<tagTitleBtnInfo>* buttons);
    // Title buttons of a disabled role are hidden rather than greyed (before the first page).
    void SetHideDisabledButtons(bool hide) { m_bHideDisabled = hide; }
    // Names drawn under the pictures of a group, in picture order (kept until the group goes).
    void SetGroupCaptions(unsigned int id, const QList<QString>& captions);
    // The new group's id, or 0 when a group of that name exists.
    unsigned int AddPicGroup(const QString& name, const QList<QString>& paths);
    bool ModifyPicGroup(unsigned int id, const QString& name, const QList<QString>& paths);
    bool DelPicGroup(unsigned int id);
    // The group's picture paths, empty for an id that names no group.
    QList<QString> GroupPaths(unsigned int id) const { return m_pictures.value(id); }
    void AddPicList(unsigned int id, const QList<QString>& paths);
    // Group changes between BeginBatch and EndBatch lay the page out once, at the outer EndBatch
    // (a layout rebuilds every list on show).  Meanwhile the lists on show are those of before.
    void BeginBatch() { ++m_nBatch; }
    void EndBatch();
    // False when the group box is too small for one cell (the previous layout stays).
    bool PagingByGroup();
    void ShowGroupPage(unsigned int page);
    void UpdateCurrentPage() { ShowGroupPage(m_uCurrentPage); }
    unsigned int GetPageNO() const { return m_uCurrentPage; }
    unsigned int PageCount() const { return m_uPageCount; }
    bool ShowCurGroup(unsigned int id);
    void ExpandAllPicList();
    void FoldAllPicList();
    void UpdateTitleBtn(int role, bool enabled, unsigned int id);
    bool GetSelectedPics(QList<CPicLabel*>* labels) const;
    bool GetSelectedPics(QMap<unsigned int, QList<unsigned int>>* positions) const;
    bool GetPicListbyLsh(unsigned int id, CPicLabelList** list) const;
    // The position (from 0) within the group of the first picture of its list on show.
    unsigned int FirstShownPosition(unsigned int id) const;
    // Selects the picture at a position (from 1) of a group on show; add keeps the other
    // selected pictures and toggles this one, as a Control-click does.
    void SelectPicture(unsigned int id, unsigned int position, bool add = false);
    // The title bar on show for the group, or null.
    CTitleBar* TitleBar(unsigned int id) const;
    int GetPageCtrlHeiht() const;
    void ClearAll();
    void SetTitle(int x, int y, const QString& name, unsigned int id);
    void PutGroupPicture(tagGroupPicInfo* piece);

    const QList<tagGroupPicInfo>& Pieces() const { return m_pieces; }
    QList<CTitleBar*> TitleBarsOnShow() const;
    QFrame* GroupBox() const { return m_pGroupBox; }
    CPageInfo* Pager() const { return m_pPager; }

public slots:
    void OnShowPage(uint uiPageNO) { ShowGroupPage(uiPageNO); }
    void OnMoveToNext();

signals:
    void SignalPicClicked();
    void SignalPicDbClicked(uint uPicLsh);
    void SignalTitleBtnClicked(int iRole, uint uLsh);
    void SignalEnterTitleBar();
    void SignalLeaveTitleBar();
    void SignalShowTitleExInfo(uint uLsh, QPoint ptTitlePos, bool bShow);
    void SignalUpdateExinfoBtnTips(uint uLsh, QString strTips);
    void SignalTitleBarDbClicked(uint uGroupLsh);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnLabelClicked();
    void OnTitleBarDbClicked(uint uGroupLsh);
    void OnExpandBtnClicked();
    void OnShowTitleExInfo();
    void OnHideTitleExInfo();

private:
    int GroupIndex(unsigned int id) const { return static_cast<int>(m_groupIds.indexOf(id)); }
    void ConnectTitleBar(CTitleBar* bar, bool on);
    void ApplyGroupToBar(CTitleBar* bar, unsigned int id);
    void ForgetGroupState(unsigned int id);
    void ApplyCaptions(unsigned int id);
    void RestoreSelection(const QMap<unsigned int, QList<unsigned int>>& positions);
    // PagingByGroup now, or at the end of the batch under way.
    void Relayout();

    std::map<unsigned int, CPicLabelList*> m_lists;
    std::map<unsigned int, unsigned int> m_listStart; // group position of a list's first picture
    QMap<unsigned int, QList<QString>> m_captions;
    QMap<unsigned int, QList<QString>> m_pictures;
    QMap<unsigned int, QList<int>> m_disabledButtons;
    QList<CTitleBar*> m_titleBars;
    int m_nBarsTaken = 0;
    QList<tagTitleBtnInfo> m_buttons;
    QList<tagGroupPicInfo> m_pieces;
    QList<unsigned int> m_groupIds;
    QList<QString> m_groupNames;
    QList<unsigned int> m_folded;
    QFrame* m_pGroupBox = nullptr;
    CPageInfo* m_pPager = nullptr;
    unsigned int m_uPageCount = 0;
    int m_nUsableWidth = 0;
    int m_nUsableHeight = 0;
    unsigned int m_uCellWidth = 0;
    unsigned int m_uCellHeight = 0;
    unsigned int m_uTitleHeight = 0;
    unsigned int m_uIndent = 8;
    unsigned int m_uCurrentPage = 1;
    unsigned int m_uShownGroup = 0;
    bool m_bHideDisabled = false;
    int m_nBatch = 0;
    bool m_bRelayoutDue = false;
};
