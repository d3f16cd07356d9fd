/*
 * Lays out and runs a dialog for a short comment and a memo. A derived class makes its own
 * controls and passes them to LayOut, which stacks toolbar, help, controls, comment, memo and
 * status bar. On saving, the button handler asks the derived class in turn for its check, its
 * fields and its row, adds the comment and writes. The dialog closes after the write, so an
 * exception on the way leaves it open with the text still in it.
 */
#include "tools/NoteDialog.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/forms/Look.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Placement.h"
#include "platform/text/Text.h"

#include <QBoxLayout>
#include <QStatusBar>

namespace qv {
namespace {

constexpr int kCommentLength = 40;
constexpr int kLeastMemoHeight = 80;
constexpr Colour kHelpYellow = Rgb(255, 255, 128);

/// A wrapped text that keeps the height of its lines at whatever width it is given, or the memo below, which takes
/// what room there is, would take some of it.
class HelpText : public QLabel {
protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        // The height that the wrapped lines need depends on the width, so it is worked out anew
        // after each resize.
        setMinimumHeight(heightForWidth(width()));
    }
};

QLabel* MakeHelp(const QStringList& lines)
{
    auto* help = Make<HelpText>("lblHelp");
    // As plain text, a "<" in the help is shown and not taken for markup.
    help->setTextFormat(Qt::PlainText);
    help->setText(lines.join(u'\n'));
    help->setWordWrap(true);
    help->setMargin(4);
    SetForeColor(*help, kBlack);
    SetBackColor(*help, kHelpYellow);
    return help;
}

} // namespace

NoteDialog::NoteDialog(const QString& name, const QString& caption, QWidget* owner)
    : Dialog(name, caption, owner), txtUser(Make<LineBox>("txtUser", kCommentLength)),
      txtUserMemo(Make<MemoBox>("txtUserMemo"))
{
}

QLabel* NoteDialog::MakeKeyLabel(const QString& name, const QString& key)
{
    QLabel* label = MakeLabel(name, key);
    // The label goes into no layout, so nothing else would give it a parent to own and delete it.
    // Hidden, it does not show up in the window's corner.
    label->setParent(this);
    label->hide();
    return label;
}

void NoteDialog::LayOut(QSize size, const QStringList& help, QLayout* controls)
{
    const auto heading = [](const QString& title, const QString& remark) {
        auto* row = new QHBoxLayout;
        row->addWidget(MakeLabel({}, title));
        // The stretch goes to the remark, so the title keeps its own width and the remark follows
        // it directly.
        row->addWidget(MakeRemark(remark), 1);
        return row;
    };
    auto* body = new QVBoxLayout;
    body->setContentsMargins(Twips(120), 0, Twips(120), 0);
    body->setSpacing(6);
    body->addWidget(MakeHelp(help));
    if (controls)
        body->addLayout(controls);
    body->addLayout(heading("■ユーザ短評", "（４０文字以内）"));
    body->addWidget(txtUser);
    body->addLayout(heading("■ユーザメモ", "（文字数に制限はありません）"));
    body->addWidget(txtUserMemo, 1);
    txtUserMemo->setMinimumHeight(kLeastMemoHeight);
    // Ignored leaves the memo's preferred height out of the layout; it gets what the other rows
    // leave over, but at least the minimum set above.
    txtUserMemo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    const auto click = [this](const QString& key) { Guard("tlbMain_ButtonClick", [&] { tlbMain_ButtonClick(key); }); };
    auto* stbStatus = Make<QStatusBar>("stbStatus");
    stbStatus->setSizeGripEnabled(false);

    // Set on the dialog, this layout makes it the parent of the widgets placed in it, those of
    // `body` included.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins({});
    frame->setSpacing(2);
    frame->addWidget(
        MakeToolBar("tlbMain", 32, {{"tlbSave", "save", "保存して閉じる"}, {"tlbQuit", "quit", "閉じる"}}, click));
    frame->addLayout(body, 1);
    frame->addWidget(stbStatus);
    FixSize(*this, size);
}

QLabel* NoteDialog::MakeRemark(const QString& text)
{
    QLabel* remark = MakeLabel({}, text);
    SetAccentColor(*remark, kRed);
    return remark;
}

void NoteDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape ends a conversion of the input method; one press too many must not throw the text away.
    if (!event->matches(QKeySequence::Cancel))
        Dialog::keyPressEvent(event);
}

void NoteDialog::tlbMain_ButtonClick(const QString& key)
{
    // Closes without a question; what was typed is dropped.
    if (key == "tlbQuit")
        return reject();

    // Has to come before the check and before the texts are read, or an entry still in progress
    // could be missed.
    FinishTyping();
    if (!Validate())
        return;
    NoteRow::Fields fields = OtherFields();
    // Trimmed first, so that a comment of nothing but blanks counts as empty. The memo is not read
    // here: saving it is left to the derived class.
    fields.emplace_back("ユーザ短評", NullIfEmpty(Trim(txtUser->text())));
    // Write gives false when the row does not exist, and the flag then keeps its value.
    if (Row().Write(DBOpn(gQVDB), fields))
        gUserDataUpdate = true;
    accept();
}

} // namespace qv
