#pragma once

#include "store/ImportedFile.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

// The answers of the Open Trivia Database's JSON service, read as data. Each reader takes the body of one answer as
// it came over the network and says, in `error`, why it is not what the service sends: a clause that completes a
// sentence ("not valid JSON (unterminated string)"), never more than one line.

// The most one answer may hold. The service's largest, 50 questions in base64, is under 40 KB.
constexpr qint64 kTriviaAnswerBudget = qint64(2) * 1024 * 1024;

// api_category.php: {"trivia_categories": [{"id": 9, "name": "General Knowledge"}, ...]}
struct TriviaCategory {
    int id = 0;  // 1 or more
    QString name;  // as the service gives it, not yet cleaned
};

struct TriviaCategoryList {
    bool ok = false;
    QString error;
    std::vector<TriviaCategory> categories;  // in the service's order; an entry without a whole id or a name is left
                                             // out, and so is a second entry of the same id
};
TriviaCategoryList ReadTriviaCategories(const QByteArray& body);

// api_count.php?category=ID: {"category_id": ID, "category_question_count": {"total_question_count": N,
// "total_easy_question_count": N, "total_medium_question_count": N, "total_hard_question_count": N}}
struct TriviaQuestionCount {
    bool ok = false;
    QString error;
    int categoryId = 0;
    int total = 0;
    int easy = 0;
    int medium = 0;
    int hard = 0;
};
TriviaQuestionCount ReadTriviaQuestionCount(const QByteArray& body);

// api_token.php?command=request: {"response_code": 0, "response_message": "...", "token": "..."}
struct TriviaToken {
    bool ok = false;
    QString error;
    int responseCode = 0;
    QString token;  // with response code 0: 1 to 256 of the characters a URL carries as they are (A-Z a-z 0-9 - . _ ~)
};
TriviaToken ReadTriviaToken(const QByteArray& body);

// api.php?...: {"response_code": C, "results": [...]}. With response code 0 the results are read by ReadTriviaJson
// (base64 or HTML character references); with any other code there are none.
struct TriviaQuestions {
    bool ok = false;
    QString error;
    int responseCode = 0;
    ImportedFile file;  // ok, with the records and what the reader found in them, for response code 0
};
TriviaQuestions ReadTriviaQuestions(const QByteArray& body);
