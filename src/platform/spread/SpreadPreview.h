#pragma once

#include "platform/forms/Controls.h"
#include "platform/spread/Printout.h"

class QComboBox;

namespace qv {

/// Shows a sheet as it will print, one page at a time, with paging, zoom and a button that runs `print`.
class SpreadPreview : public QWidget {
public:
    SpreadPreview(const Sheet& sheet, const PrintOptions& options, Handler print);

private:
    class PageView;

    void ShowPage(int page);

    PageView* view_;
    QPushButton* cmdPrevPage;
    QLabel* lblPage;
    QPushButton* cmdNextPage;
    QComboBox* cmbZoom;
};

} // namespace qv
