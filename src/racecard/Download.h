#pragma once

// Bringing the card up to date on race day.
namespace qv {

class frmQVView;

/// Has Zeller fetch today's pre-race data, renews what is derived from them and shows the card again. Meanwhile the
/// window paints, but takes neither input nor a handed-over race.
void mnuDownload_Click(frmQVView& view);

/// Shows what other programs have loaded since the card was built. After a start that could not read the races, it
/// reads them again or says why it still cannot.
void mnuReplace_Click(frmQVView& view);

} // namespace qv
