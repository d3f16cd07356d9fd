#pragma once

#include "platform/workbook/Archive.h"
#include "platform/workbook/Xml.h"

namespace qv::workbook {

inline const QString kRelationshipsNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

/// What a part is to the part that links to it.
struct PartKind {
    const char* link;        ///< The last word of the relationship type.
    const char* contentType; ///< The word of its own in the content type.
    const char* root;        ///< The root element.
};

constexpr PartKind kWorkbookPart{"officeDocument", "sheet.main", "workbook"};
constexpr PartKind kWorksheetPart{"worksheet", "worksheet", "worksheet"};
constexpr PartKind kStylesPart{"styles", "styles", "styleSheet"};
constexpr PartKind kCalcChainPart{"calcChain", "calcChain", "calcChain"};

struct Link {
    QString id;
    QString type;
    QString part;
};

/// The XML parts in a workbook's archive and the links between them. The empty name stands for the package itself.
class Package {
public:
    /// A package without parts.
    Package();
    explicit Package(const QString& path) : archive_(path) {}

    const Archive& Files() const { return archive_; }

    /// An Error unless the part is well formed and, when a `root` is named, has that root element.
    Document Load(const QString& part, std::string_view root = {}) const;
    void Store(const QString& part, const Document& document);

    std::vector<Link> LinksOf(const QString& owner) const;

    /// The part of that kind that `owner` links to, or empty.
    QString Linked(const QString& owner, const PartKind& kind) const;

    /// A new part with `body` in its root element.
    Link Add(const QString& owner, const PartKind& kind, const QString& part, const QString& body);
    void Remove(const QString& owner, const QString& part);

private:
    Document LoadLinks(const QString& owner) const;

    Archive archive_;
};

} // namespace qv::workbook
