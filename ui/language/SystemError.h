#pragma once

#include <QString>

namespace qeva {

// The system's reason for a failed file operation (an errno value) in the program's words and
// language: the C library's own translation names files and folders otherwise than the
// program does ("fichero", "Verzeichnis"). An error the program's file work cannot meet is
// said in the system's words.
QString systemErrorText(int error);

// A reason Qt gave for a failed file operation (QFileDevice::errorString()), in the program's
// words where Qt took it from an errno value; any other reason as Qt gave it.
QString systemErrorText(const QString& qtReason);

} // namespace qeva
