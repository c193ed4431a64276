// A handle on one element of the shared XML document (CXMLManager).  Copies refer to
// the same element; a default handle is null, and every operation on a null handle
// does nothing and reports failure, an empty result or a null handle.  Names and
// values cross as UTF-8 byte strings.
//
// Threads: user-interface thread only.
#pragma once

#include <QDomElement>
#include <QString>

#include <string>

class CGenericDS
{
public:
    CGenericDS() = default;
    explicit CGenericDS(const QDomElement& element) : m_element(element) {}

    bool IsNull() const { return m_element.isNull(); }
    QDomElement Element() const { return m_element; }

    // Loads the file into the shared document; on success this handle is its root.
    bool LoadXML(const QString& path);
    // Saves the whole shared document (false when the file could not be written).
    bool SaveXML(const QString& path) const;
    // A new shared document declaring GB2312, with this handle on its new root.
    bool CreateASRoot(const std::string& name);
    CGenericDS CreateChild(const std::string& name);

    int GetNumberOfChildren() const;
    CGenericDS GetChild(int index) const;
    // The first descendant element of that name, in document order.
    CGenericDS GetChildByName(const std::string& name) const;
    std::string GetName() const;

    bool SetValue(const std::string& text);
    bool SetAttribute(const QString& name, const QString& value);
    // True when the attribute is present and not empty.
    bool GetAttribute(const std::string& name, std::string& out) const;
    bool GetAttribute(const std::string& name, int& out) const;
    bool GetAttribute(const std::string& name, double& out) const;

    // Read the first text child; false (and -1, false, -1.0 or all ones) without one.
    bool GetValue(std::string& out) const;
    bool GetValue(int& out) const;
    bool GetValue(bool& out) const;
    bool GetValue(double& out) const;
    bool GetValue(unsigned long& out) const;

private:
    bool FirstText(QString& text) const;
    QString Attribute(const std::string& name) const;

    QDomElement m_element;
};
