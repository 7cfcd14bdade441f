#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace kaleidra {

class RasterSurface;

// The picture as the drawing area shows it, in the raster's own pixels (so
// exact on a scaled screen too), with the program's name and version and the
// effect as PNG text.
QImage PictureOf(const RasterSurface& raster, const QString& effect);

// Writes the picture as a PNG to `path` through a temporary file that takes
// the name only once it is complete and on the disk: nothing is ever
// half-written, and a failure (a full disk too) leaves no new file and an old
// one as it was. The reason when it fails, a German sentence that follows
// "... speichern:", or an empty string.
QString SavePicture(const QImage& picture, const QString& path);

// Asks where to save the picture, then saves it there (SavePictureTo). The
// dialog and the box are the owner's.
void SavePictureAs(QWidget& owner, const QImage& picture);

// Saves it as a PNG and tells the user where it went or why it did not, in a
// box that a screen reader announces and that holds nothing up. True when saved.
bool SavePictureTo(QWidget& owner, const QImage& picture, const QString& path);

// The picture to the clipboard, as an image.
void CopyPicture(const QImage& picture);

// The file name the save dialog offers: Kaleidra-2026-12-10-143205.png, in
// the desktop's pictures folder.
QString SuggestedPicturePath();

}  // namespace kaleidra
