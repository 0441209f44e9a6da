#include "store/ImportTriviaJson.h"

#include "store/HtmlEntities.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVariant>

#include <vector>

namespace {
const QLatin1String kResults("results");

qint64 LineAt(const QByteArray& bytes, qsizetype offset)
{
    qint64 line = 1;
    const qsizetype end = qMin(offset, bytes.size());
    for (qsizetype i = 0; i < end; ++i) {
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
    int depth = 0;
    bool inString = false, escaped = false, keyExpected = false, capturing = false;
    bool inResults = false, elementExpected = false;
    QByteArray key, captured;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= json.size() || json[i + 1] != '\n')))
            ++line;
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
        if (inResults && depth == 2 && elementExpected && c != ']') {
            lines.push_back(line);
            elementExpected = false;
        }
        switch (c) {
        case '"':
            inString = true;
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
            if (depth == 2)
                inResults = false;
            --depth;
            break;
        case ',':
            if (depth == 1)
                keyExpected = true;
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
    case 1: return QStringLiteral("the service has not enough questions for the request");
    case 2: return QStringLiteral("the request was not valid");
    case 3: return QStringLiteral("the session token was not found");
    case 4: return QStringLiteral("the session has already been given every question");
    case 5: return QStringLiteral("too many requests in a short time");
    default: return QStringLiteral("an answer the service does not describe");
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
        if (type.isUndefined())
            continue;
        if (!IsBase64Of(type, "multiple") && !IsBase64Of(type, "boolean"))
            return false;
        any = true;
    }
    return any;
}

class Texts {
public:
    explicit Texts(bool base64) : base64_(base64) {}

    // A string, or a number or true/false that a file gives instead of one.
    QString operator()(const QJsonValue& value) const
    {
        if (value.isString()) {
            const QString s = value.toString();
            if (base64_)
                return QString::fromUtf8(QByteArray::fromBase64(s.toLatin1()));
            return DecodeHtmlEntities(s);
        }
        if (value.isDouble() || value.isBool())
            return value.toVariant().toString();
        return QString();
    }

private:
    bool base64_;
};
}  // namespace

ImportedFile ReadTriviaJson(const QString& text)
{
    ImportedFile file;
    const QByteArray json = text.toUtf8();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        file.error = QStringLiteral("not valid JSON: %1 on line %2")
                         .arg(error.errorString())
                         .arg(LineAt(json, error.offset));
        return file;
    }
    const QJsonObject top = document.object();
    const QJsonValue results = top.value(kResults);
    if (!document.isObject() || !results.isArray()) {
        file.error = QStringLiteral("JSON, but not from a trivia service: it has no \"results\" list of questions");
        return file;
    }
    const QJsonArray list = results.toArray();
    const QJsonValue codeValue = top.value(QLatin1String("response_code"));
    const int code = codeValue.isDouble() ? codeValue.toInt(-1) : 0;
    if (code != 0) {
        const QString why = QStringLiteral("the trivia service answered with response code %1 (%2)")
                                .arg(codeValue.toVariant().toString(), ResponseCodeMeaning(code));
        if (list.isEmpty()) {
            file.error = why + QStringLiteral(": the file holds no questions");
            return file;
        }
        file.findings.push_back({0, why});
    }

    file.ok = true;
    const std::vector<qint64> lines = ResultLines(json);
    const bool base64 = IsBase64(list);
    const Texts texts(base64);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const qint64 line =
            lines.size() == static_cast<size_t>(list.size()) ? lines[static_cast<size_t>(i)] : 0;
        const QJsonValue value = list[i];
        if (!value.isObject()) {
            file.findings.push_back(
                {line, QStringLiteral("result %1 is not a question (not a JSON object): it is left out").arg(i + 1)});
            ++file.leftOut;
            continue;
        }
        const QJsonObject result = value.toObject();
        const QJsonValue typeValue = result.value(QLatin1String("type"));
        const QString type = typeValue.isUndefined() ? QStringLiteral("multiple") : texts(typeValue);
        const bool boolean = type == QLatin1String("boolean");
        if (!boolean && type != QLatin1String("multiple")) {
            file.findings.push_back({line, QStringLiteral("result %1 is of the type %2, neither \"multiple\" nor "
                                                          "\"boolean\": it is left out")
                                               .arg(i + 1)
                                               .arg(QuoteForReport(type))});
            ++file.leftOut;
            continue;
        }
        ImportedRecord record;
        record.line = line;
        record.question = texts(result.value(QLatin1String("question")));
        record.correct = texts(result.value(QLatin1String("correct_answer")));
        const QJsonValue incorrect = result.value(QLatin1String("incorrect_answers"));
        if (incorrect.isArray()) {
            for (const QJsonValue& answer : incorrect.toArray())
                record.wrong.append(texts(answer));
        } else if (!incorrect.isUndefined() && !incorrect.isNull()) {
            record.wrong.append(texts(incorrect));
        } else if (boolean) {
            // A true/false question needs no list of wrong answers: the other one is wrong.
            const QString correct = record.correct.trimmed();
            if (correct.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                record.wrong.append(QStringLiteral("False"));
            else if (correct.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                record.wrong.append(QStringLiteral("True"));
        }
        file.records.push_back(std::move(record));
    }
    return file;
}
