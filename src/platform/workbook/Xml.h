#pragma once

#include <QString>

#include <pugixml.hpp>

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

// Elements go by their local names, as some programs write "x:row" for "row"; a new one takes its parent's prefix.
namespace qv::workbook {

using Document = pugi::xml_document;
using Node = pugi::xml_node;
using Attributes = std::initializer_list<std::pair<const char*, QString>>;

std::string_view LocalName(std::string_view name);

Node Child(Node parent, std::string_view name);
std::vector<Node> Children(Node parent, std::string_view name);

QString Get(Node element, const char* attribute);
void Set(Node element, const char* attribute, const QString& value);
void Set(Node element, const char* attribute, qint64 value);
void Remove(Node element);

/// A new child before `next`, or at the end when that is null.
Node Insert(Node parent, Node next, std::string_view name, Attributes attributes = {});
Node Append(Node parent, std::string_view name, Attributes attributes = {});

/// The child of that name. A missing one is made where the schema wants it: right behind those named in `after`.
Node Ensure(Node parent, std::string_view name, std::initializer_list<std::string_view> after = {});

QByteArray Serialised(Node node);

/// The text with "_x0001_" for what XML cannot hold, as the workbook format has it.
QString Escaped(const QString& text);

} // namespace qv::workbook
