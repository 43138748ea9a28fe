#pragma once

class QWidget;

// Once `window` has been painted for the first time (and the picture handed
// to the screen), prints the moment on the monotonic clock, in nanoseconds,
// to standard output and ends the event loop. The start-up benchmark reads
// that moment.
void reportFirstPaintAndQuit(QWidget& window);
