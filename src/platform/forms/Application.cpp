#include "platform/forms/Application.h"

#include "platform/forms/Busy.h"
#include "platform/forms/DialogInput.h"
#include "platform/forms/FullStops.h"
#include "platform/forms/Look.h"

#include <QDialog>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleOption>
#include <QThreadPool>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <locale.h>

namespace qv {
namespace {

// Qt's own threads deliver their events through Application::notify too.
thread_local int runningHandlers = 0;
thread_local std::vector<QPointer<QObject>> awaitingDeletion;

/// Lives while one event is being handled.
class Handling {
public:
    Handling() { ++runningHandlers; }
    Q_DISABLE_COPY_MOVE(Handling)

    ~Handling()
    {
        if (--runningHandlers > 0)
            return;
        for (const QPointer<QObject>& object : std::exchange(awaitingDeletion, {})) {
            if (object)
                object->deleteLater();
        }
    }
};

/// Reads the style's picture only when it is shown. A menu bar or a toolbar asks for the picture of its extension
/// button when it is made, though that button seldom shows, and reading it loads every image format plug-in.
class LaterIcon : public QIconEngine {
public:
    LaterIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    QIconEngine* clone() const override { return new LaterIcon(style_, which_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }

private:
    QIcon& Icon()
    {
        // The style may have gone with a change of the desktop's style.
        if (icon_.isNull())
            icon_ = (style_ ? *style_ : DrawingStyle(*QApplication::style())).standardIcon(which_);
        return icon_;
    }

    const QPointer<const QStyle> style_;
    const QStyle::StandardPixmap which_;
    QIcon icon_;
};

/// Mends what the desktop's style gets wrong for this program's texts and colours.
///
/// It goes by the name of the style beneath it, for a desktop that changes its style while programs run makes a new
/// style only for a program that shows the desktop's own. Whatever style the program is then given, this one goes over
/// it again.
class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(const QString& key) : QProxyStyle(key) { TakeBase(); }
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) { TakeBase(); }

    ~ProgramStyle() override
    {
        if (!QCoreApplication::closingDown())
            QMetaObject::invokeMethod(qApp, &ProgramStyle::GoOver, Qt::QueuedConnection);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Fusion centres a frame's line on the widget's edge, so that on a scaled screen some sides are lost.
        const double inset = fusion_ && element == PE_Frame && painter->device()->devicePixelRatio() > 1 ? 0.5 : 0;
        painter->translate(inset, inset);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->translate(-inset, -inset);
        if (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox)
            Outline(element, *option, *painter);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (fusion_ && type == CT_MenuItem)
            size.rwidth() += MenuItemShortfall(size.height());
        return size;
    }

    /// Labels, buttons, tabs, lists' current entries, message boxes: their full stops read as the card's do.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override
    {
        if (!text.contains(u'.') ||
            (!enabled && (styleHint(SH_DitherDisabledText) || styleHint(SH_EtchDisabledText)))) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
            return;
        }
        const QPen pen = painter->pen();
        if (role != QPalette::NoRole)
            painter->setPen(QPen(palette.brush(role), pen.widthF()));
        DrawText(*painter, rect, flags, text);
        painter->setPen(pen);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new LaterIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    void TakeBase()
    {
        setObjectName(baseStyle()->objectName());
        fusion_ = DrawingStyle(*baseStyle()).inherits("QFusionStyle");
    }

    static void GoOver()
    {
        QStyle* style = QApplication::style();
        if (!dynamic_cast<ProgramStyle*>(style))
            QApplication::setStyle(new ProgramStyle(style));
    }

    /// Fusion measures a menu item's check column at a fixed width but draws it wider as the font grows, taking twice
    /// the difference from the text, which it then elides.
    static int MenuItemShortfall(int itemHeight)
    {
        constexpr double kCheckColumnPerHeight = 0.79;
        constexpr int kMeasuredCheckColumn = 21;
        const int drawn = int(std::ceil(itemHeight * kCheckColumnPerHeight));
        return drawn > kMeasuredCheckColumn ? 2 * (drawn - kMeasuredCheckColumn) + 1 : 0;
    }

    /// Dark themes draw the indicator's edge in a shade next to the panel's, so that an empty one vanishes.
    static void Outline(PrimitiveElement element, const QStyleOption& option, QPainter& painter)
    {
        const QColor panel = option.palette.color(QPalette::Window);
        const QColor ink = option.palette.color(QPalette::WindowText);
        QColor edge = ink;
        for (int share = 40; share < 100; share += 5) {
            const QColor mixed = Mixed(ink, panel, share);
            if (Contrast(mixed, panel) >= kIndicatorContrast + 0.3) { // antialiasing takes a little of it
                edge = mixed;
                break;
            }
        }
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(Qt::NoBrush);
        const QRectF box = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
        if (element == PE_IndicatorRadioButton)
            painter.drawEllipse(box);
        else
            painter.drawRoundedRect(box, 2, 2);
        painter.restore();
    }

    static QColor Mixed(const QColor& ink, const QColor& panel, int inkPercent)
    {
        const auto channel = [&](int a, int b) { return (a * inkPercent + b * (100 - inkPercent)) / 100; };
        return QColor(channel(ink.red(), panel.red()), channel(ink.green(), panel.green()),
                      channel(ink.blue(), panel.blue()));
    }

    bool fusion_ = false;
};

/// Runs before QApplication's constructor, which reads the attribute.
int& At96Dpi(int& argc)
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    return argc;
}

/// Qt spreads its larger fills of gradients and pictures, such as a scroll bar's, over the global thread pool. As it
/// comes, the pool ends a thread that has waited 30 s and makes one again, with a stack of its own, at the next fill;
/// and since a fill may come while the last one's threads are still going back to wait, it starts more of them over
/// the hours, up to one a core. A few threads kept for the program's life do the fills alike.
void KeepFillThreads()
{
    constexpr int kFillThreads = 4;
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(std::min(pool.maxThreadCount(), kFillThreads));
    pool.setExpiryTimeout(-1);
}

bool IsUserInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    case QEvent::Close:
        return event.spontaneous();
    default:
        // Releases pass, or a control that was pressed just before would stay down.
        return false;
    }
}

/// The window that a widget, or a shortcut's action, belongs to. A menu counts as part of its owner.
const QWidget* WindowOf(const QObject* object)
{
    for (; object; object = object->parent()) {
        const auto* widget = qobject_cast<const QWidget*>(object);
        if (widget && widget->isWindow() && widget->windowType() != Qt::Popup)
            return widget;
    }
    return nullptr;
}

/// Must see every event.
bool IsEnterRepeat(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return IsRepeat(key) && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

bool IsSwallowed(const QObject& receiver, const QEvent& event)
{
    const bool enterRepeat = IsEnterRepeat(event);
    const QWidget* window = WindowOf(&receiver);
    if (!window)
        return false;
    // An Enter still held down from opening a dialog, or from answering the last one, must not answer this one unread.
    if (enterRepeat && qobject_cast<const QDialog*>(window) && !receiver.inherits("QPlainTextEdit"))
        return true;
    return IsLeftByClosedDialog(*window, event) || (IsUserInput(event) && !IsEnabled(*window));
}

/// Monapo has no accented letters, so fontconfig does not count English among its languages, and Qt then takes it for
/// no Latin font. For such a font Qt loads an engine for each script of a text, Han, Hiragana, Katakana and the digits'
/// common script, where a Latin font shares one, and each engine matches the font against every installed font anew:
/// about a tenth of the start. A second entry of the same file, for this program alone, that counts English too lets
/// Qt share the engine. The glyphs and their rendering stay those of the one file.
void AddEntryCountingEnglish(const char* family)
{
    FcConfig* config = FcConfigGetCurrent();
    FcPattern* query = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* properties = FcObjectSetBuild(FC_FILE, FC_LANG, nullptr);
    FcFontSet* fonts = FcFontList(config, query, properties);
    const auto release = qScopeGuard([&] {
        FcFontSetDestroy(fonts);
        FcObjectSetDestroy(properties);
        FcPatternDestroy(query);
    });
    const auto english = reinterpret_cast<const FcChar8*>("en");
    std::vector<const FcChar8*> files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        FcLangSet* languages = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetLangSet(fonts->fonts[i], FC_LANG, 0, &languages) == FcResultMatch &&
            FcLangSetHasLang(languages, english) == FcLangDifferentLang)
            files.push_back(file);
    }
    if (files.empty())
        return;
    const QByteArray rule = QString(R"(<?xml version="1.0"?><fontconfig><match target="scan">)"
                                    R"(<test name="family"><string>%1</string></test>)"
                                    R"(<edit name="lang" mode="assign"><plus><name>lang</name>)"
                                    R"(<langset><string>en</string></langset></plus></edit></match></fontconfig>)")
                                .arg(family)
                                .toUtf8();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.constData()), FcFalse))
        return;
    for (const FcChar8* file : files)
        FcConfigAppFontAddFile(config, file);
}

/// Has fontconfig read its configuration and font caches on a thread while Qt, which reads nothing of fontconfig
/// meanwhile, connects to the display. Qt sets the program's locale then, while glibc lets no other thread read the
/// locale that it changes, and fontconfig's parser reads its numbers by the locale: so the thread has one of its own.
/// Where it cannot, fontconfig reads it all on the main thread, at Qt's first font.
std::future<void> ReadFontConfig()
{
    const auto read = [] {
        const locale_t own = newlocale(LC_ALL_MASK, "C", nullptr);
        if (!own)
            return;
        uselocale(own);
        FcInit();
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(own);
    };
    try {
        return std::async(std::launch::async, read);
    } catch (const std::system_error&) {
        return {}; // no thread to be had
    }
}

} // namespace

Application::Application(int& argc, char** argv, const QString& title)
    : Application(argc, argv, title, ReadFontConfig())
{
}

Application::Application(int& argc, char** argv, const QString& title, std::future<void> fontConfig)
    : QApplication(At96Dpi(argc), argv)
{
    if (fontConfig.valid())
        fontConfig.wait();
    // Here, where nothing else reads fontconfig's list of fonts while it grows.
    AddEntryCountingEnglish(kProportionalStandIn);
    setApplicationName(title);
    setQuitOnLastWindowClosed(false);
    setFont(Font(kProportionalFont, 9));
    setStyle(new ProgramStyle(style()->name()));
    setWindowIcon(Icon("app"));

    KeepFillThreads();

    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* translator = new QTranslator(this);
    if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

void Application::OnStrayError(std::function<void(const Error&)> listener)
{
    strayError_ = std::move(listener);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (IsSwallowed(*receiver, *event)) {
        event->setAccepted(event->type() != QEvent::Close);
        return true;
    }
    const Handling handling;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        if (!strayError_)
            throw;
        strayError_(AsError(failure));
        return true;
    }
}

QString AppTitle()
{
    return QCoreApplication::applicationName();
}

void DoEvents()
{
    QCoreApplication::processEvents();
}

void DeleteAfterHandlers(QObject& object)
{
    if (runningHandlers > 0)
        awaitingDeletion.emplace_back(&object);
    else
        object.deleteLater();
}

} // namespace qv
