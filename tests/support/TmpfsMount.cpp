/*
 * Mounts a tmpfs on a temporary directory by running the system's mount and umount programs, and
 * keeps it for the object's lifetime. The other calls work on that directory, so check mounted()
 * first.
 */
#include "tests/support/TmpfsMount.h"

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <unistd.h>

namespace qeva::test {

TmpfsMount::TmpfsMount(const QString& options) {
    if (::geteuid() != 0 || !m_dir.isValid())
        return;
    m_mounted =
        QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           options, QStringLiteral("tmpfs"), m_dir.path()}) == 0;
}

TmpfsMount::~TmpfsMount() {
    // This runs before m_dir is destroyed, so the directory is unmounted before it is removed.
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
}

bool TmpfsMount::remountReadOnly() const {
    return QProcess::execute(QStringLiteral("mount"),
                             {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_dir.path()}) ==
           0;
}

bool TmpfsMount::fill(int spare) const {
    const int fd = ::open(QFile::encodeName(path(QStringLiteral("filler"))).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    char block[512] = {};
    while (::write(fd, block, sizeof block) > 0) {
    }
    // Single bytes use up what a whole block no longer fits into.
    while (::write(fd, block, 1) > 0) {
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // A spare larger than the filler empties it.
    const bool ok = ::ftruncate(fd, size > spare ? size - spare : 0) == 0;
    ::close(fd);
    return ok;
}

} // namespace qeva::test
