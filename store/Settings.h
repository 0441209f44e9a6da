#pragma once

#include <QString>

#include <functional>
#include <optional>

// What the settings file set: each value from the last line that held its key; none where no line did.
struct Settings {
    std::optional<QString> gameTitle;         // "gametitle:"
    std::optional<QString> questionFile;      // "quiz:"
    std::optional<QString> aboutDescription;  // "about:"
    bool aboutLogo = false;                   // a "logo:" line whose picture was loaded
};

// Reads the settings file line by line. A line is taken for the first key it contains, in the order logo, gametitle,
// quiz, about; its value stands at the key's fixed column, without the spaces before it. A "logo:" value is handed to
// loadLogo as soon as its line is read; when loadLogo refuses it, the reading stops there and what came before stays.
// A file that cannot be opened sets nothing.
Settings ReadSettingsFile(const QString& path, const std::function<bool(const QString& picture)>& loadLogo);
