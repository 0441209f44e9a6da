#pragma once

#include <QString>
#include <QtGlobal>

struct GameState;
class TextFileReader;

// A question shorter than this many characters is never asked.
constexpr qsizetype kShortestAskedQuestion = 5;
inline bool IsAskableQuestion(const QString& question) { return question.size() >= kShortestAskedQuestion; }

// Looks over LoadData's shoulder while it reads, so that a tool can report on a question file by exactly the rules
// the game loads it with. Every call comes from inside LoadData; the defaults do nothing.
class LoadDataObserver {
public:
    virtual ~LoadDataObserver() = default;
    // The file is open; its length in bytes (a file of 0 or 1 byte loads nothing).
    virtual void FileOpened(qint64 size) { Q_UNUSED(size); }
    // One line went into a record: `record` 1..100, `field` 0 for the question, 1 for the correct answer, 2..4 for
    // the wrong ones. `file` tells the line's number and how it was read.
    virtual void LineRead(int record, int field, const QString& text, const TextFileReader& file)
    {
        Q_UNUSED(record);
        Q_UNUSED(field);
        Q_UNUSED(text);
        Q_UNUSED(file);
    }
    // The loader has stopped reading. The file is still open where it stopped, so whatever it left unread can be
    // read on with the same line rules. `file.Failed()` tells whether a read failed.
    virtual void LoadEnded(TextFileReader& file) { Q_UNUSED(file); }
};

// Loads the question bank from GameState::questionFile: records of five lines (question, correct answer, three wrong
// answers) into slots 1..100, questionCount to the number of records begun, -1 for a file of 0 or 1 byte. Slots the
// file does not reach keep their texts. A file that cannot be opened or read leaves questionCount as it was.
void LoadData(GameState& state, LoadDataObserver* observer = nullptr);
