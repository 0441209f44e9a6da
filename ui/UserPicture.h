#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a picture from a file that came from outside the program (the logo a settings file names, a picture of the
// help document), never from a file name: the caller has read the bytes through the program's own opening rule. At
// most `megabytes` are allocated for the decoded picture. A vector picture that names another file to draw is
// refused, since that file would be opened from wherever it is, by a name the picture chose; so is a compressed one,
// which cannot be looked into first. A null image when the bytes are no picture that may be shown.
QImage DecodeUserPicture(QByteArray bytes, int megabytes);

// Loads the About window's logo that the settings file names into logo, for every later opening; an empty path is an
// empty logo. False, with logo left as it was, when the picture cannot be read: start-up stops reading the settings
// there, so whoever asks which question file the game plays asks the same of the logo.
bool LoadConfiguredAboutLogo(const QString& path, QImage& logo);
