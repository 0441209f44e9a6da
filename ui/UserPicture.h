#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a picture from a file that came from outside the program (the logo a settings file names, a picture of the
// help document), never from a file name: the caller has read the bytes through the program's own opening rule. At
// most `megabytes` are allocated for the decoded picture. A vector picture that names another file to draw is
// refused, since that file would be opened from wherever it is, by a name the picture chose; so is a compressed one,
// which cannot be looked into first. A null image when the bytes are no picture that may be shown.
QImage DecodeUserPicture(QByteArray bytes, int megabytes);
