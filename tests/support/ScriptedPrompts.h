#pragma once

// Answers the question editor's questions as a test scripts them, and remembers what was asked.

#include "ui/editor/EditorPrompts.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

struct ScriptedPrompts final : EditorPrompts {
    std::deque<Unsaved> unsaved;  // empty: Cancel
    bool saveUtf8 = true;
    bool savePart = true;
    std::deque<ChangedOnDisk> changedOnDisk;  // empty: Cancel
    bool reload = true;
    bool saveToPlay = true;
    std::deque<Split> split;  // empty: Cancel
    QString savePath, openPath, importPath, exportPath;
    std::function<bool(QDialog&)> run = [](QDialog&) { return true; };
    QStringList asked;

    Unsaved AskUnsaved(QWidget*, const QString& name) override
    {
        asked << QStringLiteral("unsaved ") + name;
        if (unsaved.empty())
            return Unsaved::Cancel;
        const Unsaved answer = unsaved.front();
        unsaved.pop_front();
        return answer;
    }
    bool AskSaveUtf8(QWidget*, const QString& name) override
    {
        asked << QStringLiteral("utf8 ") + name;
        return saveUtf8;
    }
    bool AskSavePart(QWidget*, const QString& name, const QString&) override
    {
        asked << QStringLiteral("part ") + name;
        return savePart;
    }
    ChangedOnDisk AskChangedOnDisk(QWidget*, const QString& name) override
    {
        asked << QStringLiteral("changed ") + name;
        if (changedOnDisk.empty())
            return ChangedOnDisk::Cancel;
        const ChangedOnDisk answer = changedOnDisk.front();
        changedOnDisk.pop_front();
        return answer;
    }
    bool AskReload(QWidget*, const QString& name) override
    {
        asked << QStringLiteral("reload ") + name;
        return reload;
    }
    Split AskSplit(QWidget*, int records, int parts, const QString& first, const QString& last, int existing) override
    {
        asked << QStringLiteral("split %1 into %2: %3 to %4, %5 there").arg(records).arg(parts).arg(first, last).arg(existing);
        if (split.empty())
            return Split::Cancel;
        const Split answer = split.front();
        split.pop_front();
        return answer;
    }
    bool AskSaveToPlay(QWidget*, const QString& name) override
    {
        asked << QStringLiteral("play ") + name;
        return saveToPlay;
    }
    void Tell(QWidget*, const QString& text) override { asked << QStringLiteral("told ") + text; }
    QString AskOpenPath(QWidget*, const QString&) override { return openPath; }
    QString AskSavePath(QWidget*, const QString&) override { return savePath; }
    QString AskImportPath(QWidget*, const QString&) override { return importPath; }
    QString AskExportPath(QWidget*, const QString&) override { return exportPath; }
    bool Run(QDialog& dialog) override { return run(dialog); }
};
