#include "platform/spread/TextFitter.h"

#include "platform/forms/Look.h"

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

constexpr double kSqueezeBeforeWrapping = 0.8;
constexpr double kNarrowestProse = 0.5;
constexpr double kSqueezeOfCutProse = 0.75;
constexpr double kEndless = 1e6;

QString OnOneLine(QString text)
{
    text.replace("\r\n", " ");
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator)
            character = u' ';
    }
    return text;
}

/// Prose may lose its end; a word or a figure never does.
bool IsProse(const QString& text)
{
    const bool hasDigit = std::ranges::any_of(text, [](QChar c) { return c.isDigit(); });
    return text.size() > (hasDigit ? kLongestFigure : kLongestWord);
}

/// Breaks the text at that width, into `maxLines` at most, and gives the width of the widest line.
double Break(QTextLayout& layout, double width, int maxLines)
{
    double widest = 0;
    layout.beginLayout();
    for (int count = 0; count < maxLines; ++count) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

/// Breaks the whole text into that many lines of about one length.
double BreakEvenly(QTextLayout& layout, double wholeWidth, int lines)
{
    const double step = std::max(1.0, wholeWidth / 100);
    for (double width = wholeWidth / lines;; width += step) {
        const double widest = Break(layout, width, lines + 1);
        if (layout.lineCount() <= lines)
            return widest;
    }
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

FittedText Shape(const TextFitter::Request& request, Medium medium)
{
    QFont font = Font(request.fontName, request.points, request.bold);
    if (medium == Medium::Paper)
        font.setHintingPreference(QFont::PreferNoHinting);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    QTextLayout layout(OnOneLine(request.text), font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const double wholeWidth = Break(layout, kEndless, 1);
    double width = wholeWidth;
    for (int lines = 2; lines <= request.maxLines && width * kSqueezeBeforeWrapping > request.room; ++lines)
        width = BreakEvenly(layout, wholeWidth, lines);

    FittedText fitted{.squeeze = SqueezeFor(width, request.room)};
    if (fitted.squeeze < kNarrowestProse && request.maxLines == 1 && IsProse(request.text))
        fitted.squeeze =
            std::min(kSqueezeOfCutProse, SqueezeFor(Break(layout, request.room / kSqueezeOfCutProse, 1), request.room));
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        fitted.lines.push_back({line.glyphRuns(), {line.x(), line.y() + line.ascent()}, line.naturalTextWidth()});
        if (index > 0 && layout.text().mid(line.textStart(), line.textLength()) == u"ー")
            fitted.lines.back().turn = QuarterTurn(QFontMetricsF(font).boundingRect(u'ー').center());
    }
    return fitted;
}

} // namespace

void FittedText::Draw(QPainter& painter, const Line& line, QPointF baseline) const
{
    if (squeeze == 1 && line.turn.isIdentity()) {
        for (const QGlyphRun& glyphs : line.glyphs)
            painter.drawGlyphRun(baseline - line.origin, glyphs);
        return;
    }
    const QTransform before = painter.transform();
    painter.setTransform(line.turn * QTransform(squeeze, 0, 0, 1, baseline.x(), baseline.y()), true);
    for (const QGlyphRun& glyphs : line.glyphs)
        painter.drawGlyphRun(-line.origin, glyphs);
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
