/*
 * Turns the bodies of four kinds of JSON answer into plain structs. Each reader passes the body
 * through ReadObject, then picks out its fields, and the numbers read here go through Count. A
 * step that fails fills error and returns while ok is still false; ok is set last. A response code
 * other than 0 still counts as a successful reading, so a caller must look at responseCode as well
 * as ok.
 */
#include "store/TriviaService.h"

#include "store/ImportTriviaJson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {
struct TriviaService {
    Q_DECLARE_TR_FUNCTIONS(TriviaService)
};

constexpr qsizetype kLongestToken = 256;

// The body as one JSON object, or why it is none.
bool ReadObject(const QByteArray& body, QJsonObject& object, QString& error)
{
    // Tested before parsing, so an oversized body costs no parse. A body of exactly 2097152 bytes
    // still passes.
    if (body.size() > kTriviaAnswerBudget) {
        error = TriviaService::tr("it is larger than 2 MiB");
        return false;
    }
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError) {
        //: %1 is what Qt's JSON parser found, as "unterminated string".
        error = TriviaService::tr("not valid JSON (%1)").arg(parse.errorString());
        return false;
    }
    if (!document.isObject()) {
        error = TriviaService::tr("JSON, but not an object");
        return false;
    }
    object = document.object();
    return true;
}

// A whole number from 0 up that fits an int; JSON has only doubles.
bool Count(const QJsonValue& value, int& out)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // The range test must come first, since casting a double too large for qint64 is undefined;
    // written with a negation, it turns away NaN too. 12.0 passes, while 12.5 becomes 12 in the
    // cast, differs and is refused.
    if (!(d >= 0 && d <= std::numeric_limits<int>::max()) || d != static_cast<double>(static_cast<qint64>(d)))
        return false;
    out = static_cast<int>(d);
    return true;
}

bool ResponseCode(const QJsonObject& object, int& code, QString& error)
{
    // A missing key yields an undefined value, which Count refuses just as it does a code sent as
    // a string.
    if (!Count(object.value(QLatin1String("response_code")), code)) {
        error = TriviaService::tr("JSON, but without a response code");
        return false;
    }
    return true;
}

// The characters a URL carries as they are: a token made of them goes into a request unchanged.
bool IsUnreserved(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.' ||
           u == '_' || u == '~';
}
}  // namespace

TriviaCategoryList ReadTriviaCategories(const QByteArray& body)
{
    TriviaCategoryList out;
    QJsonObject object;
    if (!ReadObject(body, object, out.error))
        return out;
    const QJsonValue list = object.value(QLatin1String("trivia_categories"));
    if (!list.isArray()) {
        out.error = TriviaService::tr("JSON, but without a list of categories");
        return out;
    }
    QSet<int> seen;
    for (const QJsonValue& entry : list.toArray()) {
        // An entry that is no object becomes an empty one and is skipped below, so one bad entry
        // does not spoil the list.
        const QJsonObject category = entry.toObject();
        int id = 0;
        const QJsonValue name = category.value(QLatin1String("name"));
        if (!Count(category.value(QLatin1String("id")), id) || id < 1 || !name.isString() ||
            name.toString().trimmed().isEmpty() || seen.contains(id))
            continue;
        // Noted only once the entry is accepted: a nameless entry with id 9 does not block a
        // later, named one with id 9.
        seen.insert(id);
        out.categories.push_back({id, name.toString()});
    }
    // A list with no usable entry is still ok, with categories empty.
    out.ok = true;
    return out;
}

TriviaQuestionCount ReadTriviaQuestionCount(const QByteArray& body)
{
    TriviaQuestionCount out;
    QJsonObject object;
    if (!ReadObject(body, object, out.error))
        return out;
    const QJsonObject counts = object.value(QLatin1String("category_question_count")).toObject();
    // The chain stops at the first bad number, so fields before it may already be filled when ok
    // is false. A missing inner object reads as empty and fails at the total.
    if (!Count(object.value(QLatin1String("category_id")), out.categoryId) ||
        !Count(counts.value(QLatin1String("total_question_count")), out.total) ||
        !Count(counts.value(QLatin1String("total_easy_question_count")), out.easy) ||
        !Count(counts.value(QLatin1String("total_medium_question_count")), out.medium) ||
        !Count(counts.value(QLatin1String("total_hard_question_count")), out.hard)) {
        out.error = TriviaService::tr("JSON, but not a count of questions");
        return out;
    }
    out.ok = true;
    return out;
}

TriviaToken ReadTriviaToken(const QByteArray& body)
{
    TriviaToken out;
    QJsonObject object;
    if (!ReadObject(body, object, out.error) || !ResponseCode(object, out.responseCode, out.error))
        return out;
    if (out.responseCode == 0) {
        // A missing token or one that is no string comes out empty, so the test below covers it.
        const QString token = object.value(QLatin1String("token")).toString();
        if (token.isEmpty() || token.size() > kLongestToken ||
            !std::all_of(token.begin(), token.end(), IsUnreserved)) {
            out.error = TriviaService::tr("JSON, but without a session token of the service's kind");
            return out;
        }
        out.token = token;
    }
    out.ok = true;
    return out;
}

TriviaQuestions ReadTriviaQuestions(const QByteArray& body)
{
    TriviaQuestions out;
    QJsonObject object;
    if (!ReadObject(body, object, out.error) || !ResponseCode(object, out.responseCode, out.error))
        return out;
    if (out.responseCode != 0) {
        out.ok = true;
        return out;
    }
    // The whole body is handed on as text; the object parsed above serves only for the response
    // code.
    out.file = ReadTriviaJson(QString::fromUtf8(body));
    if (!out.file.ok) {
        out.error = out.file.error;
        return out;
    }
    out.ok = true;
    return out;
}
