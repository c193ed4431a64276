// The pager under a picture list: Previous, up to ten numbered page buttons and Next.  The owner
// tells it the page count and the page on show; a click asks for another page.  UI thread only.
#pragma once

#include <QFrame>

class CPushButton;

class CPageInfo : public QFrame
{
    Q_OBJECT
public:
    explicit CPageInfo(QWidget* parent = nullptr);

    void SetPageInfo(int pages) { m_uPageCount = pages < 0 ? 0u : static_cast<unsigned int>(pages); }
    // 0, or -1 (nothing changes) for page 0 or a page above the count.
    int ShowSelectedPage(unsigned int page);
    void HideAllPage();
    unsigned int CurrentPage() const { return m_uCurrentPage; }
    CPushButton* PageButton(int index) const { return m_buttons[index]; }
    CPushButton* PreviousButton() const { return m_pPrevious; }
    CPushButton* NextButton() const { return m_pNext; }

signals:
    void SignalShowPage(uint uiPageNO);

private slots:
    void ClickPage();
    void ClickedNext();
    void ClickedPrior();

private:
    CPushButton* m_buttons[10] = {};
    CPushButton* m_pPrevious = nullptr;
    CPushButton* m_pNext = nullptr;
    unsigned int m_uPageCount = 0;
    unsigned int m_uCurrentPage = 0;
    int m_nHighlighted = 0;
};
