// Centring a window on the screen it opens on, frame included.
//
// A window manager adds the frame (title bar and borders) only once the window is mapped, so
// its size is not known when the window is placed. The first placement takes the frame of a
// window that is framed already (none for the first window of the program), and the window is
// placed once more as soon as its own frame is known.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tessaly {

// The top-left corner of the frame that centres a window of this client size and frame on the
// area, rounded towards the area's top-left corner; a window larger than the area keeps that
// corner on the area, so that its title bar can be reached.
QPoint CentredFramePosition(const QRect& area, QSize client, QMargins frame);

// Gives a window a new client size about the centre of its frame, so that a centred window
// stays centred; the frame is kept on the area as CentredFramePosition keeps it.
void ResizeAboutCentre(QWidget& window, QSize client, const QRect& area);

// Centres the window when it is next shown, and again once its frame is known; from its next
// hiding on the window stays wherever it is put.
void CentreWhenShown(QWidget& window);

}  // namespace tessaly
