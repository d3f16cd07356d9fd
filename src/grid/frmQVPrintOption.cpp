/*
 * Edits the print settings, which live in global variables and in the program's INI file. The
 * tables kFlags and kMargins drive everything: the constructor makes one control for each entry,
 * and the OK button reads the controls back in the same order. It checks all margins first, then
 * sets the variables, then writes the file, so a wrong margin changes nothing.
 */
#include "grid/frmQVPrintOption.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Placement.h"
#include "platform/os/IniFile.h"
#include "platform/text/Text.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace qv {
namespace {

const QString kSection = "QVPrintSetting";

/// The control is named after the key.
template <typename T>
struct Setting {
    QString key;
    QString caption;
    // A reference to the global itself: even through the const tables, an assignment changes the
    // setting.
    T& variable;
};

// flags_ and margins_ are matched to these tables by index alone, so the controls must be created
// in table order.
const Setting<bool> kFlags[] = {
    {"PrintSmartPrint", "スマートプリント機能を使う", gPrintSmartPrint},
    {"PrintColor", "印刷時に､カラー印刷を行う", gPrintColor},
};

const Setting<int> kMargins[] = {
    {"PrintMarginBottom", "余白下", gPrintMarginBottom},
    {"PrintMarginLeft", "左", gPrintMarginLeft},
    {"PrintMarginRight", "右", gPrintMarginRight},
    {"PrintMarginTop", "上", gPrintMarginTop},
};

/// Digits alone: the text is stored as typed, and the next start must read the same number from it.
std::optional<int> ParseMargin(const QString& typed)
{
    const QString digits = Trim(typed);
    bool fits = false;
    const int twips = digits.toInt(&fits);
    // Both tests are needed. "-5" and "+5" convert but are not plain digits; an empty text passes
    // as plain but does not convert, and neither does a number too large for an int.
    const bool plain = std::ranges::all_of(digits, IsDigit);
    return fits && plain ? std::optional(twips) : std::nullopt;
}

class MarginBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        // Selecting at once would be undone by that click, which places the cursor.
        QTimer::singleShot(0, this, &QLineEdit::selectAll); // after the click that brought the focus
    }
};

} // namespace

frmQVPrintOption::frmQVPrintOption(QWidget* owner) : Dialog("frmQVPrintOption", "ページ設定", owner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 12);
    for (const auto& flag : kFlags) {
        flags_.push_back(Make<QCheckBox>("chk" + flag.key, flag.caption));
        flags_.back()->setChecked(flag.variable);
        layout->addWidget(flags_.back());
    }

    auto* margins = new QFormLayout;
    margins->setLabelAlignment(Qt::AlignRight);
    for (const auto& margin : kMargins) {
        margins_.push_back(Make<MarginBox>("txt" + margin.key, QString::number(margin.variable)));
        margins->addRow(margin.caption, margins_.back());
    }
    layout->addSpacing(8);
    layout->addLayout(margins);
    layout->addStretch();

    auto* cmdOK = MakeButton("cmdOK", "OK", Guarded("cmdOK_Click", [this] { cmdOK_Click(); }));
    layout->addLayout(MakeButtonRow({cmdOK, MakeCancelButton()}));
    cmdOK->setDefault(true);
    RemoveCloseBox();
    FixSize(*this, Twips(4680, 3810));
}

bool frmQVPrintOption::CheckMargins()
{
    // Only the first wrong box is reported. It gets the focus after the message, and MarginBox
    // then selects its text for retyping.
    const auto wrong = std::ranges::find_if(margins_, [](QLineEdit* box) { return !ParseMargin(box->text()); });
    if (wrong == margins_.end())
        return true;
    MsgBox("余白は 0 以上の整数（twip 単位、567 で約 1 cm）で入力して下さい。", MsgIcon::Exclamation);
    (*wrong)->setFocus();
    return false;
}

void frmQVPrintOption::WriteKeys() const
{
    // The flags are taken from the variables, so cmdOK_Click must have set them before. The
    // margins are taken from their boxes, as typed.
    for (const auto& flag : kFlags)
        WriteIniFlag(QVIni(), kSection, flag.key, flag.variable);
    for (size_t index = 0; const auto& margin : kMargins)
        WriteIniText(QVIni(), kSection, margin.key, margins_[index++]->text());
}

void frmQVPrintOption::cmdOK_Click()
{
    // Nothing has been changed yet, and the dialog stays open for a correction.
    if (!CheckMargins())
        return;

    // The settings hold for this run even when the file cannot be written.
    for (size_t index = 0; const auto& flag : kFlags)
        flag.variable = flags_[index++]->isChecked();
    // Every text has passed CheckMargins, so ParseMargin returns a value here.
    for (size_t index = 0; const auto& margin : kMargins)
        margin.variable = *ParseMargin(margins_[index++]->text());
    // Only the writing is guarded; the dialog is accepted in either case.
    GuardAloud("cmdOK_Click", [this] { WriteKeys(); });
    accept();
}

} // namespace qv
