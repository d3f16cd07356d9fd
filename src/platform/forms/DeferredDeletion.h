#pragma once

#include <QtGlobal>

class QObject;

namespace qv {

/// Lives while one event is being handled; Application::notify keeps one around each.
class Handling {
public:
    Handling();
    ~Handling();
    Q_DISABLE_COPY_MOVE(Handling)
};

/// Deletes the object once every event handler now running has returned. deleteLater alone would do it under a handler
/// that lets events run, such as a button's that waits for another program.
void DeleteAfterHandlers(QObject& object);

} // namespace qv
