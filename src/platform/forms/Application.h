#pragma once

#include "platform/Error.h"

#include <QApplication>

#include <functional>
#include <thread>

namespace qv {

/// Has fontconfig read its configuration and font caches on a thread of its own while Qt connects to the display. Once
/// Qt is up, tells fontconfig that the stand-in font serves Latin text, and has Qt list the installed fonts on the
/// thread while the program goes on to its first text, which waits for that list.
class FontConfigReader {
protected:
    FontConfigReader();
    ~FontConfigReader();
    Q_DISABLE_COPY_MOVE(FontConfigReader)

    void ListFonts();
    void Join();

private:
    void Start(void (*work)());

    std::thread reader_;
};

/// Qt set up for forms: Japanese, 96 logical dots per inch, a lifetime counted by loaded forms, and input held back
/// from disabled windows.
class Application : private FontConfigReader, public QApplication {
public:
    Application(int& argc, char** argv, const QString& title);
    ~Application() override;
    Q_DISABLE_COPY_MOVE(Application)

    /// Hears of an error that no handler caught; it goes no further.
    void OnStrayError(std::function<void(const Error&)> listener);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::function<void(const Error&)> strayError_;
};

QString AppTitle();

/// Lets pending window events run.
void DoEvents();

/// Deletes the object once every event handler now running has returned. deleteLater alone would do it under a handler
/// that lets events run, such as a button's that waits for another program.
void DeleteAfterHandlers(QObject& object);

} // namespace qv
