#include "platform/spread/TextFitter.h"

#include "platform/forms/Look.h"
#include "platform/spread/CaptionBreaks.h"
#include "platform/text/Text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr int kLongestText = 400; ///< More than any column can show.
constexpr int kLongestWord = 12;
constexpr int kLongestFigure = 24;   ///< A text with a digit up to this length is a number, a date or a record.
constexpr int kRemembered = 100'000; ///< In characters.
constexpr int kEntryCost = 10;

constexpr double kNarrowestProse = 0.5;
constexpr double kSqueezeOfCutProse = 0.75;
constexpr double kEndless = 1e6;

/// Prose may lose its end; a word or a figure never does.
bool IsProse(const QString& text)
{
    const bool hasDigit = std::ranges::any_of(text, [](QChar c) { return c.isDigit(); });
    return text.size() > (hasDigit ? kLongestFigure : kLongestWord);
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
    return exact < kNarrowestProse ? exact : std::floor(exact * 16) / 16;
}

QTransform QuarterTurn(QPointF centre)
{
    return QTransform().translate(centre.x(), centre.y()).rotate(90).translate(-centre.x(), -centre.y());
}

FittedLine ShapeLine(const QString& text, const QFont& font, int room, bool mayLoseEnd)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    QTextLine line = FirstLine(layout, kEndless);
    double squeeze = SqueezeFor(line.naturalTextWidth(), room);
    if (squeeze < kNarrowestProse && mayLoseEnd) {
        line = FirstLine(layout, room / kSqueezeOfCutProse);
        squeeze = std::min(kSqueezeOfCutProse, SqueezeFor(line.naturalTextWidth(), room));
    }
    return {line.glyphRuns(),
            {line.x(), line.y() + line.ascent()},
            line.naturalTextWidth() * squeeze,
            QTransform::fromScale(squeeze, 1)};
}

FittedText Shape(const TextFitter::Request& request, Medium medium)
{
    QFont font = Font(request.fontName, request.points, request.bold);
    if (medium == Medium::Paper)
        font.setHintingPreference(QFont::PreferNoHinting);
    const QString text = OnOneLine(request.text);
    if (request.maxLines == 1)
        return {ShapeLine(text, font, request.room, IsProse(text))};

    const QFontMetricsF metrics(font);
    const auto widthOf = [&](QChar character) { return metrics.horizontalAdvance(character); };
    FittedText lines;
    for (const QString& line : BreakCaption(text, request.room, request.maxLines, widthOf)) {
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
        return;
    }
    const QTransform before = painter.transform();
    painter.setTransform(shape * QTransform::fromTranslate(baseline.x(), baseline.y()), true);
    for (const QGlyphRun& run : glyphs)
        painter.drawGlyphRun(-origin, run);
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
    fitted_.insert(request, fitted, request.text.size() + kEntryCost);
    return *fitted;
}

size_t qHash(const TextFitter::Request& request, size_t seed)
{
    return qHashMulti(seed, request.text, request.room, request.bold);
}

} // namespace qv
