/*
 * Fills a dialog with a preview of one sheet and gives it a callback that prints that sheet with
 * the same options.
 */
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
    // The lambda holds its own copies of sheet and options, so printing does not depend on the
    // caller's objects.
    const auto print = [sheet, options] { GuardAloud("vaSpreadPreview1", [&] { PrintSheet(sheet, options); }); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(Make<SpreadPreview>("vaSpreadPreview1", sheet, options, print));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setMinimumSize(Twips(4680, 3195).expandedTo(minimumSizeHint()));
    resize(screen()->availableSize() * 0.75); // at its least size no card could be read
}

} // namespace qv
