// The "Copy to" dialog of the camera configuration page: the cameras a page's settings may be
// copied to, each with a check mark.  The page offers only cameras the user may configure.
// UI thread.
#pragma once

#include <QDialog>

#include <vector>

class QListWidget;

class CStreamCfgCopy : public QDialog
{
    Q_OBJECT
public:
    struct tagCandidate
    {
        int camera = -1;
        QString name;
    };

    CStreamCfgCopy(QWidget* parent, const std::vector<tagCandidate>& candidates,
                   const std::vector<int>& chosen);

    // The checked cameras, in the list's order.
    std::vector<int> Chosen() const;
    QListWidget* List() const { return m_pList; }

private:
    QListWidget* m_pList;
};
