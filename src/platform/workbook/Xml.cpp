#include "platform/workbook/Xml.h"

#include <QRegularExpression>

#include <algorithm>

namespace qv::workbook {
namespace {

bool XmlHolds(const QString& text, qsizetype at)
{
    const QChar unit = text[at];
    if (unit.isHighSurrogate())
        return at + 1 < text.size() && text[at + 1].isLowSurrogate();
    if (unit.isLowSurrogate())
        return at > 0 && text[at - 1].isHighSurrogate();
    return unit == '\t' || unit == '\n' || (unit.unicode() >= 0x20 && unit.unicode() < 0xFFFE);
}

/// A reader would take "_x0041_" for "A", unless its first underscore is escaped in turn.
bool LooksEscaped(const QString& text, qsizetype at)
{
    static const QRegularExpression code("^_x[0-9A-Fa-f]{4}");
    return text[at] == '_' && code.match(text.mid(at, 6).toLatin1()).hasMatch();
}

} // namespace

std::string_view LocalName(std::string_view name)
{
    return name.substr(name.find(':') + 1);
}

Node Child(Node parent, std::string_view name)
{
    return parent.find_child([name](Node child) { return LocalName(child.name()) == name; });
}

std::vector<Node> Children(Node parent, std::string_view name)
{
    std::vector<Node> children;
    for (const Node child : parent) {
        if (LocalName(child.name()) == name)
            children.push_back(child);
    }
    return children;
}

QString Get(Node element, const char* attribute)
{
    return element.attribute(attribute).value();
}

void Set(Node element, const char* attribute, const QString& value)
{
    if (!element.attribute(attribute))
        element.append_attribute(attribute);
    element.attribute(attribute).set_value(value.toUtf8().constData());
}

void Set(Node element, const char* attribute, qint64 value)
{
    Set(element, attribute, QString::number(value));
}

void Remove(Node element)
{
    element.parent().remove_child(element);
}

Node Insert(Node parent, Node next, std::string_view name, Attributes attributes)
{
    const std::string_view parentName = parent.name();
    const std::string qualified = std::string(parentName.substr(0, parentName.find(':') + 1)).append(name);
    const Node child =
        next ? parent.insert_child_before(qualified.c_str(), next) : parent.append_child(qualified.c_str());
    for (const auto& [attribute, value] : attributes)
        Set(child, attribute, value);
    return child;
}

Node Append(Node parent, std::string_view name, Attributes attributes)
{
    return Insert(parent, {}, name, attributes);
}

Node Ensure(Node parent, std::string_view name, std::initializer_list<std::string_view> after)
{
    if (const Node present = Child(parent, name))
        return present;

    Node next = parent.first_child();
    for (const Node child : parent) {
        if (std::ranges::count(after, LocalName(child.name())) > 0)
            next = child.next_sibling();
    }
    return Insert(parent, next, name);
}

QByteArray Serialised(Node node)
{
    struct Writer : pugi::xml_writer {
        void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), size); }
        QByteArray bytes;
    } writer;
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.bytes;
}

QString Escaped(const QString& text)
{
    QString escaped;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (XmlHolds(text, at) && !LooksEscaped(text, at))
            escaped += text[at];
        else
            escaped += QString::asprintf("_x%04X_", text[at].unicode());
    }
    return escaped;
}

} // namespace qv::workbook
