#include "engine/QuestionFileChoice.h"

#include "store/Settings.h"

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
