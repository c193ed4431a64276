// The "Picture Player": the pictures a device picture search found, one at a time from the local
// picture cache, with Previous / Next wrapping at both ends (the opener's list follows through
// SignalNextPicture / SignalBeforePicture) and the CIF / 4CIF sizes.  UI thread; the fetch of a
// picture not yet cached asks the device and runs through the busy call.
#pragma once

#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QPixmap>

#include <memory>
#include <string>

namespace DizidUiForMac
{
class Ui_CPicturePlayWnd;
} // namespace DizidUiForMac

namespace Dizid
{
class CPlaybackPicture;
} // namespace Dizid

class CPicturePlayWnd : public CBaseDialog
{
    Q_OBJECT
public:
    enum PlayWndSizeLevel
    {
        SizeCIF = 0,
        Size4CIF = 1
    };

    explicit CPicturePlayWnd(QWidget* parent = nullptr);
    ~CPicturePlayWnd() override;

    // The search result to browse and how many pictures it holds (the controller does not tell).
    void SetParams(Dizid::CPlaybackPicture* picture, int pictureCount);
    int GetPictureSize() const { return m_iPictureCount; }
    int CurrentIndex() const { return m_iCurIndex; }
    bool StartPlayByIndex(int index);
    bool StartPlay();
    bool Next();
    bool Before();
    void AdjustPlayWndSize(PlayWndSizeLevel level);
    void ShowImage(const std::string& path);
    QPixmap Picture() const;

public slots:
    void OnNext();
    void OnBefore();
    void OnCifBtnClicked();
    void On4CifBtnClicked();

signals:
    void SignalNextPicture();
    void SignalBeforePicture();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool Show(int index);

    std::unique_ptr<DizidUiForMac::Ui_CPicturePlayWnd> ui;
    Dizid::CPlaybackPicture* m_pPlaybackPicture = nullptr;
    int m_iCurIndex = 0;
    int m_iPictureCount = 0;
    int m_iTotalCount = 0;
};
