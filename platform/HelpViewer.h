#pragma once

#include <QString>

// The theory document is a compiled HTML help file (CHM). Windows always has
// a viewer for it; a Linux desktop often has none, and then opening the file
// does nothing at all.
namespace helpviewer {

// Whether the desktop has a program that opens CHM files: on Windows always;
// on Linux, one registered for the CHM types (xdg-mime) or a known viewer on
// the PATH.
bool chmViewerPresent();

// A viewer to name when there is none, with the package that brings it.
QString suggestedChmViewer();

}  // namespace helpviewer
