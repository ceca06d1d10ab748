#pragma once

class QWidget;

// Called by the start-up probe and by the yardstick windows once their first paint is
// complete. Callgrind is told to dump its counts here (--dump-before), so that the instructions
// up to it can be told from those of ending the process; the time on the monotonic clock and
// the peak memory so far are written to standard output for the same reason.
extern "C" void firstPaintReached();

// For a yardstick window: firstPaintReached() once `window` has been painted and flushed to the
// screen the first time, and then the application ends.
void quitAtFirstPaint(QWidget* window);
