#pragma once

#include "ui/SecondaryWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QTreeWidget;
struct GameState;

// The question-file chooser: a drive list, a folder list and a file list. A click on a file makes it the question
// file at once, with its score file; the main window loads it when the chooser closes. Esc leaves it open.
class Form5 final : public SecondaryWindow<QDialog> {
    Q_DECLARE_TR_FUNCTIONS(Form5)

public:
    Form5(QWidget* owner, GameState& state);
    void SyncFileList();  // the file list's folder := the folder list's folder

private:
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    bool OpenFolder(const QString& folder);
    void ShowDrive();
    void FillFolders();
    void FillFiles();

    GameState& st_;
    QComboBox* drive1_ = nullptr;
    QTreeWidget* dir1_ = nullptr;
    QListWidget* file1_ = nullptr;
    QLabel* label1_ = nullptr;
    QString dirPath_;                          // the folder list's folder
    QString filePath_;                         // the file list's folder
    QStringList pattern_{QStringLiteral("*")};  // every file until Form_Load sets the pattern
};

// Makes owner's chooser when none is open, sets its caption and brings its file list up to date; not shown yet.
void PrepareChooserWindow(WindowSlot<Form5>& window, QWidget* owner, GameState& state, const QString& caption);
// Shows the prepared chooser modally; returns when it has been closed.
void RunChooserWindow(WindowSlot<Form5>& window);
