#include "pastrace/RunPanels.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Look.h"
#include "platform/forms/Placement.h"

#include <QBoxLayout>

#include <algorithm>
#include <map>
#include <vector>

namespace qv {

namespace {

/// Takes the room that it is given, if any. Shaping text is most of a card's cost, and a QLabel would do it again to
/// size itself. A comment too long for its line is given none, and wraps as a QLabel does.
class FieldLabel : public QLabel {
public:
    explicit FieldLabel(QSize room) : room_(room) { setTextFormat(Qt::PlainText); }

    QSize sizeHint() const override { return room_.isValid() ? room_ : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override { return room_.isValid() ? room_ : QLabel::minimumSizeHint(); }

private:
    QSize room_;
};

constexpr Colour kStripColour = Rgb(255, 255, 239);
constexpr int kLineHeight = 14;
constexpr int kGap = 4;

const char* const kCaptions[kEarlierRuns] = {"前走", "前二走", "前三走", "前四走", "前五走"};

enum Look : unsigned {
    kCentred = 1 << 0,
    kFramed = 1 << 1,
    kBold = 1 << 2,
    kLarge = 1 << 3,
    kGreenText = 1 << 4,
    kTrend = 1 << 5,   ///< Coloured by what it says.
    kFills = 1 << 6,   ///< Takes what its line has to spare.
    kComment = 1 << 7, ///< Has its line to itself, and wraps when it is longer than its width.
};

struct RunLabel {
    QString field;
    int twips = 0; ///< Its least width.
    unsigned look = 0;
};

// clang-format off
const std::vector<RunLabel> kLines[] = {
    {{"年月日", 975}, {"回", 135, kCentred}, {"場", 375}, {"日", 135, kCentred}, {"R", 375, kCentred},
     {"レース名", 1335, kFills}, {"着順", 375, kCentred | kBold | kLarge}},

    {{"距離", 375}, {"芝ダート", 195}, {"馬場状態", 375}, {"タイム", 615, kCentred | kBold},
     {"前３Ｆ", 375, kCentred}, {"後３Ｆ", 375, kCentred},
     {"コーナー順位1", 255, kCentred | kFramed}, {"コーナー順位2", 255, kCentred | kFramed},
     {"コーナー順位3", 255, kCentred | kFramed}, {"コーナー順位4", 255, kCentred | kFramed},
     {"1(2)着馬名", 1095, kFills}, {"1(2)着タイム差", 375}},

    {{"騎手名", 975}, {"斤量", 375, kCentred}, {"馬具", 1455, kFills}, {"馬体", 210}, {"直前パドック指数", 255},
     {"気配", 615}, {"ＩＤＭ", 495, kCentred | kFramed | kBold | kGreenText}, {"上昇度", 495, kCentred | kBold | kTrend}},

    {{"特記1", 735}, {"特記2", 735}, {"特記3", 735}, {"特記4", 735, kFills}},

    {{"パドックコメント", 4800, kComment}},
    {{"馬具コメント", 4800, kComment}},
    {{"脚元コメント", 4800, kComment}},
    {{"レースコメント", 4800, kComment}},
};
// clang-format on

/// "lbl前3F" for 前３Ｆ, "lbl1_2着馬名" for 1(2)着馬名.
QString LabelName(const QString& field)
{
    return "lbl" + field.normalized(QString::NormalizationForm_KC).replace(u'(', u'_').remove(u')');
}

QFont FontOf(unsigned look, bool shaped = false)
{
    QFont font = Font(kProportionalFont, look & kLarge ? 12 : look & kBold ? 9.75 : 9, look & kBold);
    if (look & kBold)
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1); // thickened digits would swallow the point of a time
    // The font has no rules for the shaper, which would only take a good part of the card's time.
    if (!shaped)
        font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

/// How a text is laid out in the font of a look. Many texts recur in a card, the same in several runs or empty.
class TextSizes {
public:
    struct Text {
        QSize size;
        bool shaped = false;
    };

    const Text& Of(unsigned look, const QString& text)
    {
        look &= kBold | kLarge;
        const auto [at, isNew] = texts_.try_emplace({look, text});
        if (isNew) {
            auto [font, added] = fonts_.try_emplace(look);
            if (added) {
                font->second.font = FontOf(look);
                font->second.own = QRawFont::fromFont(font->second.font);
            }
            at->second.shaped = NeedsShaper(text, font->second.own);
            at->second.size = QFontMetrics(at->second.shaped ? FontOf(look, true) : font->second.font).size(0, text);
        }
        return at->second;
    }

private:
    std::map<unsigned, TextFont> fonts_; ///< By look.
    std::map<std::pair<unsigned, QString>, Text> texts_;
};

/// The room that the field needs in each panel: the width is that of its longest text, except for a comment.
std::vector<QSize> Measure(const RunLabel& entry, const Runs& runs, TextSizes& texts)
{
    const QSize frame = entry.look & kFramed ? QSize(kGap, 2) : QSize(0, 0);
    const QSize least(Twips(entry.twips), kLineHeight);

    std::vector<QSize> sizes;
    for (const FieldRecord& run : runs)
        sizes.push_back(least.expandedTo(texts.Of(entry.look, run.Item(entry.field)).size + frame));
    if (!(entry.look & kComment)) {
        const int widest = std::ranges::max(sizes, {}, &QSize::width).width();
        for (QSize& size : sizes)
            size.setWidth(widest);
    }
    return sizes;
}

void ColourTrend(QLabel& label)
{
    const QString trend = label.text();
    if (trend == "Ａ" || trend == "AA") {
        SetForeColor(label, kRed);
    } else if (trend == "Ｂ" || trend.isEmpty()) {
        SetForeColor(label, kBlue);
    } else {
        SetForeColor(label, kWhite);
        SetBackColor(label, kBlack);
    }
}

void Dress(QLabel& label, unsigned look)
{
    if (look & kCentred)
        label.setAlignment(Qt::AlignCenter);
    if (look & kFramed)
        label.setFrameShape(QFrame::StyledPanel);
    if (look & kGreenText)
        SetForeColor(label, kGreen);
}

/// Adds the line to the foot of every panel.
void AddLine(const std::vector<RunLabel>& line, const Runs& runs, TextSizes& texts,
             const std::vector<QVBoxLayout*>& panels)
{
    std::vector<QHBoxLayout*> rows;
    for (QVBoxLayout* panel : panels) {
        panel->addLayout(rows.emplace_back(new QHBoxLayout));
        rows.back()->setSpacing(kGap);
    }
    for (const RunLabel& entry : line) {
        const QString name = LabelName(entry.field);
        const std::vector<QSize> sizes = Measure(entry, runs, texts);
        for (int i = 0; i < kEarlierRuns; ++i) {
            const QString text = runs[i].Item(entry.field);
            const bool wraps = (entry.look & kComment) && sizes[i].width() > Twips(entry.twips);
            auto* label = Make<FieldLabel>(ArrayName(name, i), wraps ? QSize() : sizes[i]);
            label->setFont(FontOf(entry.look, texts.Of(entry.look, text).shaped));
            label->setText(text);
            if (wraps)
                label->setWordWrap(true);
            Dress(*label, entry.look);
            if (entry.look & kTrend)
                ColourTrend(*label);
            rows[i]->addWidget(label, entry.look & kFills ? 1 : 0);
        }
    }
}

QWidget* MakeStrip(int run)
{
    const QString upright = QString(kCaptions[run]).split(QString(), Qt::SkipEmptyParts).join(u'\n');
    auto* strip = Make<QFrame>(ArrayName("Label2", run));
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setFixedWidth(Twips(495));
    SetBackColor(*strip, kStripColour);
    auto* layout = new QVBoxLayout(strip);
    layout->setContentsMargins({});
    layout->addWidget(MakeLabel(ArrayName("Label1", run), upright), 0, Qt::AlignCenter);
    return strip;
}

} // namespace

QWidget* MakeRunPanels(const Runs& runs)
{
    auto* board = new QWidget;
    SetForeColor(*board, kBlack); // like the grid's, these colours are made for white
    SetBackColor(*board, kWhite);
    auto* grid = new QGridLayout(board);
    grid->setContentsMargins({});
    grid->setSpacing(0);

    std::vector<QVBoxLayout*> panels;
    for (int i = 0; i < kEarlierRuns; ++i) {
        auto* frame = Make<QFrame>(ArrayName("騎手名", i));
        frame->setFrameShape(QFrame::StyledPanel);
        grid->addWidget(MakeStrip(i), i, 0);
        grid->addWidget(frame, i, 1);
        QVBoxLayout* panel = panels.emplace_back(new QVBoxLayout(frame));
        panel->setContentsMargins(kGap, 1, kGap, 2);
        panel->setSpacing(1);
    }
    TextSizes texts;
    for (const auto& line : kLines)
        AddLine(line, runs, texts, panels);
    return board;
}

} // namespace qv
