// One live window frame: its id, the pages its tabs hold in tab order and the page in
// front.  Deleting the record deletes a parentless (detached) frame it names, unless
// the record was detached first.
#pragma once

#include "module/Public/ClientCodes.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class CClientWriterProperty
{
public:
    using FrameType = qDizid::struFrameTypeData::FrameType;

    virtual ~CClientWriterProperty();

    void SetWnd(int id, QWidget* window, QWidget* parentWindow);
    // Forget the windows: deleting the record then leaves them alone.
    void Detach();

    void SetCurrentValue(FrameType type) { m_eCurrentValue = type; }
    // Inserts at index clamped to 0..count.
    void InsertValue(int index, FrameType type);
    // Removes the first occurrence; false when absent.
    bool RemoveValue(FrameType type) { return m_listValues.removeOne(type); }
    // Moves one entry when both indexes are valid.
    void MoveValue(int from, int to);
    bool IsHasValue(FrameType type) const { return m_listValues.contains(type); }

    int m_nId = -1;
    QPointer<QWidget> m_pParentWnd;
    QPointer<QWidget> m_pWnd;
    FrameType m_eCurrentValue = qDizid::struFrameTypeData::ControlPanel;
    QList<FrameType> m_listValues;
};
