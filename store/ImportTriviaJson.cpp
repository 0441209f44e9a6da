/*
 * Reads a trivia service's JSON answer into records. Qt parses the document, and ResultLines then
 * scans the same bytes again to find the line of each result, since reports need one. The results
 * are read in two passes: the first sorts out unusable ones and gathers their strings in Texts,
 * the second builds records from the decoded strings. Texts::Decode has to run between the two.
 * Structural errors end the reading with `error` set, while a single bad result only adds a
 * finding.
 */
#include "store/ImportTriviaJson.h"

#include "store/HtmlEntities.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVariant>

#include <vector>

namespace {
struct TriviaJson {
    Q_DECLARE_TR_FUNCTIONS(TriviaJson)
};

// Used for the lookup in the parsed object and for the scan in ResultLines, so that both mean the
// same list.
const QLatin1String kResults("results");

qint64 LineAt(const QByteArray& bytes, qsizetype offset)
{
    qint64 line = 1;
    const qsizetype end = qMin(offset, bytes.size());
    for (qsizetype i = 0; i < end; ++i) {
        // A CR followed by an LF is passed over here and counted at the LF, so CR LF makes one
        // line.
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    }
    return line;
}

// The line on which each element of the top-level "results" array begins. Qt's parser keeps no positions; this runs
// over text it has already accepted, so it only needs to follow strings and nesting.
std::vector<qint64> ResultLines(const QByteArray& json)
{
    std::vector<qint64> lines;
    qint64 line = 1;
    // 1 inside the top-level object, 2 inside an array or object that is one of its values, 3
    // inside a result. For `{"results":[{"a":1},{"b":2}]}` the depth is 2 whenever a result
    // begins, and again at the comma between them.
    int depth = 0;
    bool inString = false, escaped = false, keyExpected = false, capturing = false;
    bool inResults = false, elementExpected = false;
    QByteArray key, captured;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= json.size() || json[i + 1] != '\n')))
            ++line;
        // Inside a string, brackets and commas are plain text and must not touch the depth.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
                if (capturing)
                    key = captured;
                capturing = false;
            } else if (capturing) {
                captured += c;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        // Runs before the switch, while `depth` is still that of the array and `c` is the
        // element's first character. Elements that are not objects get a line too, which keeps the
        // count equal to Qt's. The "]" is excepted so that an empty list yields none.
        if (inResults && depth == 2 && elementExpected && c != ']') {
            lines.push_back(line);
            elementExpected = false;
        }
        switch (c) {
        case '"':
            inString = true;
            // Only keys of the top-level object are captured. Clearing `keyExpected` keeps the
            // string value after a key from replacing it.
            capturing = depth == 1 && keyExpected;
            keyExpected = false;
            captured.clear();
            break;
        case '{':
            ++depth;
            keyExpected = depth == 1;
            break;
        case '[':
            ++depth;
            if (depth == 2 && key == kResults.latin1()) {
                inResults = true;
                elementExpected = true;
                lines.clear();  // a repeated key counts as Qt counts it: the last one
            }
            break;
        case '}':
        case ']':
            // Tested before the depth goes down: results close at depth 3, so only the list's own
            // "]" ends it.
            if (depth == 2)
                inResults = false;
            --depth;
            break;
        case ',':
            if (depth == 1)
                keyExpected = true;
            // Commas within a result lie at depth 3 or more and announce nothing.
            if (depth == 2 && inResults)
                elementExpected = true;
            break;
        default:
            break;
        }
    }
    return lines;
}

QString ResponseCodeMeaning(int code)
{
    switch (code) {
    case 1: return TriviaJson::tr("the service has not enough questions for the request");
    case 2: return TriviaJson::tr("the request was not valid");
    case 3: return TriviaJson::tr("the session token was not found");
    case 4: return TriviaJson::tr("the session has already been given every question");
    case 5: return TriviaJson::tr("too many requests in a short time");
    default: return TriviaJson::tr("an answer the service does not describe");
    }
}

bool IsBase64Of(const QJsonValue& value, const char* word)
{
    return value.isString() && QByteArray::fromBase64(value.toString().toLatin1()) == word;
}

// Every result's type is base64 ("bXVsdGlwbGU=" for "multiple"): the service was asked for base64 texts.
bool IsBase64(const QJsonArray& results)
{
    bool any = false;
    for (const QJsonValue& result : results) {
        const QJsonValue type = result.toObject().value(QLatin1String("type"));
        // Results without a type do not count either way. If none has one, `any` stays false and
        // the texts are taken as plain.
        if (type.isUndefined())
            continue;
        if (!IsBase64Of(type, "multiple") && !IsBase64Of(type, "boolean"))
            return false;
        any = true;
    }
    return any;
}

// The texts of a file, gathered first and then decoded all at once: HTML character references in one pass of the
// tokenizer, or base64 when the service was asked for that.
class Texts {
public:
    explicit Texts(bool base64) : base64_(base64) {}

    // A place among the gathered strings, not the string itself, because Decode replaces them all
    // later. With index -1 and an empty literal it stands for a missing value and reads as an
    // empty text.
    struct Field {
        qsizetype index = -1;  // among the gathered strings
        QString literal;       // a number or true/false that a file gives instead of a string
    };

    Field Take(const QJsonValue& value)
    {
        if (value.isString()) {
            const QString s = value.toString();
            strings_ << (base64_ ? QString::fromUtf8(QByteArray::fromBase64(s.toLatin1())) : s);
            return {strings_.size() - 1, {}};
        }
        // `"correct_answer": 1969` gives "1969" and `true` gives "true". Null, arrays and objects
        // fall through to an empty field.
        if (value.isDouble() || value.isBool())
            return {-1, value.toVariant().toString()};
        return {};
    }

    // The text of one value at once, for the type, which decides what else is read.
    QString Now(const QJsonValue& value) const
    {
        if (!value.isString())
            return value.toVariant().toString();
        const QString s = value.toString();
        return base64_ ? QString::fromUtf8(QByteArray::fromBase64(s.toLatin1())) : DecodeHtmlEntities(s);
    }

    void Decode()
    {
        // Call this once, after the last Take and before the first read. A second pass would
        // decode too much, turning `&amp;lt;` first into `&lt;` and then into `<`. The fields rely
        // on the list keeping its length and order. Base64 strings were already decoded in Take.
        if (!base64_)
            strings_ = DecodeHtmlEntities(strings_);
    }

    QString operator[](const Field& f) const { return f.index >= 0 ? strings_[f.index] : f.literal; }

private:
    bool base64_;
    QStringList strings_;
};

struct Result {
    qint64 line = 0;
    bool boolean = false;
    Texts::Field question, correct, category, difficulty;
    std::vector<Texts::Field> wrong;
    // Tells an absent list from an empty one; only an absent one lets a true/false question have
    // its wrong answer filled in.
    bool wrongGiven = false;
};
}  // namespace

ImportedFile ReadTriviaJson(const QString& text)
{
    ImportedFile file;
    // The parser's error offset and the scan for lines both count in these bytes, not in the
    // characters of `text`.
    const QByteArray json = text.toUtf8();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        file.error = TriviaJson::tr("not valid JSON: %1 on line %2")
                         .arg(error.errorString(), QString::number(LineAt(json, error.offset)));
        return file;
    }
    const QJsonObject top = document.object();
    const QJsonValue results = top.value(kResults);
    if (!document.isObject() || !results.isArray()) {
        file.error = TriviaJson::tr("JSON, but not from a trivia service: it has no \"results\" list of questions");
        return file;
    }
    const QJsonArray list = results.toArray();
    const QJsonValue codeValue = top.value(QLatin1String("response_code"));
    // A code that is missing or not a number counts as 0, meaning success. A fraction such as 1.5
    // becomes -1 and gets the default meaning.
    const int code = codeValue.isDouble() ? codeValue.toInt(-1) : 0;
    if (code != 0) {
        const QString why = TriviaJson::tr("the trivia service answered with response code %1 (%2)")
                                .arg(codeValue.toVariant().toString(), ResponseCodeMeaning(code));
        if (list.isEmpty()) {
            //: %1 is the service's answer, as "the trivia service answered with response code 1 (...)".
            file.error = TriviaJson::tr("%1: the file holds no questions").arg(why);
            return file;
        }
        // Questions are there despite the code, so they are still read; the 0 says that the
        // finding belongs to no line.
        file.findings.push_back({0, why});
    }

    file.ok = true;
    const std::vector<qint64> lines = ResultLines(json);
    Texts texts(IsBase64(list));
    std::vector<Result> pending;
    pending.reserve(static_cast<size_t>(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i) {
        // If the scan and the parser disagree on the number of results, all lines become 0, since
        // a shifted line would point at the wrong question.
        const qint64 line =
            lines.size() == static_cast<size_t>(list.size()) ? lines[static_cast<size_t>(i)] : 0;
        const QJsonValue value = list[i];
        if (!value.isObject()) {
            file.findings.push_back(
                {line, TriviaJson::tr("result %1 is not a question (not a JSON object): it is left out").arg(i + 1),
                 true});
            ++file.leftOut;
            continue;
        }
        const QJsonObject object = value.toObject();
        const QJsonValue typeValue = object.value(QLatin1String("type"));
        // The type is decoded at once because it decides whether the result is kept; a result
        // dropped here has put no strings into `texts`.
        const QString type = typeValue.isUndefined() ? QStringLiteral("multiple") : texts.Now(typeValue);
        Result result;
        result.line = line;
        result.boolean = type == QLatin1String("boolean");
        if (!result.boolean && type != QLatin1String("multiple")) {
            file.findings.push_back({line, TriviaJson::tr("result %1 is of the type %2, neither \"multiple\" nor "
                                                          "\"boolean\": it is left out")
                                               .arg(i + 1)
                                               .arg(QuoteForReport(type)),
                                     true});
            ++file.leftOut;
            continue;
        }
        result.question = texts.Take(object.value(QLatin1String("question")));
        result.correct = texts.Take(object.value(QLatin1String("correct_answer")));
        result.category = texts.Take(object.value(QLatin1String("category")));
        result.difficulty = texts.Take(object.value(QLatin1String("difficulty")));
        const QJsonValue incorrect = object.value(QLatin1String("incorrect_answers"));
        if (incorrect.isArray()) {
            // Set even for an empty array, as the file did give a list.
            result.wrongGiven = true;
            for (const QJsonValue& answer : incorrect.toArray())
                result.wrong.push_back(texts.Take(answer));
        } else if (!incorrect.isUndefined() && !incorrect.isNull()) {
            result.wrongGiven = true;
            // A single value in place of a list is taken as the one wrong answer.
            result.wrong.push_back(texts.Take(incorrect));
        }
        pending.push_back(std::move(result));
    }

    texts.Decode();
    file.records.reserve(pending.size());
    for (const Result& result : pending) {
        ImportedRecord record;
        record.line = result.line;
        record.question = texts[result.question];
        record.correct = texts[result.correct];
        record.category = texts[result.category];
        record.difficulty = texts[result.difficulty];
        for (const Texts::Field& answer : result.wrong)
            record.wrong.append(texts[answer]);
        if (result.boolean && !result.wrongGiven) {
            // A true/false question needs no list of wrong answers: the other one is wrong.
            const QString correct = record.correct.trimmed();
            // Ignores case because a JSON `true` arrives here as "true"; the record then gets
            // "False" as its wrong answer. Any other text leaves `wrong` empty.
            if (correct.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                record.wrong.append(QStringLiteral("False"));
            else if (correct.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                record.wrong.append(QStringLiteral("True"));
        }
        file.records.push_back(std::move(record));
    }
    return file;
}
