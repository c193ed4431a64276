// A grid of thumbnails over an ordered set of pictures: splits the set into pages by its own size
// (C = W / (w + 5) columns, R = H / (h + 5) rows), builds the thumbnails of one page at a time
// and selects them by click, Control-click and rubber band.  Ids are given out from 1 by the list.
// Widgets exist only for the page on show; paging works on ids alone.  UI thread only.
#pragma once

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QSet>
#include <QString>

class QGridLayout;
class CPicDataModel;
class CPicLabel;

struct tagPicGroupInfo
{
    unsigned int PageNO = 0;
    unsigned int HSpacing = 5;
    unsigned int VSpacing = 5;
    unsigned int PicCount = 0;
    unsigned int Columns = 0;
    unsigned int Rows = 0;
    QList<unsigned int> Ids;
};

class CPicLabelList : public QFrame
{
    Q_OBJECT
public:
    static constexpr unsigned int s_noPicture = 4294967295u;

    CPicLabelList(unsigned int labelWidth, unsigned int labelHeight, QWidget* parent = nullptr);

    // The model receives one item per picture added and forgets removed ones; not owned.
    void SetModel(CPicDataModel* model) { m_pModel = model; }
    // Adds the pictures after those the list holds; returns every id of the list.
    QList<unsigned int> AddPics(const QList<QString>& paths);
    // The id of the path when the list holds it already, else of the picture added.
    unsigned int AddPic(const QString& path);
    bool UpdatePic(unsigned int id, const QString& path);
    bool DelPics(const QList<unsigned int>& ids);
    void ClearAllPics();
    // Fills the view model with the items of the selected thumbnails on show (grid order).
    QList<unsigned int> GetSelectedPics(CPicDataModel* selected) const;
    void RefreshCurrentPage();
    void ShowPage(unsigned int page);
    void SetLabelTips(const QList<QString>& tips);
    // Texts drawn along the bottom of the pictures, in the order of their paths.
    void SetLabelCaptions(const QList<QString>& captions);
    void SetNoSelectedPic();
    void SelectAllPics();
    bool GetPicLabels(QList<CPicLabel*>* labels) const;
    void SetShowStyle(const QString& style) { setStyleSheet(style); }
    unsigned int GetFirstPicLsh() const;
    unsigned int GetNextPicLsh(unsigned int id) const;
    void SetPicSelected(unsigned int id);
    void DoPaging();
    void PutPicture(const tagPicGroupInfo* page);

    int PicCount() const { return m_nPicCount; }
    unsigned int PageCount() const { return m_uPageCount; }
    unsigned int CurrentPage() const { return m_uCurrentPage; }
    const QList<tagPicGroupInfo>& PageTable() const { return m_pages; }
    QPoint BandEnd() const { return m_bandEnd; }

public slots:
    void OnShowPage(uint uiPageNO) { ShowPage(uiPageNO); }

signals:
    void SignalLabelDbClicked(uint uLsh);
    void SignalLabelClicked();
    void SignalSetPageInfo(uint uiTotalPageNum, uint uiCurPage);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnPicLabelClicked();

private:
    void AppendPicture(unsigned int id, const QString& path);
    int IndexOf(unsigned int id) const { return static_cast<int>(m_ids.indexOf(id)); }

    QList<CPicLabel*> m_labels;
    QList<unsigned int> m_ids;
    QList<QString> m_paths;
    QList<QString> m_tips;
    QList<QString> m_captions;
    QList<tagPicGroupInfo> m_pages;
    QSet<CPicLabel*> m_pressSet;
    unsigned int m_uPageCount = 0;
    unsigned int m_uCurrentPage = 1;
    int m_nWidth = 0;
    int m_nHeight = 0;
    unsigned int m_uLabelWidth;
    unsigned int m_uLabelHeight;
    int m_nPicCount = 0;
    bool m_bPressed = false;
    QPoint m_bandStart;
    QPoint m_bandEnd;
    QGridLayout* m_pGrid = nullptr;
    CPicDataModel* m_pModel = nullptr;
    CPicLabel* m_pLastPressed = nullptr;
};
