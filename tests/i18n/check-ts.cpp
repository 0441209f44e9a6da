// check-ts FILE.ts: whether a Qt Linguist source is complete. Every message must be translated and finished, none
// may be left over from texts the code no longer has, and each translation keeps its source's %1 arguments and its
// access-key marker (one "&", where the source has one). Prints one line for each fault; exit status 0 when there is
// none, 1 when there are, 2 when the file cannot be read.

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cstdio>

namespace {
// The arguments a text takes, %1 to %99, with how often each appears.
QMap<QString, int> Arguments(const QString& text)
{
    static const QRegularExpression argument(QStringLiteral("%(\\d{1,2})"));
    QMap<QString, int> found;
    for (auto it = argument.globalMatch(text); it.hasNext();)
        ++found[it.next().captured(1)];
    return found;
}

// The access-key markers: each "&" that is not one of a doubled "&&" (a literal ampersand).
int AccessKeys(const QString& text)
{
    int markers = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++markers;
    }
    return markers;
}

void Print(const QString& line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}
}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: check-ts FILE.ts\n", stderr);
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Print(QStringLiteral("%1: cannot be read").arg(path));
        return 2;
    }
    QXmlStreamReader xml(&file);
    int faults = 0;
    QString context, source, translation, type;
    bool inMessage = false;
    const auto fault = [&](const QString& what) {
        ++faults;
        Print(QStringLiteral("%1: %2: \"%3\": %4").arg(path, context, source, what));
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                source.clear();
                translation.clear();
                type.clear();
                if (xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"))
                    fault(QStringLiteral("plural forms, which the code never asks for"));
            } else if (name == QLatin1String("source") && inMessage) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                type = xml.attributes().value(QLatin1String("type")).toString();
                translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                fault(QStringLiteral("left over: the code no longer has this text (run the lupdate target)"));
                continue;
            }
            if (type == QLatin1String("unfinished") || translation.isEmpty()) {
                fault(translation.isEmpty() ? QStringLiteral("not translated") : QStringLiteral("unfinished"));
                continue;
            }
            if (Arguments(source) != Arguments(translation))
                fault(QStringLiteral("the translation \"%1\" does not keep the arguments of its source").arg(translation));
            const int keys = AccessKeys(source);
            if (AccessKeys(translation) != keys)
                fault(keys == 0 ? QStringLiteral("the translation \"%1\" has an access-key marker (&) its source has not")
                                      .arg(translation)
                                : QStringLiteral("the translation \"%1\" needs exactly one access-key marker (&)")
                                      .arg(translation));
        }
    }
    if (xml.hasError()) {
        Print(QStringLiteral("%1:%2: not a readable .ts file: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()));
        return 2;
    }
    if (faults > 0)
        Print(QStringLiteral("%1: %2 to do").arg(path).arg(faults));
    return faults > 0 ? 1 : 0;
}
