#include "engine/QuestionFileChoice.h"

#include "store/Settings.h"

#include <QDir>
#include <QFileInfo>

QuestionFileChoice ChooseQuestionFile(const QString& folder, const QString& name)
{
    QuestionFileChoice choice;
    // A root already ends with its separator; no second one is put in.
    choice.questionFile = folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
    choice.label = QStringLiteral("quiz: ") + choice.questionFile;
    // The name up to its first dot; a name that begins with a dot is kept whole.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    choice.scoreFile = (dot >= 1 ? name.left(dot) : name) + QStringLiteral(".scr");
    return choice;
}

QString StartupQuestionFile(const std::function<bool(const QString& picture)>& loadLogo)
{
    const Settings settings = ReadSettingsFile(QLatin1String(kSettingsFile), loadLogo);
    return settings.questionFile.value_or(QLatin1String(kDefaultQuestionFile));
}

namespace {
constexpr qsizetype kLongestTitle = 64;
constexpr int kMostNumbers = 9999;
}  // namespace

QString SafeFileTitle(const QString& title)
{
    QString safe;
    safe.reserve(title.size());
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QChar c = title[i];
        if (c.isHighSurrogate() && i + 1 < title.size() && title[i + 1].isLowSurrogate()) {
            safe += c;
            safe += title[++i];
            continue;
        }
        const bool refused = QStringView(u"/\\:*?\"<>|.").contains(c) || c.isSurrogate() ||
                             c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                             c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        safe += refused ? QChar(QLatin1Char(' ')) : c;
    }
    safe = safe.simplified();
    if (safe.size() > kLongestTitle) {
        qsizetype cut = kLongestTitle;
        if (safe[cut - 1].isHighSurrogate())
            --cut;  // a character is never split
        safe = safe.left(cut).trimmed();
    }
    return safe;
}

QString NewQuestionFileName(const QString& folder, const QString& title, const QString& fallback)
{
    return NewQuestionFileNames(folder, title, fallback, 1, false).value(0);
}

QStringList NewQuestionFileNames(const QString& folder, const QString& title, const QString& fallback, int parts,
                                 bool numbered, const QStringList& taken)
{
    QString base = SafeFileTitle(title);
    if (base.isEmpty())
        base = SafeFileTitle(fallback);
    const QDir dir(folder);
    // Never over a file that is there: "trivia-01.qtn", else "trivia 2-01.qtn", "trivia 3-01.qtn", ...
    for (int n = 1; n <= kMostNumbers; ++n) {
        const QString name =
            dir.absoluteFilePath(base + (n == 1 ? QString() : QStringLiteral(" %1").arg(n)) + QStringLiteral(".qtn"));
        QStringList names;
        bool free = true;
        for (int part = 1; part <= parts && free; ++part) {
            names << (numbered ? SplitOutputName(name, part, parts) : name);
            const QFileInfo info(names.back());
            // A link to nowhere is taken too: writing through it would make a file wherever it points.
            free = !info.exists() && !info.isSymLink() && !taken.contains(names.back());
        }
        if (free)
            return names;
    }
    return {};
}

QString OutputNameWith(const QString& output, const QString& suffix)
{
    const qsizetype slash = output.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = output.lastIndexOf(QLatin1Char('.'));
    // A dot that begins the file's name (".qtn") is part of the name, not an extension.
    const qsizetype cut = dot > slash + 1 ? dot : output.size();
    return output.left(cut) + QLatin1Char('-') + suffix + output.mid(cut);
}

QString SplitOutputName(const QString& output, int part, int parts)
{
    int width = 2;
    for (int n = parts; n >= 100; n /= 10)
        ++width;
    return OutputNameWith(output, QStringLiteral("%1").arg(part, width, 10, QLatin1Char('0')));
}
