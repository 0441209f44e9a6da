#pragma once

// Answers the question editor's questions as a test scripts them, and remembers what was asked. Both ways the editor
// could wait for ever on a fault are bounded: a dialog that `run` shows modally and leaves open is forced closed after
// kWaitBound, and a question past kMaxQuestions in one test (a loop that asks again and again; no test asks more
// than a few) throws, so that the test fails at once with a message that says so.

#include "support/ModalBoxes.h"
#include "ui/editor/EditorPrompts.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

struct ScriptedPrompts final : EditorPrompts {
    static constexpr int kMaxQuestions = 1000;

    std::deque<Unsaved> unsaved;  // empty: Cancel
    bool saveUtf8 = true;
    bool savePart = true;
    std::deque<ChangedOnDisk> changedOnDisk;  // empty: Cancel
    bool reload = true;
    bool saveToPlay = true;
    std::deque<Split> split;  // empty: Cancel
    QString savePath, openPath, importPath, exportPath;
    EditorExport exportChosen = EditorExport::Csv;  // the type of file chosen in the export's dialog
    QString exportSuggested;                        // what the editor offered last
    EditorExport exportOffered = EditorExport::Csv;
    std::function<bool(QDialog&)> run = [](QDialog&) { return true; };
    QStringList asked;

    Unsaved AskUnsaved(QWidget*, const QString& name) override
    {
        Ask(QStringLiteral("unsaved ") + name);
        if (unsaved.empty())
            return Unsaved::Cancel;
        const Unsaved answer = unsaved.front();
        unsaved.pop_front();
        return answer;
    }
    bool AskSaveUtf8(QWidget*, const QString& name) override
    {
        Ask(QStringLiteral("utf8 ") + name);
        return saveUtf8;
    }
    bool AskSavePart(QWidget*, const QString& name, const QString&) override
    {
        Ask(QStringLiteral("part ") + name);
        return savePart;
    }
    ChangedOnDisk AskChangedOnDisk(QWidget*, const QString& name) override
    {
        Ask(QStringLiteral("changed ") + name);
        if (changedOnDisk.empty())
            return ChangedOnDisk::Cancel;
        const ChangedOnDisk answer = changedOnDisk.front();
        changedOnDisk.pop_front();
        return answer;
    }
    bool AskReload(QWidget*, const QString& name) override
    {
        Ask(QStringLiteral("reload ") + name);
        return reload;
    }
    Split AskSplit(QWidget*, int records, int parts, const QString& first, const QString& last, int existing) override
    {
        Ask(QStringLiteral("split %1 into %2: %3 to %4, %5 there")
                .arg(records)
                .arg(parts)
                .arg(first, last)
                .arg(existing));
        if (split.empty())
            return Split::Cancel;
        const Split answer = split.front();
        split.pop_front();
        return answer;
    }
    bool AskSaveToPlay(QWidget*, const QString& name) override
    {
        Ask(QStringLiteral("play ") + name);
        return saveToPlay;
    }
    void Tell(QWidget*, const QString& text) override { Ask(QStringLiteral("told ") + text); }
    QString AskOpenPath(QWidget*, const QString&) override
    {
        Ask("for a file to open");
        return openPath;
    }
    QString AskSavePath(QWidget*, const QString&) override
    {
        Ask("for a file to save to");
        return savePath;
    }
    QString AskImportPath(QWidget*, const QString&) override
    {
        Ask("for a file to import");
        return importPath;
    }
    ExportTarget AskExportPath(QWidget*, const QString& suggested, EditorExport format) override
    {
        Ask("for a file to export to");
        exportSuggested = suggested;
        exportOffered = format;
        return {exportPath, exportChosen};
    }
    bool Run(QDialog& dialog) override
    {
        Ask("to run a dialog");
        QPointer<QDialog> shown(&dialog);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [shown] {
            if (!shown || !shown->isVisible())
                return;
            ADD_FAILURE() << "the dialog \"" << TitleOf(shown) << "\" was still open " << kWaitBound / 1000
                          << " s after the editor showed it";
            ForceClosed(shown);
        });
        guard.start(kWaitBound);
        return run(dialog);
    }

private:
    // Notes a question; the paths and dialogs are counted, not noted.
    void Ask(const QString& question)
    {
        Count(question.toStdString());
        asked << question;
    }
    void Ask(const char* what) { Count(what); }
    void Count(const std::string& what)
    {
        if (++questions_ > kMaxQuestions)
            throw std::runtime_error("the editor asked more than " + std::to_string(kMaxQuestions) +
                                     " questions (the last: " + what + "): a loop that asks again and again");
    }

    int questions_ = 0;
};
