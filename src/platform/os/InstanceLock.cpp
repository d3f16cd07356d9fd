/*
 * Takes an exclusive lock on a file in the home folder, without waiting, and holds it by keeping
 * the descriptor open.
 */
#include "platform/os/InstanceLock.h"

#include "platform/os/Files.h"

#include <QDir>

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace qv {

InstanceLock::InstanceLock(const QString& program)
{
    QDir().mkpath(HomeDir());
    const QByteArray path = QFile::encodeName(HomeDir() + program + ".lock");
    file_ = Descriptor(::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666));
    // Only EWOULDBLOCK means that another holds the lock; other failures leave the flag false.
    heldByAnother_ = file_.IsOpen() && ::flock(file_.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

} // namespace qv
