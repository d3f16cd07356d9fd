/*
 * Plays the user of a private X display: the server, a window manager and the programs under test
 * run as child processes, and each action is a short run of a command-line tool. Actions that name
 * a window first wait until the window list has a matching title, then hand its id to the tool. A
 * tool that acts must exit with 0, or the call raises; one that is only asked may fail, and then
 * its output is taken as it is.
 */
#include "program/Desktop.h"

#include "support/Headless.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <stdexcept>

namespace qv::test {
namespace {

QProcessEnvironment EnvironmentOf(const QString& display, const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The server prints its display number as its first line, so 99 becomes ":99". The constructor
    // reads it while making environment_, which must therefore stay declared after server_ and
    // home_.
    environment.insert("DISPLAY", ':' + display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // libdbus leaks when it has to look for a bus
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(folder, home);
    return environment;
}

} // namespace

// Keys do not repeat (-r), or a press that a busy machine drags out would count twice.
Desktop::Desktop()
    : server_("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-noreset", "-r", "-nolisten", "tcp"}),
      environment_(EnvironmentOf(server_.WaitForLine(), home_.path())),
      windowManager_("openbox", {"--sm-disable", "--config-file", QV_OPENBOX_CONFIG, "--startup", "echo ready"},
                     environment_)
{
    // Lines before the startup command's own are skipped; if it never comes, WaitForLine raises.
    while (windowManager_.WaitForLine() != "ready") {
    }
}

Child Desktop::Start(const QString& program, const QStringList& arguments) const
{
    return {program, arguments, environment_};
}

Child Desktop::StartViewer(const QStringList& arguments) const
{
    return Start(BuiltProgram("QVView"), arguments);
}

QStringList Desktop::Titles() const
{
    QStringList titles;
    for (const Window& window : Windows())
        titles << window.title;
    return titles;
}

testing::AssertionResult Desktop::ShowsOnly(const QStringList& windows) const
{
    QStringList titles;
    const auto shown = [&] {
        // Equal sizes alone would let a wrong window stand in for a missing one, so each text must
        // also match as many titles as it is listed times: {"A", "A"} needs two titles with A. A
        // text that is part of another wanted title fails: for {"A", "AB"}, "A" matches two titles
        // but is listed once.
        titles = Titles();
        return titles.size() == windows.size() && std::ranges::all_of(windows, [&](const QString& window) {
                   return titles.filter(window).size() == windows.count(window);
               });
    };
    return testing::AssertionResult(WaitFor(shown)) << "on the desktop: " << titles.join(" | ").toStdString();
}

QString Desktop::WaitForWindow(const QString& window) const
{
    QString id;
    const auto found = [&] {
        for (const Window& shown : Windows()) {
            // Keeps the first match, as the list starts with the oldest window.
            if (id.isEmpty() && shown.title.contains(window))
                id = shown.id;
        }
        return !id.isEmpty();
    };
    if (!WaitFor(found))
        throw std::runtime_error(("no window " + window + " among: " + Titles().join(" | ")).toStdString());
    return id;
}

void Desktop::Activate(const QString& window) const
{
    Run("xdotool", {"windowactivate", "--sync", WaitForWindow(window)});
}

void Desktop::Press(const QString& window, const QStringList& keys) const
{
    Activate(window);
    Run("xdotool", QStringList{"key"} + keys);
}

void Desktop::Type(const QString& window, const QString& text) const
{
    Activate(window);
    Run("xdotool", {"type", QString(text).replace(u'\n', u'\r')}); // Return, not the Linefeed key
}

QString Desktop::Clipboard() const
{
    return Ask("xclip -out -selection clipboard");
}

void Desktop::ClearClipboard() const
{
    // The shell ends once xclip has moved to the background, so Run does not wait for the process
    // that holds the clipboard.
    Run("sh", {"-c", "xclip -in -selection clipboard </dev/null >/dev/null 2>&1"}); // it stays to offer the text
}

void Desktop::Click(const QString& window, QPoint point, Button button) const
{
    PointAt(window, point);
    Run("xdotool", {"click", QString::number(int(button))});
}

void Desktop::DoubleClick(const QString& window, QPoint point) const
{
    PointAt(window, point);
    // Two presses within one millisecond are no double-click to Qt.
    Run("xdotool", {"click", "--repeat", "2", "--delay", "20", "1"});
}

void Desktop::DoubleClick(const QString& window, QPoint point, int heldMs, int gapMs) const
{
    PointAt(window, point);
    const auto seconds = [](int ms) { return QString::number(ms / 1000.0); };
    // One run for the whole gesture, so that starting a tool adds nothing to the gaps. With 30 and
    // 100, the second press comes about 130 ms after the first.
    Run("xdotool", {"mousedown", "1", "sleep", seconds(heldMs), "mouseup", "1", "sleep", seconds(gapMs), "click", "1"});
}

void Desktop::ClickInTurn(const QList<QPoint>& points, int gapMs) const
{
    // One run of the tool keeps the gaps. Its click waits a while after the release.
    QStringList steps;
    for (const QPoint& point : points) {
        // Only between points: two points with a gap of 300 give a single "sleep 0.3", before the
        // second move.
        if (!steps.isEmpty())
            steps << "sleep" << QString::number(gapMs / 1000.0);
        steps << "mousemove" << QString::number(point.x()) << QString::number(point.y());
        steps += {"mousedown", "1", "mouseup", "1"};
    }
    Run("xdotool", steps);
}

void Desktop::Move(const QString& window, QPoint corner) const
{
    Run("xdotool",
        {"windowmove", "--sync", WaitForWindow(window), QString::number(corner.x()), QString::number(corner.y())});
}

QRect Desktop::Geometry(const QString& window) const
{
    // WINDOW, X, Y, WIDTH and HEIGHT, each on a line of its own
    const QStringList lines = Ask("xdotool getwindowgeometry --shell " + WaitForWindow(window)).split(u'\n');
    // "X=120" gives 120. A line that is absent counts as 0, so a failed query yields an empty
    // rectangle at the origin instead of raising.
    const auto value = [&](int line) { return lines.value(line).section(u'=', 1).toInt(); };
    return {value(1), value(2), value(3), value(4)};
}

void Desktop::Close(const QString& window) const
{
    Run("wmctrl", {"-i", "-c", WaitForWindow(window)});
}

QList<Desktop::Window> Desktop::Windows() const
{
    // It fails while there is no window, and when one goes just as it is read; the caller looks again.
    QList<Window> windows;
    // "0x00a00007  0 host Memo 9R" gives the id 0x00a00007 and the title "Memo 9R". Columns are
    // padded with spaces, so empty sections must not count, or the title would start too early.
    for (const QString& line : Ask("wmctrl -l").split(u'\n', Qt::SkipEmptyParts)) // id, desktop, host, title
        windows.append({line.section(u' ', 0, 0), line.section(u' ', 3, -1, QString::SectionSkipEmpty)});
    return windows;
}

void Desktop::PointAt(const QString& window, QPoint point) const
{
    Activate(window);
    Run("xdotool",
        {"mousemove", "--window", WaitForWindow(window), QString::number(point.x()), QString::number(point.y())});
}

QString Desktop::Ask(const QString& command) const
{
    // The shell parses the command, and exec puts the tool in the shell's place, so the wait is
    // for the tool itself. This holds for a single command, not for a list of them.
    Child tool = Start("sh", {"-c", "exec " + command + " 2>/dev/null"});
    tool.WaitForExit();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

void Desktop::Run(const QString& tool, const QStringList& arguments) const
{
    if (Child(tool, arguments, environment_).WaitForExit() != 0)
        throw std::runtime_error((tool + ' ' + arguments.join(u' ') + " failed").toStdString());
}

} // namespace qv::test
