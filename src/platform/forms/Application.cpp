#include "platform/forms/Application.h"

#include "platform/forms/Busy.h"
#include "platform/forms/DialogInput.h"
#include "platform/forms/Look.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QTranslator>
#include <QWidget>

#include <vector>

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

/// Qt's own style centres a frame's line on the widget's edge, so that on a scaled screen some sides are lost.
class WholeFrames : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const double inset = element == PE_Frame && painter->device()->devicePixelRatio() > 1 ? 0.5 : 0;
        painter->translate(inset, inset);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->translate(-inset, -inset);
    }
};

/// Runs before QApplication's constructor, which reads the attribute.
int& At96Dpi(int& argc)
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    return argc;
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

} // namespace

Application::Application(int& argc, char** argv, const QString& title) : QApplication(At96Dpi(argc), argv)
{
    setApplicationName(title);
    setQuitOnLastWindowClosed(false);
    setFont(Font(kProportionalFont, 9));
    if (devicePixelRatio() > 1 && style()->name() == "fusion")
        setStyle(new WholeFrames);
    setWindowIcon(Icon("app"));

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
