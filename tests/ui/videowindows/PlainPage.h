// A video window's page that does nothing it is asked and offers no group or camera, for tests
// that give a window a page: a test's page overrides what the test looks at.  UI thread.
#pragma once

#include "ui/PreviewPlayWnd/PreviewWndPage.h"

#include <QWidget>

class CPlainPage : public CPreviewWndPage
{
public:
    QWidget* PageWidget() override { return &m_widget; }
    void StopPlayWndPreview(CPreviewPlayWnd*) override {}
    void SetSelectedPlayWnd(CPreviewPlayWnd*, bool) override {}
    CPreviewPlayWnd* GetSelectedPlayWnd() const override { return nullptr; }
    void UpdateBottomState() override {}
    void ShowStreamState(const Dizid::CHandle<Dizid::CStream>&) override {}
    void ShowSnapshotWnd(const QString&) override {}
    void FullScreenCtrl() override {}
    bool IsFullScreen() const override { return false; }
    bool IsFullPlayArea(const CPreviewPlayWnd*) const override { return false; }
    bool IsMultiCyclePreview() const override { return false; }
    bool IsMainViewAndStreamConfigInSameFrame() const override { return false; }
    bool UiStartStreamPreview(Dizid::CHandle<Dizid::CStream>&, CPreviewPlayWnd*) override { return false; }
    Dizid::CHandle<Dizid::CGroup> GetGroup(int) const override { return {}; }
    Dizid::CHandle<Dizid::CStream> GetStream(int, int) const override { return {}; }

    QWidget m_widget; // the page as a widget
};
