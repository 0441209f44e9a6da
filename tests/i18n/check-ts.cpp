// check-ts FILE.ts: whether a Qt Linguist source is complete. Every message must be translated and finished, none
// may be left over from texts the code no longer has, and each translation keeps its source's %1 arguments and its
// access-key marker (one "&", where the source has one). A text that counts ("%n record(s)") has one form for each
// plural form of the language (lupdate gives it as many as the language's rule has: two in English, three in
// Polish), and every form is written and keeps the count %n. Prints one line for each fault; exit status 0 when there
// is none, 1 when there are, 2 when the file cannot be read.

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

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
    QStringList forms;  // of a text that counts
    bool inMessage = false, numerus = false;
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
                forms.clear();
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source") && inMessage) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                type = xml.attributes().value(QLatin1String("type")).toString();
                if (!numerus)
                    translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == QLatin1String("numerusform") && inMessage) {
                forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                fault(QStringLiteral("left over: the code no longer has this text (run the lupdate target)"));
                continue;
            }
            if (numerus) {
                if (forms.isEmpty()) {
                    fault(QStringLiteral("no plural forms (run the lupdate target)"));
                    continue;
                }
                const qsizetype missing = std::count(forms.cbegin(), forms.cend(), QString());
                if (type == QLatin1String("unfinished") || missing > 0) {
                    fault(missing > 0 ? QStringLiteral("%1 of its %2 plural forms not translated")
                                            .arg(missing)
                                            .arg(forms.size())
                                      : QStringLiteral("unfinished"));
                    continue;
                }
            } else if (type == QLatin1String("unfinished") || translation.isEmpty()) {
                fault(translation.isEmpty() ? QStringLiteral("not translated") : QStringLiteral("unfinished"));
                continue;
            }
            for (const QString& text : numerus ? forms : QStringList{translation}) {
                if (Arguments(source) != Arguments(text))
                    fault(QStringLiteral("the translation \"%1\" does not keep the arguments of its source")
                              .arg(text));
                // Every form shows the number: in French the singular form is also the one for 0.
                if (numerus && !text.contains(QLatin1String("%n")))
                    fault(QStringLiteral("the plural form \"%1\" does not show the count %n").arg(text));
                const int keys = AccessKeys(source);
                if (AccessKeys(text) != keys)
                    fault(keys == 0 ? QStringLiteral("the translation \"%1\" has an access-key marker (&) its "
                                                     "source has not")
                                          .arg(text)
                                    : QStringLiteral("the translation \"%1\" needs exactly one access-key marker "
                                                     "(&)")
                                          .arg(text));
            }
        }
    }
    if (xml.hasError()) {
        Print(QStringLiteral("%1:%2: not a readable .ts file: %3")
                  .arg(path, QString::number(xml.lineNumber()), xml.errorString()));
        return 2;
    }
    if (faults > 0)
        Print(QStringLiteral("%1: %2 to do").arg(path).arg(faults));
    return faults > 0 ? 1 : 0;
}
