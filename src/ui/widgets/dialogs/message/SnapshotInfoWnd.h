// The shared snapshot notice: a saved snapshot's picture with its path, linked to its folder.
// A double click opens the picture viewer that the owner of the viewer installed.
#pragma once

#include "ui/widgets/dialogs/message/InformationDlg.h"

#include <functional>

class CSnapshotInfoWnd : public CInformationDlg
{
    Q_OBJECT
public:
    // Opens the picture viewer for a saved file, parented to the given window.
    using ViewerOpener = std::function<void(QWidget* parent, const QString& filePath)>;

    explicit CSnapshotInfoWnd(QWidget* parent = nullptr);

    static void ShowInformationAtScreenRightBottom(const QString& filePath, QWidget* widget);
    static CSnapshotInfoWnd* SharedInstance();
    static void SetViewerOpener(ViewerOpener opener);

    void SetFilePath(const QString& path);
    QString GetFilePath() const { return m_strFilePath; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_strFilePath;
};
