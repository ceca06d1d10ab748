#pragma once

#include <QString>
#include <QTemporaryDir>

namespace qeva::test {

// A small tmpfs of its own, so that a full or read-only file system can be had even as root.
// Without root, or where mounting is refused, mounted() is false and the test skips.
class TmpfsMount {
public:
    // `options` as mount -o takes them; the default is a 16 KiB file system.
    explicit TmpfsMount(const QString& options = QStringLiteral("size=16k"));
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    QString dir() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Fails while any file on it is open for writing.
    bool remountReadOnly() const;
    // Writes a filler file until the file system refuses another byte, then gives back
    // `spare` bytes: room for the start of a small file, not for a whole picture.
    bool fill(int spare = 0) const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace qeva::test
