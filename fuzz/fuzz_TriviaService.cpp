// The readers of the trivia service's answers (categories, counts, session tokens, questions) on any bytes, as
// they come over the network; see ImportChecks.h for what the questions must give.

#include "ImportChecks.h"

#include "store/TriviaService.h"

#include <QSet>

// Hands the same bytes to four readers in turn, none using another's result, and checks that each
// reports ok exactly when its error text is empty. What a token or a set of questions must hold is
// checked only when the response code is 0 too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const TriviaCategoryList list = ReadTriviaCategories(body);
    FUZZ_CHECK(list.ok != !list.error.isEmpty());
    QSet<int> ids;
    for (const TriviaCategory& c : list.categories) {
        FUZZ_CHECK(c.id >= 1 && !c.name.trimmed().isEmpty());
        FUZZ_CHECK(!ids.contains(c.id));
        ids.insert(c.id);
    }

    const TriviaQuestionCount count = ReadTriviaQuestionCount(body);
    FUZZ_CHECK(count.ok != !count.error.isEmpty());
    // Checked whether or not the reading succeeded, so a refused answer must not leave a negative
    // number behind.
    FUZZ_CHECK(count.total >= 0 && count.easy >= 0 && count.medium >= 0 && count.hard >= 0 && count.categoryId >= 0);

    const TriviaToken token = ReadTriviaToken(body);
    FUZZ_CHECK(token.ok != !token.error.isEmpty());
    if (token.ok && token.responseCode == 0) {
        FUZZ_CHECK(!token.token.isEmpty() && token.token.size() <= 256);
        // isLetterOrNumber accepts letters of other scripts too, so the bound of 128 is what
        // narrows it to ASCII.
        for (const QChar c : token.token)
            FUZZ_CHECK((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') || c == QLatin1Char('.') ||
                       c == QLatin1Char('_') || c == QLatin1Char('~'));
    }

    const TriviaQuestions questions = ReadTriviaQuestions(body);
    FUZZ_CHECK(questions.ok != !questions.error.isEmpty());
    if (questions.ok && questions.responseCode == 0) {
        FUZZ_CHECK(questions.file.ok);
        fuzz::CheckImported(JudgeImportedFile(questions.file));
    } else {
        // An answer read without error but with a nonzero response code must bring no records
        // either.
        FUZZ_CHECK(questions.file.records.empty());
    }
    return 0;
}
