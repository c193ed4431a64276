// A column of titled picture groups: each a title bar (CPicTitleBar) over the thumbnails of the
// group (CImportPicLabelList), in the order they were added, in a scrolled area.  Thumbnails are
// selected by clicks (Ctrl adds or removes one); ids of groups run from 1, ids of thumbnails from
// 1 within their group (thumbnail n shows path n - 1).  Groups are shown one under the other
// and scrolled rather than paged: the page number stays 0 and the paging control has no height.
//
// Threads: UI thread only.
#pragma once

#include "ui/ImportView/PicTitleBar.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QSize>

class QScrollArea;
class QVBoxLayout;
class CImportPicLabel;
class CImportPicLabelList;

class CImportPictureGroup : public QFrame
{
    Q_OBJECT
public:
    explicit CImportPictureGroup(QWidget* parent);

    // Title-bar height, thumbnail width and height, indent of the thumbnails.
    void Init(unsigned titleHeight, unsigned width, unsigned height, unsigned indent);
    void AddButtoninTitle(QList<tagImportTitleBtnInfo>* buttons);

    // The new group's id, or 0 when a group has that title.
    unsigned AddPicGroup(const QString& title, const QList<QString>& paths);
    bool ModifyPicGroup(unsigned id, const QString& title, const QList<QString>& paths);
    void DelPicGroup(unsigned id);
    bool GetPicListbyLsh(unsigned id, CImportPicLabelList** list) const;
    // Per group id, the ids of its selected thumbnails.
    bool GetSelectedPics(QMap<unsigned, QList<unsigned>>* selected) const;
    // 0 shows every group, another id only that group.
    bool ShowCurGroup(unsigned id);
    void ShowGroupPage(unsigned page);
    unsigned GetPageNO() const { return 0; }
    int GetPageCtrlHeiht() const { return 0; }
    // One button of one group, or of every group for group id 0.
    void UpdateTitleBtn(int buttonId, bool show, unsigned groupId);
    void ExpandAllPicList();
    void FoldAllPicList();
    CPicTitleBar* TitleBar(unsigned id) const;
    QList<unsigned> GroupIds() const;
    // Selects exactly the thumbnail (UI and tests).
    void SelectPicture(unsigned groupId, unsigned picId, bool add = false);

public slots:
    // The single selected thumbnail moves on to the next one (into the next shown group).
    void OnMoveToNext();

signals:
    void SignalPicClicked();
    void SignalPicDbClicked(unsigned id);
    void SignalTitleBtnClicked(int buttonId, unsigned groupId);
    void SignalShowTitleExInfo(unsigned groupId, QPoint position, bool show);
    void SignalUpdateExinfoBtnTips(unsigned groupId, const QString& tips);

private:
    struct tagGroup
    {
        unsigned id = 0;
        CPicTitleBar* title = nullptr;
        CImportPicLabelList* list = nullptr;
        QWidget* box = nullptr;
        bool folded = false;
    };

    int FindGroup(unsigned id) const;
    void OnLabelClicked(CImportPicLabel* label, Qt::KeyboardModifiers modifiers);
    void ClearSelection();
    void SetGroupFolded(tagGroup& group, bool folded);

    QScrollArea* m_pScroll;
    QWidget* m_pColumn;
    QVBoxLayout* m_pColumnLayout;
    QList<tagGroup> m_groups;
    QList<tagImportTitleBtnInfo> m_titleButtons;
    unsigned m_uLastId = 0;
    unsigned m_uShown = 0;
    int m_iTitleHeight = 28;
    QSize m_thumbnail{96, 75};
    int m_iIndent = 25;
};
