#pragma once

#include "ui/editor/EditorExport.h"

#include <QString>

class QDialog;
class QWidget;

// Every question the question editor puts to the user and every file it asks for, in one place: the editor shows
// real message boxes and file dialogs through the defaults, and tests answer them instead.
class EditorPrompts {
public:
    virtual ~EditorPrompts() = default;

    enum class Unsaved { Save, Discard, Cancel };
    // The document `name` has changes that are not saved: save them, drop them, or stay.
    virtual Unsaved AskUnsaved(QWidget* parent, const QString& name);
    // The file was read as Windows-1252, but some text has characters Windows-1252 does not have: save it in UTF-8?
    virtual bool AskSaveUtf8(QWidget* parent, const QString& name);
    // The editor did not read the whole file (it is larger than the game reads): replace it with what was read?
    virtual bool AskSavePart(QWidget* parent, const QString& name, const QString& why);
    enum class ChangedOnDisk { Overwrite, SaveAs, Cancel };
    // The file `name` was changed by another program since it was opened or saved: overwrite that change, save
    // under another name, or write nothing.
    virtual ChangedOnDisk AskChangedOnDisk(QWidget* parent, const QString& name);
    // The file `name` was changed by another program, and the editor has nothing unsaved: read it again?
    virtual bool AskReload(QWidget* parent, const QString& name);
    enum class Split { Parts, OneFile, Cancel };
    // The quiz has `records` records, more than the game reads from one file: save them as `parts` files of 100
    // (`first` to `last`, of which `existing` are there already and are replaced), or as one file of which the game
    // reads the first 100?
    virtual Split AskSplit(QWidget* parent, int records, int parts, const QString& first, const QString& last,
                           int existing);
    // The game plays the file as it is saved, and `name` has changes that are not (or no file yet): save first?
    virtual bool AskSaveToPlay(QWidget* parent, const QString& name);
    virtual void Tell(QWidget* parent, const QString& text);

    // Paths; empty when the user cancelled.
    virtual QString AskOpenPath(QWidget* parent, const QString& folder);
    virtual QString AskSavePath(QWidget* parent, const QString& suggested);
    virtual QString AskImportPath(QWidget* parent, const QString& folder);
    struct ExportTarget {
        QString path;                             // empty when the user cancelled
        EditorExport chosen = EditorExport::Csv;  // the type of file chosen in the dialog
    };
    // The file to export to, offered as `suggested`, a file of the type `format`; a name typed without a suffix takes
    // the suffix of the type chosen, and choosing another type changes the suffix of the name.
    virtual ExportTarget AskExportPath(QWidget* parent, const QString& suggested, EditorExport format);

    // Shows a dialog modally; true when it was accepted.
    virtual bool Run(QDialog& dialog);
};
