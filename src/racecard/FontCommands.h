#pragma once

// The main window's menu of font sizes. Choosing an entry ticks it by itself.
namespace qv {

class frmQVView;

void mnuFontL_Click(frmQVView& view);
void mnuFontM_Click(frmQVView& view);
void mnuFontS_Click(frmQVView& view);
void mnuFontE_Click(frmQVView& view);

/// Ticks the entry that stands for that size.
void TickFontSize(frmQVView& view, int points);

} // namespace qv
