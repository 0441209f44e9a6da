#include "ui/editor/EditorPrompts.h"

#include "ui/editor/QuestionEditor.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {
QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preferred,
                                const QString& yesText = QString())
{
    QMessageBox box(icon, QuestionEditor::tr("Question Editor"), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);  // a file's name is shown as it is
    box.setDefaultButton(preferred);
    if (!yesText.isEmpty() && box.button(QMessageBox::Yes))
        box.button(QMessageBox::Yes)->setText(yesText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

EditorPrompts::Unsaved EditorPrompts::AskUnsaved(QWidget* parent, const QString& name)
{
    QMessageBox box(QMessageBox::Warning, QuestionEditor::tr("Question Editor"),
                    QuestionEditor::tr("The questions in \"%1\" have changes that are not saved. Save them?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    // Access keys, so that each answer is one key away (Esc cancels).
    //: Button of a question box of the editor; & marks the access key, unique within the box.
    box.button(QMessageBox::Save)->setText(QuestionEditor::tr("&Save"));
    //: Button of a question box of the editor; & marks the access key, unique within the box.
    box.button(QMessageBox::Discard)->setText(QuestionEditor::tr("&Discard"));
    switch (box.exec()) {
    case QMessageBox::Save: return Unsaved::Save;
    case QMessageBox::Discard: return Unsaved::Discard;
    default: return Unsaved::Cancel;
    }
}

bool EditorPrompts::AskSaveUtf8(QWidget* parent, const QString& name)
{
    return Ask(parent, QMessageBox::Question,
               QuestionEditor::tr("\"%1\" was read as Windows-1252, but some of its texts now have characters that "
                                  "Windows-1252 does not have. Save it in UTF-8 instead? The game reads both.")
                   .arg(name),
               QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel,
               //: Button of a question box of the editor; & marks the access key, unique within the box.
               QuestionEditor::tr("Save in &UTF-8")) == QMessageBox::Yes;
}

bool EditorPrompts::AskSavePart(QWidget* parent, const QString& name, const QString& why)
{
    return Ask(parent, QMessageBox::Warning,
               QuestionEditor::tr("%1 Saving replaces \"%2\" with what the editor holds, and the rest of the file is "
                                  "lost. Save all the same?")
                   .arg(why, name),
               QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel,
               //: Button of a question box of the editor; & marks the access key, unique within the box.
               QuestionEditor::tr("&Replace")) == QMessageBox::Yes;
}

EditorPrompts::ChangedOnDisk EditorPrompts::AskChangedOnDisk(QWidget* parent, const QString& name)
{
    QMessageBox box(QMessageBox::Warning, QuestionEditor::tr("Question Editor"),
                    QuestionEditor::tr("\"%1\" was changed by another program since it was opened or last saved. "
                                       "Saving now replaces that change with the questions shown here.")
                        .arg(name),
                    QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    //: Button of a question box of the editor; & marks the access key, unique within the box.
    QPushButton* overwrite = box.addButton(QuestionEditor::tr("&Overwrite"), QMessageBox::DestructiveRole);
    //: Button of a question box of the editor; & marks the access key, unique within the box.
    QPushButton* saveAs = box.addButton(QuestionEditor::tr("Save &As..."), QMessageBox::AcceptRole);
    box.setDefaultButton(saveAs);
    box.exec();
    if (box.clickedButton() == overwrite)
        return ChangedOnDisk::Overwrite;
    if (box.clickedButton() == saveAs)
        return ChangedOnDisk::SaveAs;
    return ChangedOnDisk::Cancel;
}

bool EditorPrompts::AskReload(QWidget* parent, const QString& name)
{
    return Ask(parent, QMessageBox::Question,
               QuestionEditor::tr("\"%1\" was changed by another program. Read it again? The editor has no unsaved "
                                  "changes.")
                   .arg(name),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
               //: Button of a question box of the editor; & marks the access key, unique within the box.
               QuestionEditor::tr("&Reload")) == QMessageBox::Yes;
}

EditorPrompts::Split EditorPrompts::AskSplit(QWidget* parent, int records, int parts, const QString& first,
                                            const QString& last, int existing)
{
    QString text =
        QuestionEditor::tr("The quiz has %n record(s), but the game reads only the first 100 of a file.", "", records) +
        QLatin1Char(' ') +
        //: %n files, always more than one; %1 and %2 are the first and the last of them.
        QuestionEditor::tr("Save them as %n file(s) of at most 100 records each, \"%1\" to \"%2\", or as one file?",
                           "", parts)
            .arg(first, last);
    if (existing > 0)
        text += QLatin1Char(' ') +
                QuestionEditor::tr("%n of those files exist(s) and would be replaced.", "", existing);
    QMessageBox box(QMessageBox::Question, QuestionEditor::tr("Question Editor"), text, QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    //: Button of a question box of the editor; & marks the access key, unique within the box.
    QPushButton* split = box.addButton(QuestionEditor::tr("Save as &Several Files"), QMessageBox::AcceptRole);
    //: Button of a question box of the editor; & marks the access key, unique within the box.
    QPushButton* one = box.addButton(QuestionEditor::tr("Save as &One File"), QMessageBox::AcceptRole);
    box.setDefaultButton(split);
    box.exec();
    if (box.clickedButton() == split)
        return Split::Parts;
    if (box.clickedButton() == one)
        return Split::OneFile;
    return Split::Cancel;
}

bool EditorPrompts::AskSaveToPlay(QWidget* parent, const QString& name)
{
    return Ask(parent, QMessageBox::Question,
               QuestionEditor::tr("The game plays the questions as they are saved. Save \"%1\" first?").arg(name),
               QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes,
               //: Button of a question box of the editor; & marks the access key, unique within the box.
               QuestionEditor::tr("&Save and Play")) == QMessageBox::Yes;
}

void EditorPrompts::Tell(QWidget* parent, const QString& text)
{
    Ask(parent, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

QString EditorPrompts::AskOpenPath(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileName(parent, QuestionEditor::tr("Open Question File"), folder,
                                        QuestionEditor::tr("Question files (*.qtn *.dat);;All files (*)"));
}

QString EditorPrompts::AskSavePath(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QuestionEditor::tr("Save Question File"), suggested,
                                        QuestionEditor::tr("Question files (*.qtn *.dat);;All files (*)"));
}

QString EditorPrompts::AskImportPath(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileName(
        parent, QuestionEditor::tr("Import Questions"), folder,
        QuestionEditor::tr("Question collections (*.csv *.tsv *.txt *.json *.gift);;All files (*)"));
}

EditorPrompts::ExportTarget EditorPrompts::AskExportPath(QWidget* parent, const QString& suggested,
                                                        EditorExport format)
{
    // One name filter for each format, in the order of EditorExport.
    const std::pair<EditorExport, QString> types[] = {
        {EditorExport::Csv, QuestionEditor::tr("Spreadsheet files (*.csv)")},
        {EditorExport::Tsv, QuestionEditor::tr("Tab-separated files (*.tsv)")},
        //: A type of file in the export's file dialog.
        {EditorExport::Aiken, QuestionEditor::tr("Aiken text, for learning platforms (*.txt)")},
        //: A type of file in the export's file dialog.
        {EditorExport::Gift, QuestionEditor::tr("GIFT text, for learning platforms (*.gift)")},
    };
    QStringList filters;
    QString offered;
    for (const auto& [type, filter] : types) {
        filters << filter;
        if (type == format)
            offered = filter;
    }
    const auto typeOf = [&](const QString& filter) {
        const qsizetype i = filters.indexOf(filter);
        return i < 0 ? format : types[i].first;
    };
    QFileDialog dialog(parent, QuestionEditor::tr("Export Questions"), QFileInfo(suggested).path());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(offered);
    dialog.setDefaultSuffix(ExportSuffix(format).mid(1));
    dialog.selectFile(QFileInfo(suggested).fileName());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const EditorExport chosen = typeOf(filter);
        dialog.setDefaultSuffix(ExportSuffix(chosen).mid(1));
        // A name that ends as another type of file would be written as that type: it takes the new one's suffix.
        const QString name = dialog.selectedFiles().value(0);
        const EditorExport named = ExportFormatFor(name, chosen);
        if (named != chosen && !name.isEmpty())
            dialog.selectFile(QFileInfo(name.left(name.size() - ExportSuffix(named).size())).fileName() +
                              ExportSuffix(chosen));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().front(), typeOf(dialog.selectedNameFilter())};
}

bool EditorPrompts::Run(QDialog& dialog) { return dialog.exec() == QDialog::Accepted; }
