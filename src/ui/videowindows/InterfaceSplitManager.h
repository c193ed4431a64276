// The layout engine of one play area: holds the page's windows by index, loads the window-layout
// templates (":/template/Default.xml") into its own registry, lays the windows out in one of the
// 17 split types, shows one window maximised over the whole play area and back, and finds the
// window next to a given one in a direction (keyboard moves).  It never owns the windows.
// UI thread only.
#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class CElementConfigManager;
class ElementConfig;

class CInterfaceSplitManager
{
public:
    enum SplitType
    {
        SplitNone = 0,
        Split1x1_1 = 1,
        Split2x2_4,
        Split3x3_6,
        Split3x3_9,
        Split4x4_8,
        Split4x4_10,
        Split4x4_13,
        Split4x4_16,
        Split5x5_10,
        Split5x5_13,
        Split5x5_14,
        Split5x5_17,
        Split5x5_19,
        Split5x5_22,
        Split5x5_25,
        Split7x7_32,
        Split8x8_64,
        SplitTypeCount = Split8x8_64
    };
    enum Direction
    {
        DirLeft = 0,
        DirUp = 1,
        DirRight = 2,
        DirDown = 3
    };

    CInterfaceSplitManager();
    ~CInterfaceSplitManager();
    CInterfaceSplitManager(const CInterfaceSplitManager&) = delete;
    CInterfaceSplitManager& operator=(const CInterfaceSplitManager&) = delete;

    // Reads the template file into the registry; false (registry unchanged) when the file cannot be
    // read or parsed.
    static bool Load(const QString& path, CElementConfigManager& registry);
    // Takes the templates of the file (read when a layout first needs them, a failure ignored; a
    // resource file is parsed once in the process), the play area and the windows as 0, 1, 2 ...
    // and lays them out in the split type (0: nothing is laid out).
    void Init(const QString& path, QWidget* parent, const std::vector<QWidget*>& widgets, int type);

    // True on success or when nothing had to change.
    bool ReDisplay(int type);
    // False when the registry has no such template (the play area keeps its layout).
    bool ReDisplay(const QString& name);
    void SetHideByName(const QString& name);
    void ShowMaximized(QWidget* widget);
    void ShowMaximized(int index);
    void ShowNormal();
    bool Maximized(QWidget* widget) const;
    // The window next to the widget in a direction, or null.
    QWidget* GetWidget(QWidget* widget, Direction direction) const;
    QWidget* GetWidget(int index) const;

    static int GetSuitableLayoutType(int min, int max);
    static int GetWndCountByType(int type);
    static int GetXPlayWndCountByType(int type);
    static QString GetTypeNameBySplitType(int type);
    // 1 for a name that is no split type's.
    static int GetSplitTypeByString(const QString& name);

    void AddWidget(QWidget* widget);
    void SetParent(QWidget* parent) { m_pParent = parent; }
    void Clear();
    int Size() const { return static_cast<int>(m_widgets.size()); }
    int GetSplitType() const { return m_splitType; }
    const ElementConfig* CurrentTemplate() const { return m_pCurrent; }
    CElementConfigManager& Registry()
    {
        LoadPendingTemplates();
        return *m_pRegistry;
    }

private:
    static bool ReadTemplates(const QString& path, std::vector<std::unique_ptr<ElementConfig>>& out);
    void LoadPendingTemplates();
    void ReplaceLayout();
    QWidget* WidgetById(int id) const;

    QMap<int, QPointer<QWidget>> m_widgets;
    int m_splitType = SplitNone;
    const ElementConfig* m_pCurrent = nullptr;
    QPointer<QWidget> m_pParent;
    std::unique_ptr<CElementConfigManager> m_pRegistry;
    bool m_bMaximized = false;
    QString m_templatePath;           // the file Init was last given
    bool m_bTemplatesPending = false; // its templates are not in the registry yet
};
