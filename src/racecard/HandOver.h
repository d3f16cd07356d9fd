#pragma once

#include "db/Racing.h"

#include <QPointer>
#include <QTimer>

namespace qv {

class frmQVView;
class frmQVViewKako;

/// Other programs ask for a race by leaving its key in QVView.ini. A race of this week is shown in the main window,
/// any other in the past-race window, which the main window hosts through this.
class HandOver {
public:
    explicit HandOver(frmQVView& view);
    Q_DISABLE_COPY_MOVE(HandOver)

    /// Looks for the file, and after a start that could not read the races, for them; a file that comes while it is
    /// stopped waits.
    QTimer& timView;

    /// Takes the waiting request, if any. Gives its key when it is a race of this week, which is then selected in the
    /// lists but not yet built.
    RaceKey GetViewRace();

    void timView_Timer();

private:
    void ShowPastRace(const RaceKey& key);

    frmQVView& view_;
    QPointer<frmQVViewKako> past_;
};

} // namespace qv
