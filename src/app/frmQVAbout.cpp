/*
 * Builds the about dialog in code and serves its two actions, opening the web address and starting
 * the system information program. The address is a plain label that becomes a link through the
 * event filter: hovering goes to ShowAsLink, a click to Label2_Click. Failures take two paths: one
 * from the link is logged by Guard, one from the system information ends in a message box.
 */
#include "app/frmQVAbout.h"

#include "app/Guard.h"
#include "app/Version.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Look.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Placement.h"
#include "platform/os/Process.h"
#include "platform/os/Registry.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace qv {
namespace {

constexpr char kWebAddress[] = "https://www.orvanta.example/";
constexpr char kDescription[] = "競馬データパッケージ Orvanta のデータビューワです。\n"
                                "WEXO のデータから出馬表・オッズ・払戻を表示します。\n"
                                "印やメモを書き込み、過去のレースも調べられます。\n"
                                "付けた印から買い目を作成できます。";

/// Nothing when the key or the value is missing.
std::optional<QString> GetKeyValue(const QString& key, const QString& name)
{
    return ReadRegistryString(kLocalMachine, key, name);
}

QString SysInfoProgram()
{
    // The first entry holds the program's full path, the second only its folder, so the file name
    // is added there. With neither, the error goes to StartSysInfo.
    if (const auto program = GetKeyValue(R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)", "PATH"))
        return *program;
    if (const auto folder = GetKeyValue(R"(SOFTWARE\Microsoft\Shared Tools Location)", "MSINFO"))
        return *folder + R"(\MSINFO32.EXE)";
    throw Error(err::kFileNotFound, "システム情報のプログラムが登録されていません。");
}

QLabel* MakeLogo()
{
    // Sizes are in twips, 1440 to the inch; at 96 dpi 3240 by 390 is 216 by 26 pixels.
    QLabel* picIcon = MakeLabel("picIcon");
    picIcon->setPixmap(Icon("logo").pixmap(Twips(3240, 390)));
    return picIcon;
}

QLabel* MakeTextLabel(const QString& name, const QString& text)
{
    QLabel* label = MakeLabel(name, text);
    label->setFont(Font("Tahoma", 9));
    return label;
}

QFrame* MakeSeparator()
{
    auto* line = Make<QFrame>("Line1");
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

} // namespace

frmQVAbout::frmQVAbout(QWidget* owner) : Dialog("frmQVAbout", kAppTitle + " のバージョン情報", owner)
{
    // CustomizeWindowHint drops the default title bar buttons, leaving just the title and the
    // close button named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips(240), Twips(240), Twips(180), Twips(240));
    layout->addWidget(MakeLogo());
    // The nested layouts are made without a parent; adding them here hands them and their widgets
    // to the dialog, which deletes them.
    layout->addLayout(MakeTexts(), 1);
    layout->addWidget(MakeSeparator());
    layout->addLayout(MakeFooter());

    FixSize(*this, Twips(5955, 4530));
    CentreOnScreen();
}

QLayout* frmQVAbout::MakeTexts()
{
    // Label2_Click opens whatever this label shows, so its text must remain a complete address.
    Label2 = MakeTextLabel("Label2", kWebAddress);
    Label2->installEventFilter(this);
    auto* address = new QHBoxLayout;
    address->addWidget(MakeTextLabel("Label1", "URL"));
    address->addWidget(Label2);
    address->addStretch();

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(Twips(90), Twips(180), 0, 0);
    // Spare height is shared one to three between the title and the description.
    texts->addWidget(MakeLabel("lblTitle", kAppTitle), 1);
    texts->addWidget(MakeLabel("lblVersion", LongVersionText(kVersion)));
    texts->addWidget(MakeTextLabel("lblDescription", kDescription), 3);
    texts->addLayout(address);
    return texts;
}

QLayout* frmQVAbout::MakeFooter()
{
    QPushButton* cmdOK = MakeButton("cmdOK", "OK", [this] { accept(); });
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(Twips(1575));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(MakeButton("cmdSysInfo", "ｼｽﾃﾑ情報(&S)...", [this] { StartSysInfo(); }));

    auto* footer = new QHBoxLayout;
    // The line break keeps room for two lines, and the stretch pushes the buttons to the right
    // edge.
    footer->addWidget(MakeLabel("lblDisclaimer", "\n"), 1);
    footer->addLayout(buttons);
    return footer;
}

bool frmQVAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label2) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            ShowAsLink(event->type() == QEvent::Enter);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            // The label still receives the release when the mouse was dragged off it, so the
            // position is checked: letting go outside cancels the click. Guard keeps an exception
            // from escaping into Qt's event loop.
            if (mouse.button() == Qt::LeftButton && Label2->rect().contains(mouse.pos()))
                Guard("Label2_Click", [this] { Label2_Click(); });
        }
    }
    // The events are only watched, not consumed, so the label still gets them.
    return Dialog::eventFilter(watched, event);
}

void frmQVAbout::changeEvent(QEvent* event)
{
    Dialog::changeEvent(event);
    // ShowAsLink sets a fixed colour, which has to be set again for the new palette. The underline
    // tells whether the mouse is over the label, so no separate flag is needed.
    if (event->type() == QEvent::PaletteChange) // the desktop's colours changed: so did the button-text colour
        ShowAsLink(Label2->font().underline());
}

void frmQVAbout::ShowAsLink(bool hovered)
{
    QFont font = Label2->font();
    font.setUnderline(hovered);
    Label2->setFont(font);
    if (hovered)
        SetAccentColor(*Label2, kBlue);
    else
        SetForeColor(*Label2, ToColour(palette().color(QPalette::ButtonText)));
}

void frmQVAbout::Label2_Click()
{
    // openUrl reports failure only by its result; throwing passes it to the Guard in eventFilter,
    // which logs it.
    if (!QDesktopServices::openUrl(QUrl(Label2->text())))
        throw Error(err::kFileNotFound, "ブラウザを起動できません。");
}

void frmQVAbout::StartSysInfo()
{
    // The lookup is inside the try as well, so a missing registry entry and a failed start give
    // the same message and leave the dialog open.
    try {
        StartProgram(SysInfoProgram(), {}, WindowStyle::NormalFocus);
    } catch (const std::exception&) {
        MsgBox("現時点ではｼｽﾃﾑ情報を使用できません");
    }
}

} // namespace qv
