#pragma once

#include <QtGlobal>

// How much of each file the program reads at most. Each budget is far above any real file of its kind, so only a
// damaged or hostile file reaches it; the reader then stops there and the rest of the file is never read or kept.
// That bounds the memory and the time a file can cost, whatever its size.
namespace FileBudget {
// The question file: 100 records of 5 lines; a real one has a few hundred kilobytes at most.
constexpr qint64 kQuestionFile = qint64(16) * 1024 * 1024;
// The score file: 15 names of at most 32767 characters each (what the name prompt takes) come to under 1.5 MiB.
constexpr qint64 kScoreFile = qint64(4) * 1024 * 1024;
// The settings file: four short lines.
constexpr qint64 kSettingsFile = qint64(64) * 1024;
}  // namespace FileBudget
