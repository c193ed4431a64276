// The shared text notice: a small dark window at the bottom right of the screen that hides
// itself 3000 ms after the last show (longer for a long text), unless the pointer rests on it at
// that moment.  A plain text grows the window so that it shows whole (a folder path on one line
// where the screen allows).  One instance is shared by every caller; a new notice replaces the
// text of the one on screen.
//
// The text is always plain text.  In link mode the text is a saved file's path and the notice
// links to its folder; a click opens only a folder that this notice itself linked.
// UI thread only (other threads go through the shell's notice service).
#pragma once

#include <QFrame>
#include <QPointer>
#include <QUrl>

class QTimer;
class QTextBrowser;

namespace DizidUiForMac
{
class Ui_CUiSnapshotInfoWnd;
}

class CInformationDlg : public QFrame
{
    Q_OBJECT
public:
    explicit CInformationDlg(QWidget* parent = nullptr);
    ~CInformationDlg() override;

    static void ShowInformationAtScreenRightBottom(const QString& text, QWidget* widget, bool externalLinks);
    static void HideInformation();
    // Hides the notice when it still shows text (a later outcome has made it old news).
    static void Withdraw(const QString& text);
    // The shared instance, or null before the first show and after its window was deleted.
    static CInformationDlg* SharedInstance();

    void SetText(const QString& text);
    void SetTextLabelOpenExternalLinks(bool open) { m_bExternalLinks = open; }
    void SetPixLabelVisible(bool visible);
    void ReStartTime();

    // 3000 ms, and time to read a text longer than a line or two.
    static int DisplayMilliseconds(const QString& text);

protected:
    // Sets the link shown by the text box: `folderOf` names the file whose folder it opens.
    void SetFolderLink(const QString& folderOf, const QString& shown, const QString& style);
    // Moves the notice to the bottom right of the screen of `widget` and (re)starts its timer.
    void PlaceAndShow(QWidget* widget);
    // The shared notice of its kind for `widget`'s window: the one there is, moved to that
    // window, or a new one.
    template <typename Notice>
    static Notice* Shared(QPointer<Notice>& notice, QWidget* widget)
    {
        if (notice)
            notice->setParent(WindowOf(widget), notice->windowFlags());
        else
        {
            notice = new Notice(WindowOf(widget));
            notice->setAttribute(Qt::WA_DeleteOnClose);
        }
        return notice;
    }
    static QWidget* WindowOf(QWidget* widget);

    DizidUiForMac::Ui_CUiSnapshotInfoWnd* m_pForm;

private slots:
    void OnClose();
    void OnAnchorClicked(const QUrl& url);

private:
    void FitToText();

    QTimer* m_pTimer;
    int m_nShowMilliseconds = 3000;
    bool m_bExternalLinks = false;
    QString m_strLinkedFolder;
};
