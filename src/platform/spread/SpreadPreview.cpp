/*
 * Shows a printout one page at a time, with buttons to turn pages, a choice of zoom and a print
 * button that runs the caller's handler. ShowPage() passes the page to the view and brings the
 * label and buttons into line with it. The zoom box sends its item's data to the view, which works
 * out the scale, sets its scroll bars by it and paints the page.
 */
#include "platform/spread/SpreadPreview.h"

#include "platform/spread/Printer.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QComboBox>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace qv {
namespace {

// Stands in place of a percentage, both in the zoom box's data and in the view, so it must differ
// from every entry of kZoomPercents.
constexpr int kWholePage = 0;
constexpr int kZoomPercents[] = {50, 75, 100, 150, 200, 300};
constexpr int kSurround = 12;
constexpr int kScrollStep = 30;

/// Centred when it fits, else scrolled.
int Origin(int length, int room, const QScrollBar& bar)
{
    // A page 400 long in a room of 500 starts at 50. One of 800 has a range of 324 and starts
    // between 12 and -312, which leaves the same surround at either end.
    return bar.maximum() == 0 ? (room - length) / 2 : kSurround - bar.value();
}

void SetRange(QScrollBar& bar, int length, int room)
{
    bar.setRange(0, std::max(0, length + 2 * kSurround - room));
    bar.setPageStep(room);
    bar.setSingleStep(kScrollStep);
}

} // namespace

class SpreadPreview::PageView : public QAbstractScrollArea {
public:
    PageView(const Sheet& sheet, const PrintOptions& options) : printout_(sheet, options, PrinterPaper()) {}

    int PageCount() const { return printout_.PageCount(); }
    int Page() const { return page_; }

    // Pages count from 0. The number isn't checked here; ShowPage() keeps it in range by disabling
    // the buttons at both ends.
    void SetPage(int page)
    {
        page_ = page;
        viewport()->update();
    }

    void SetZoom(int percent)
    {
        percent_ = percent;
        UpdateRanges();
        viewport()->update();
    }

protected:
    void resizeEvent(QResizeEvent*) override { UpdateRanges(); }

    void paintEvent(QPaintEvent*) override
    {
        const QSize size = ShownSize();
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), Qt::darkGray);
        painter.translate(Origin(size.width(), viewport()->width(), *horizontalScrollBar()),
                          Origin(size.height(), viewport()->height(), *verticalScrollBar()));
        // Shadow and paper are drawn in view pixels, before the scale is set for the page's
        // content.
        painter.fillRect(QRect({3, 3}, size), QColor(0, 0, 0, 70));
        painter.fillRect(QRect({0, 0}, size), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(Scale(), Scale());
        printout_.PaintPage(painter, page_);
    }

private:
    double Scale() const
    {
        if (percent_ != kWholePage)
            return percent_ / 100.0;
        // The size without scroll bars, so that a bar coming or going can't change the scale. At
        // least one pixel is kept, so the scale stays above zero in a tiny window.
        const QSize room = (maximumViewportSize() - QSize(2 * kSurround, 2 * kSurround)).expandedTo({1, 1});
        return std::min(room.width() / printout_.PageSize().width(), room.height() / printout_.PageSize().height());
    }

    QSize ShownSize() const { return (printout_.PageSize() * Scale()).toSize(); }

    void UpdateRanges()
    {
        // Bars left from a larger zoom still narrow the viewport; measured by that, a whole page
        // could seem too long and keep them.
        const QSize room = percent_ == kWholePage ? maximumViewportSize() : viewport()->size();
        SetRange(*horizontalScrollBar(), ShownSize().width(), room.width());
        SetRange(*verticalScrollBar(), ShownSize().height(), room.height());
    }

    Printout printout_;
    int page_ = 0;
    int percent_ = kWholePage;
};

SpreadPreview::SpreadPreview(const Sheet& sheet, const PrintOptions& options, Handler print)
    : view_(Make<PageView>("picPage", sheet, options)),
      cmdPrevPage(MakeButton("cmdPrevPage", "前ページ(&B)", [this] { ShowPage(view_->Page() - 1); })),
      lblPage(MakeLabel("lblPage")),
      cmdNextPage(MakeButton("cmdNextPage", "次ページ(&N)", [this] { ShowPage(view_->Page() + 1); })),
      cmbZoom(Make<QComboBox>("cmbZoom"))
{
    cmbZoom->addItem("ページ全体", kWholePage);
    for (const int percent : kZoomPercents)
        cmbZoom->addItem(QString::number(percent) + '%', percent);
    // Connected after the items are added, since the first one added becomes current and would
    // already signal a change.
    connect(cmbZoom, &QComboBox::currentIndexChanged, this, [this] { view_->SetZoom(cmbZoom->currentData().toInt()); });

    auto* commands = new QHBoxLayout;
    commands->setContentsMargins(6, 6, 6, 6);
    commands->setSpacing(8);
    for (QWidget* control : std::initializer_list<QWidget*>{cmdPrevPage, lblPage, cmdNextPage, cmbZoom})
        commands->addWidget(control);
    commands->addStretch();
    commands->addWidget(MakeButton("cmdPrint", "印刷(&P)", std::move(print)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(commands);
    layout->addWidget(view_);
    view_->setFocus();
    ShowPage(0);
}

void SpreadPreview::ShowPage(int page)
{
    view_->SetPage(page);
    lblPage->setText(QString("%1 / %2").arg(page + 1).arg(view_->PageCount()));
    cmdPrevPage->setEnabled(page > 0);
    cmdNextPage->setEnabled(page + 1 < view_->PageCount());
}

} // namespace qv
