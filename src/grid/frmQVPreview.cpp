#include "grid/frmQVPreview.h"

#include "app/Guard.h"
#include "platform/forms/Placement.h"
#include "platform/spread/Printer.h"
#include "platform/spread/SpreadPreview.h"

#include <QBoxLayout>
#include <QScreen>

namespace qv {

frmQVPreview::frmQVPreview(const Sheet& sheet, const PrintOptions& options, QWidget* owner)
    : Dialog("frmQVPreview", "印刷プレビュー", owner)
{
    const auto print = Guarded("vaSpreadPreview1", [sheet, options] { PrintSheet(sheet, options); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(Make<SpreadPreview>("vaSpreadPreview1", sheet, options, print));

    // At its smallest the window shows no more than the page's outline, so it opens large enough to read.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setMinimumSize(Twips(4680, 3195).expandedTo(minimumSizeHint()));
    resize(QSize(1000, 760).boundedTo(screen()->availableSize() * 0.9));
}

} // namespace qv
