#pragma once

// The main window's printing: page setup, preview, the card on show, and all the races of a venue or a day.
namespace qv {

class frmQVView;

void mnuUser_Click(frmQVView& view);
void mnuPreview_Click(frmQVView& view);
void mnuPrint_Click(frmQVView& view);

// Each race is shown in the selected tab and printed as a job of its own; the first failure ends the run.
void mnuPrintJo_Click(frmQVView& view);
void mnuPrintToday_Click(frmQVView& view);

} // namespace qv
