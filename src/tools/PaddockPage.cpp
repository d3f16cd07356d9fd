/*
 * Builds the address of a race day's report and cuts the fetched page down to a title and its
 * text. PaddockPath gives the path, PageAddress joins it to the server, and CutPage works by plain
 * text search on the page once it has arrived.
 */
#include "tools/PaddockPage.h"

namespace qv {
namespace {

std::optional<QString> After(const QString& text, QStringView tag)
{
    const qsizetype at = text.indexOf(tag);
    return at < 0 ? std::nullopt : std::optional(text.mid(at + tag.size()));
}

/// The whole text when the tag is missing.
QString Before(const QString& text, QStringView tag)
{
    // indexOf gives -1 for a missing tag, and left(-1) returns the whole string.
    return text.left(text.indexOf(tag));
}

} // namespace

QString PaddockPath(const QString& date, const QString& region)
{
    if (region != "E" && region != "W")
        return {};
    // 2019/12/08 with region E gives /member/20191208/tyokuzen/p_p/padock_e.html.
    return "/member/" + QString(date).remove(u'/') + "/tyokuzen/p_p/padock_" + region.toLower() + ".html";
}

std::optional<QUrl> PageAddress(const QString& server, const QString& path)
{
    const QUrl address(server.chopped(server.endsWith(u'/') ? 1 : 0) + path);
    const bool web = address.scheme() == "http" || address.scheme() == "https";
    return address.isValid() && web && !address.host().isEmpty() ? std::optional(address) : std::nullopt;
}

PaddockReport CutPage(QString page)
{
    // Done first, so that a CRLF after the PRE tag is one character by the time mid(1) drops it.
    page.replace("\r\n", "\n");

    PaddockReport report;
    if (const auto rest = After(page, u"<TITLE>"); rest && rest->contains(u"</TITLE>"))
        report.title = Before(*rest, u"</TITLE>");

    const auto block = After(page, u"<PRE>");
    report.text = Before(block ? block->mid(1) : page, u"</PRE>"); // the tag's own line break is not shown
    return report;
}

} // namespace qv
