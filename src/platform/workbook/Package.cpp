/*
 * Keeps three things in step inside the archive: the parts, the list of their content types, and
 * the relationship parts that link one part to another. Load parses a part into a tree that
 * belongs to the caller, so a change to it counts only after Store has written it back. Add and
 * Remove carry a change through all three, and every step stays in memory.
 */
#include "platform/workbook/Package.h"

#include <QDir>
#include <QSet>

namespace qv::workbook {
namespace {

/// Parsed, a part can take sixteen times its size.
constexpr qsizetype kMaxPartBytes = 32 << 20;

const QString kContentTypes = "[Content_Types].xml";
const QByteArray kDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
const QByteArray kNoLinks = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)";
const QByteArray kNoContentTypes =
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/></Types>)";
// Both places are filled by a single arg call, so a "%1" inside the body would stay as it is.
const QString kPartFrame = R"(<%1 xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">%2</%1>)";
const QString kContentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.%1+xml";

QString FolderOf(const QString& part)
{
    // The slash is kept: "xl/workbook.xml" gives "xl/". A name without a slash gives the empty
    // text, because -1 + 1 takes no characters.
    return part.left(part.lastIndexOf('/') + 1);
}

/// "xl/_rels/workbook.xml.rels" for "xl/workbook.xml".
QString LinksPart(const QString& owner)
{
    // For the empty owner this gives "_rels/.rels", which holds the links of the package itself.
    const QString folder = FolderOf(owner);
    return folder + "_rels/" + owner.mid(folder.size()) + ".rels";
}

// Turns a link's target into a name in the archive. From "xl/workbook.xml", both "styles.xml" and
// "/xl/styles.xml" become "xl/styles.xml"; cleanPath also resolves any "../".
QString TargetOf(Node link, const QString& owner)
{
    const QString target = Get(link, "Target");
    return QDir::cleanPath(target.startsWith('/') ? target.mid(1) : FolderOf(owner) + target);
}

QString LinkType(const PartKind& kind)
{
    return kRelationshipsNamespace + '/' + kind.link;
}

QString UnusedId(const std::vector<Link>& links)
{
    // The lowest free number wins: beside rId1 and rId3 the result is rId2.
    QSet<QString> used;
    for (const Link& link : links)
        used << link.id;
    for (int number = 1;; ++number) {
        if (const QString id = "rId" + QString::number(number); !used.contains(id))
            return id;
    }
}

void RemoveContentType(Node types, const QString& part)
{
    for (const Node type : Children(types, "Override")) {
        if (Get(type, "PartName").compare('/' + part, Qt::CaseInsensitive) == 0)
            Remove(type);
    }
}

Document Parse(const QByteArray& bytes, const QString& part)
{
    // A text of one blank is a cell's content. The format allows no document type, which is where entities hide.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype;
    Document document;
    // The size is checked before parsing takes memory. These options leave no node for a
    // declaration or a comment at the top, so a second child means a document type or another root
    // element.
    if (bytes.size() > kMaxPartBytes || !document.load_buffer(bytes.constData(), bytes.size(), kOptions) ||
        document.first_child() != document.last_child())
        throw Unreadable(part);
    return document;
}

} // namespace

Package::Package()
{
    // Add loads this list, so it must exist before the first part does.
    archive_.Write(kContentTypes, kNoContentTypes);
}

Document Package::Load(const QString& part, std::string_view root) const
{
    Document document = Parse(archive_.Read(part), part);
    if (!root.empty() && LocalName(document.document_element().name()) != root)
        throw Unreadable(part);
    return document;
}

void Package::Store(const QString& part, const Document& document)
{
    // Parsing drops the XML declaration, so it is put in front again here.
    archive_.Write(part, kDeclaration + Serialised(document));
}

Document Package::LoadLinks(const QString& owner) const
{
    const QString part = LinksPart(owner);
    // A part without links need not have a relationship part. The empty list that stands in for it
    // enters the archive only if the caller stores it.
    return archive_.Contains(part) ? Load(part, "Relationships") : Parse(kNoLinks, part);
}

std::vector<Link> Package::LinksOf(const QString& owner) const
{
    const Document document = LoadLinks(owner);
    std::vector<Link> links;
    for (const Node link : Children(document.document_element(), "Relationship"))
        links.push_back({Get(link, "Id"), Get(link, "Type"), TargetOf(link, owner)});
    return links;
}

QString Package::Linked(const QString& owner, const PartKind& kind) const
{
    for (const Link& link : LinksOf(owner)) {
        if (link.type == LinkType(kind))
            return link.part;
    }
    return {};
}

Link Package::Add(const QString& owner, const PartKind& kind, const QString& part, const QString& body)
{
    archive_.Write(part, kDeclaration + kPartFrame.arg(kind.root, body).toUtf8());

    const Document types = Load(kContentTypes, "Types");
    // An entry left over for the same name would give the part two content types.
    RemoveContentType(types.document_element(), part);
    Append(types.document_element(), "Override",
           {{"PartName", '/' + part}, {"ContentType", kContentType.arg(kind.contentType)}});
    Store(kContentTypes, types);

    // The id is chosen from the links as they are before the new one is appended.
    const Link link{UnusedId(LinksOf(owner)), LinkType(kind), part};
    const QString folder = FolderOf(owner);
    // Within the owner's folder the target is relative: "xl/styles.xml" becomes "styles.xml" for
    // "xl/workbook.xml". Elsewhere it starts with a slash, which TargetOf reads back as a full
    // name.
    const QString target = part.startsWith(folder) ? part.mid(folder.size()) : '/' + part;
    const Document links = LoadLinks(owner);
    Append(links.document_element(), "Relationship", {{"Id", link.id}, {"Type", link.type}, {"Target", target}});
    Store(LinksPart(owner), links);
    return link;
}

// Takes away the part, its own relationship part, its content type and the owner's links to it.
// Parts that it linked to itself stay in the archive.
void Package::Remove(const QString& owner, const QString& part)
{
    archive_.Remove(part);
    archive_.Remove(LinksPart(part));

    const Document types = Load(kContentTypes, "Types");
    RemoveContentType(types.document_element(), part);
    Store(kContentTypes, types);

    const Document links = LoadLinks(owner);
    for (const Node link : Children(links.document_element(), "Relationship")) {
        // This comparison heeds case, so `part` must be spelled as LinksOf gives it.
        if (TargetOf(link, owner) == part)
            workbook::Remove(link);
    }
    Store(LinksPart(owner), links);
}

} // namespace qv::workbook
