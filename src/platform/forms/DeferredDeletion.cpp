/*
 * Counts the event handlers nested on each thread and holds objects back until the outermost one
 * ends, which passes them to deleteLater.
 */
#include "platform/forms/DeferredDeletion.h"

#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

namespace qv {
namespace {

// Qt's own threads deliver their events through Application::notify too.
thread_local int runningHandlers = 0;
thread_local std::vector<QPointer<QObject>> awaitingDeletion;

} // namespace

Handling::Handling()
{
    ++runningHandlers;
}

Handling::~Handling()
{
    if (--runningHandlers > 0)
        return;
    for (const QPointer<QObject>& object : std::exchange(awaitingDeletion, {})) {
        // Null if the object was destroyed while it waited, by its parent for one.
        if (object)
            object->deleteLater();
    }
}

void DeleteAfterHandlers(QObject& object)
{
    if (runningHandlers > 0)
        awaitingDeletion.emplace_back(&object);
    else
        object.deleteLater();
}

} // namespace qv
