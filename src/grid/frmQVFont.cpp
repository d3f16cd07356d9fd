/*
 * Lets the user step the font size up and down and stores it on OK. The label holds the only copy
 * of the chosen size, so cancelling needs no undoing.
 */
#include "grid/frmQVFont.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Look.h"
#include "platform/forms/Placement.h"
#include "platform/forms/UpDown.h"

#include <QGridLayout>
#include <QShortcut>

#include <algorithm>

namespace qv {
namespace {

constexpr int kSmallest = 5;
constexpr int kLargest = 36;
constexpr int kTitleButtons = 120; ///< The pixels beside the caption; some desktops show their buttons regardless.

} // namespace

frmQVFont::frmQVFont(QWidget* owner)
    : Dialog("frmQVFont", "フォントサイズの設定", owner),
      lblFont(MakeBoxedLabel("lblFont", QString::number(ReadFontSize())))
{
    lblFont->setFont(Font(kProportionalFont, 15.75));
    auto* size = new QHBoxLayout;
    size->setSpacing(2);
    size->addWidget(lblFont, 1);
    size->addWidget(MakeUpDown("UpDown1", [this](int step) { UpDown1_Change(step); }));
    // As shortcuts of the dialog the arrow keys change the size whichever control has the focus,
    // instead of moving the focus between the buttons.
    new QShortcut(Qt::Key_Up, this, [this] { UpDown1_Change(1); });
    new QShortcut(Qt::Key_Down, this, [this] { UpDown1_Change(-1); });

    auto* layout = new QGridLayout(this);
    layout->addLayout(size, 0, 0, 1, 2);
    layout->addWidget(MakeButton("cmdOK", "OK", [this] { cmdOK_Click(); }), 1, 0);
    layout->addWidget(MakeCancelButton(), 1, 1);
    RemoveCloseBox();
    // The size is fixed, so the width must allow for a caption longer than the planned one.
    FixSize(*this, Twips(2790, 1545).expandedTo({fontMetrics().horizontalAdvance(windowTitle()) + kTitleButtons, 0}));
}

void frmQVFont::UpDown1_Change(int step)
{
    // The sum is formed in 64 bits, then limited: 36 + 1 stays 36, and a shown 50 becomes 36 with
    // a step either way.
    lblFont->setNum(int(std::clamp<qint64>(lblFont->text().toLongLong() + step, kSmallest, kLargest)));
}

void frmQVFont::cmdOK_Click()
{
    // Accepting stands outside the guarded call, so the dialog closes even if writing fails.
    GuardAloud("cmdOK_Click", [this] { WriteFontSize(lblFont->text().toInt()); });
    accept();
}

} // namespace qv
