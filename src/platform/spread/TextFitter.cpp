#include "platform/spread/TextFitter.h"

#include "platform/forms/Look.h"
#include "platform/spread/CaptionBreaks.h"
#include "platform/spread/FullStops.h"
#include "platform/text/Text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr int kLongestText = 400;    ///< More than any column can show.
constexpr int kRemembered = 100'000; ///< In characters.
constexpr int kEntryCost = 10;

constexpr double kEndless = 1e6;

/// A number, a date, a time or a record: digits with signs, marks and units, but no word. It is never cut.
bool IsFigure(QStringView text)
{
    bool digit = false;
    for (const QChar character : text) {
        switch (character.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
            return false;
        default:
            digit = digit || character.isDigit();
        }
    }
    return digit;
}

/// Lays out as much of the text as that width takes.
QTextLine FirstLine(QTextLayout& layout, double width)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    return line;
}

/// In a few fixed steps, as Qt keeps rendered glyphs for only a few scales.
double SqueezeFor(double width, int room)
{
    if (width <= room)
        return 1;
    const double exact = room / width;
    return exact < kNarrowestText ? exact : std::max(std::floor(exact * 16) / 16, kNarrowestText);
}

/// The length of the longest beginning, in whole characters, that can be read in the room; one character at least.
qsizetype LegibleLength(const QString& text, const QTextLine& line, int room)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype length = characters.toNextBoundary();
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (line.cursorToX(int(end)) * kNarrowestText > room)
            break;
        length = end;
    }
    return length;
}

QTransform QuarterTurn(QPointF centre)
{
    return QTransform().translate(centre.x(), centre.y()).rotate(90).translate(-centre.x(), -centre.y());
}

FittedLine ShapeLine(const QString& text, const QFont& font, int room, bool mayLoseEnd)
{
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    const QTextLine line = FirstLine(layout, kEndless);
    const double squeeze = SqueezeFor(line.naturalTextWidth(), room);
    if (squeeze < kNarrowestText && mayLoseEnd) {
        // Of a text too long to be read condensed, the end gives way.
        QString legible = text.first(LegibleLength(text, line, room));
        while (legible.size() > 1 && legible.back().isSpace())
            legible.chop(1);
        return ShapeLine(legible, font, room, false);
    }
    return {line.glyphRuns(),
            {line.x(), line.y() + line.ascent()},
            line.naturalTextWidth() * squeeze,
            QTransform::fromScale(squeeze, 1),
            text};
}

FittedText Shape(const TextFitter::Request& request, Medium medium)
{
    QFont font = Font(request.fontName, request.points, request.bold);
    if (medium == Medium::Paper)
        font.setHintingPreference(QFont::PreferNoHinting);
    const QString text = OnOneLine(request.text);
    if (!NeedsShaper(text, font))
        font.setStyleStrategy(QFont::PreferNoShaping); // shaping would take most of a card's time for nothing
    if (!request.wrap)
        return {ShapeLine(text, font, request.room, !IsFigure(text))};

    const QFontMetricsF metrics(font);
    const auto widthOf = [&](QChar character) { return metrics.horizontalAdvance(character); };
    FittedText lines;
    for (const QString& line : BreakCaption(text, request.room, widthOf)) {
        lines.push_back(ShapeLine(line, font, request.room, false));
        // Alone on its line, a long-vowel mark stands on end, as in vertical writing.
        if (line == u"ー" && lines.size() > 1)
            lines.back().shape = QuarterTurn(metrics.boundingRect(u'ー').center()) * lines.back().shape;
    }
    return lines;
}

} // namespace

void FittedLine::Draw(QPainter& painter, QPointF baseline) const
{
    if (shape.isIdentity()) {
        for (const QGlyphRun& run : glyphs)
            painter.drawGlyphRun(baseline - origin, run);
        DrawFullStops(painter, fullStops, baseline);
        return;
    }
    const QTransform before = painter.transform();
    painter.setTransform(shape * QTransform::fromTranslate(baseline.x(), baseline.y()), true);
    for (const QGlyphRun& run : glyphs)
        painter.drawGlyphRun(-origin, run);
    DrawFullStops(painter, fullStops, {});
    painter.setTransform(before);
}

TextFitter::TextFitter(Medium medium) : medium_(medium), fitted_(kRemembered) {}

const FittedText& TextFitter::Fit(Request request)
{
    if (request.text.size() > kLongestText)
        request.text = request.text.first(kLongestText);
    request.room = std::max(request.room, 1);
    if (const FittedText* known = fitted_.object(request))
        return *known;

    auto* fitted = new FittedText(Shape(request, medium_));
    if (medium_ == Medium::Screen && request.text.contains(u'.')) {
        for (FittedLine& line : *fitted)
            line.fullStops = TakeFullStops(line.glyphs, line.origin, inks_);
    }
    fitted_.insert(request, fitted, request.text.size() + kEntryCost);
    return *fitted;
}

size_t qHash(const TextFitter::Request& request, size_t seed)
{
    return qHashMulti(seed, request.text, request.room, request.bold);
}

} // namespace qv
