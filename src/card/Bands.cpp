#include "card/Bands.h"

#include "platform/forms/Controls.h"
#include "platform/forms/FullStops.h"
#include "platform/forms/Look.h"
#include "platform/forms/Placement.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

namespace qv {
namespace {

constexpr int kBoxHeight = 22;

/// One bold line that is condensed, not cut, where it is too long for its place.
class FittedLabel : public QLabel {
public:
    explicit FittedLabel(Qt::Alignment alignment)
    {
        setTextFormat(Qt::PlainText);
        setAlignment(alignment);
        setFont(Font(kProportionalFont, 9, true));
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const int needed = std::max(fontMetrics().horizontalAdvance(text()) + 1, width());
        QPainter painter(this);
        painter.scale(double(width()) / needed, 1);
        DrawText(painter, QRect(0, 0, needed, height()), int(alignment()) | Qt::TextSingleLine, text());
    }
};

QFrame* MakeShape(const QString& name, QLabel* label, int margin)
{
    auto* shape = Make<FrameWithoutLayout>(name, label, QMargins(margin, 0, margin, 0));
    shape->setFrameShape(QFrame::StyledPanel);
    shape->setFixedHeight(kBoxHeight);
    return shape;
}

} // namespace

SelectionBand::SelectionBand() : weather_(MakeBox("lbl天候", "小雨")), going_(MakeBox("lbl馬場状態", "稍重"))
{
    weather_->setToolTip("天候");
    going_->setToolTip("馬場状態");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(3);
    layout->addWidget(weather_);
    layout->addWidget(going_);
}

void SelectionBand::SetControls(QWidget* date, QWidget* venue, QWidget* race)
{
    const std::pair<QLabel*, QWidget*> pairs[] = {{MakeLabel("Label3", "日付"), date},
                                                  {MakeLabel("Label1", "場名"), venue},
                                                  {MakeLabel("Label2", "ﾚｰｽ番号"), race}};
    auto* row = static_cast<QHBoxLayout*>(layout());
    int place = 0;
    for (const auto& [caption, control] : pairs) {
        row->insertWidget(place++, caption);
        row->insertWidget(place++, control);
        row->insertSpacing(place++, 6);
    }
}

QLabel* SelectionBand::MakeBox(const QString& name, const QString& sample)
{
    QLabel* box = MakeBoxedLabel(name);
    box->setFont(Font(kProportionalFont, 9.75));
    box->setBackgroundRole(QPalette::Base);
    box->setAutoFillBackground(true);
    box->setFixedSize(box->fontMetrics().horizontalAdvance(sample) + 16, kBoxHeight);
    return box;
}

CommentBand::CommentBand()
    : lblCheckRace(Make<FittedLabel>("lblCheckRace", Qt::AlignCenter)),
      lblProgram(Make<FittedLabel>("lblProgram", Qt::AlignLeft | Qt::AlignVCenter)),
      Shape2(MakeShape("Shape2", lblCheckRace, 1))
{
    lblCheckRace->setToolTip("注目レース一言コメント。ダブルクリックで編集ができます");
    lblCheckRace->installEventFilter(this);
    Shape2->setFixedWidth(Twips(915));
    ShowLabel({});

    QFrame* Shape1 = MakeShape("Shape1", lblProgram, Twips(120));
    SetBackColor(*Shape1, Rgb(255, 255, 239));
    SetAccentColor(*lblProgram, kGrey);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(Twips(45));
    layout->addWidget(Shape2);
    layout->addWidget(Shape1, 1);
}

void CommentBand::ShowLabel(const RaceLabel& label)
{
    lblCheckRace->setText(label.text);
    SetForeColor(*lblCheckRace, label.colours.fore);
    SetBackColor(*Shape2, label.colours.back);
}

bool CommentBand::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    Q_EMIT LabelDblClick();
    return true;
}

} // namespace qv
