/*
 * Runs LoadData on a throwaway GameState and copies out what passes: an observer stores each line
 * in its record, together with its line number and reading notes. When the load ends, the observer
 * goes on with the same open TextFileReader to count or keep the lines left over. Everything
 * gathers in one QuestionFileContents, which ReadQuestionFile owns and the observer fills by
 * reference; the size noted at opening must be there before the end of the load is handled.
 */
#include "engine/QuestionFileRead.h"

#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "platform/TextFile.h"

#include <memory>

namespace {
constexpr int kLinesPerRecord = QuestionRecord::kAnswers + 1;

// Watches LoadData read the file, and reads on past it where asked, with the same reader and so the same rules.
class Reader final : public LoadDataObserver {
public:
    Reader(QuestionFileContents& out, PastTheLoader rest) : out_(out), rest_(rest) {}

    void FileOpened(qint64 bytes) override
    {
        out_.opened = true;
        out_.size = bytes;
    }

    void LineRead(int record, int field, const QString& text, const TextFileReader& file) override
    {
        Take(record - 1, field, text, file);
        if (file.LastLineHadNul() && out_.nulLines++ == 0)
            out_.firstNulLine = file.LineNumber();
    }

    void LoadEnded(TextFileReader& file) override
    {
        // Taken before the loop below can add records, so it counts only what came through
        // LineRead; a record cut short counts too.
        out_.loaded = static_cast<int>(out_.records.size());
        if (out_.size > 1) {
            QString line;
            while (!file.Failed() && !file.AtEnd()) {
                // The limit is looked at only where a new record would begin, so it never cuts the
                // last record kept midway.
                if (rest_ == PastTheLoader::Keep && out_.ignoredLines % kLinesPerRecord == 0 &&
                    out_.records.size() >= static_cast<size_t>(kMostRecordsKept)) {
                    out_.recordLimitReached = true;
                    break;
                }
                if (!file.ReadLine(line))
                    break;
                const qint64 n = out_.ignoredLines++;
                if (n == 0)
                    out_.ignoredFrom = file.LineNumber();
                // Five lines make a record: with 100 loaded, n = 7 goes to record 101 (0-based),
                // field 2.
                if (rest_ == PastTheLoader::Keep)
                    Take(out_.loaded + static_cast<int>(n / kLinesPerRecord), static_cast<int>(n % kLinesPerRecord),
                         line, file);
            }
        }
        // Asked after the loop, so that a failure or the budget met in the leftover lines counts
        // as well.
        out_.failed = file.Failed();
        out_.truncated = file.Truncated();
        out_.budget = file.Budget();
        out_.lastLine = qMax(out_.lastLine, file.LineNumber());
    }

private:
    void Take(int record, int field, const QString& text, const TextFileReader& file)
    {
        // Both vectors grow together, so each record has its place under the same index.
        if (static_cast<size_t>(record) >= out_.records.size()) {
            out_.records.resize(static_cast<size_t>(record) + 1);
            out_.places.resize(static_cast<size_t>(record) + 1);
        }
        QuestionRecord& r = out_.records[static_cast<size_t>(record)];
        (field == 0 ? r.question : r.answers[static_cast<size_t>(field - 1)]) = text;
        QuestionFileContents::Place& p = out_.places[static_cast<size_t>(record)];
        p.lines[static_cast<size_t>(field)] = file.LineNumber();
        // Lines come in field order, so the last to arrive leaves the right count: a file ending
        // after field 2 gives 3.
        p.fields = field + 1;
        out_.lastLine = file.LineNumber();
        if (!file.LastLineWasUtf8()) {
            out_.windows1252 = true;
            out_.notes.push_back({ReadLineNote::Kind::NotUtf8, file.LineNumber(), record, field, text});
        }
        if (file.LastLineHadLoneLf())
            out_.notes.push_back({ReadLineNote::Kind::LoneLineFeed, file.LineNumber(), record, field, text});
    }

    QuestionFileContents& out_;
    PastTheLoader rest_;
};
}  // namespace

QuestionFileContents ReadQuestionFile(const QString& path, PastTheLoader rest)
{
    QuestionFileContents out;
    // A fresh bank, as the game has at start-up: slots the file does not reach stay empty.
    auto st = std::make_unique<GameState>();
    st->questionFile = path;
    Reader reader(out, rest);
    LoadData(*st, &reader);
    if (!out.opened) {
        // Asked once more, only to say why: the loader keeps the reason to itself.
        TextFileReader probe(path, 0);
        probe.Open();
        out.refusal = probe.Refusal();
        return out;
    }
    out.questionCount = st->questionCount;
    return out;
}
