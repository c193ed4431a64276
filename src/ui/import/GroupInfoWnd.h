// The name dialog of the group editor: adds a group, renames a group or a camera.  Confirm and
// Return check the trimmed name: empty is refused, the name it opened with closes as rejected
// (nothing to change), a name past its record's BytesKept() of UTF-8 is refused at the field as typed, a
// group name that another group bears is refused (byte for byte, letter case counts); otherwise it
// closes as accepted.  UI thread.
#pragma once

#include "ui/widgets/dialogs/busy/InputInfoDlg.h"

#include <cstddef>

class CGroupInfoWnd : public CInputInfoDlg
{
    Q_OBJECT
public:
    enum ItemType
    {
        Group = 0,
        Camera = 1,
    };

    CGroupInfoWnd(QWidget* parent, ItemType type);
    ~CGroupInfoWnd() override;

    void SetName(QString name) override;
    // Bytes of UTF-8 the record keeps of the name: a group's 64, a camera's 128.
    static size_t BytesKept(ItemType type);

public slots:
    void OnSaveData();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_strInitialName;
    ItemType m_type;
};
