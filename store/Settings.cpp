#include "store/Settings.h"

#include "platform/FileBudgets.h"
#include "platform/TextFile.h"

namespace {
enum class Key { logo, gametitle, quiz, about };

struct KeyRule {
    Key key;
    const char* text;
    int valueColumn;  // 1-based; right after the key when the key begins the line
};

// In this order: a line is taken for the first key it contains.
constexpr KeyRule kKeys[] = {
    {Key::logo, "logo:", 6},
    {Key::gametitle, "gametitle:", 11},
    {Key::quiz, "quiz:", 6},
    {Key::about, "about:", 7},
};

const KeyRule* FindKey(const QString& line)
{
    for (const KeyRule& rule : kKeys) {
        if (line.contains(QLatin1String(rule.text), Qt::CaseSensitive))
            return &rule;
    }
    return nullptr;
}

// The value stands at the key's fixed column wherever the key was found; only spaces before it are dropped, and
// blanks after it are part of it.
QString ValueAt(const QString& line, int column)
{
    qsizetype pos = column - 1;
    while (pos < line.size() && line[pos] == QLatin1Char(' '))
        ++pos;
    return pos < line.size() ? line.mid(pos) : QString();
}
}  // namespace

Settings ReadSettingsFile(const QString& path, const std::function<bool(const QString& picture)>& loadLogo)
{
    Settings settings;
    TextFileReader file(path, FileBudget::kSettingsFile);
    if (!file.Open())
        return settings;
    QString line;
    while (file.ReadLine(line)) {
        const KeyRule* rule = FindKey(line);
        if (!rule)
            continue;
        const QString value = ValueAt(line, rule->valueColumn);
        switch (rule->key) {
        case Key::logo:
            // The picture is loaded now, so a bad logo line stops the reading here; what came before stays.
            // An empty value is a valid choice: no logo at all.
            if (!loadLogo(value))
                return settings;
            settings.aboutLogo = true;
            break;
        case Key::gametitle:
            settings.gameTitle = value;
            break;
        case Key::quiz:
            settings.questionFile = value;
            break;
        case Key::about:
            settings.aboutDescription = value;
            break;
        }
    }
    return settings;
}
