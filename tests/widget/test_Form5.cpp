// The question-file chooser: its layout, the three lists starting in the working directory, a single click on a file
// setting the question file, the label and the score file, folders and drives, a folder that cannot be read, and
// the "New Questions" command around it: the game ends, the chooser is modal, the bank is loaded when it closes.

#include "engine/GameState.h"
#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/ModalBoxes.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "ui/dialogs/Form5.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace {
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void SendMouse(QWidget* target, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A single click on the file of that name, as the player makes it.
void ClickFile(QListWidget* list, const QString& name)
{
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    list->scrollToItem(items.first());
    const QPoint at = list->visualItemRect(items.first()).center();
    SendMouse(list->viewport(), QEvent::MouseButtonPress, at);
    SendMouse(list->viewport(), QEvent::MouseButtonRelease, at);
}

QTreeWidgetItem* FolderItem(QTreeWidget* tree, const QString& path)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == path)
            return *it;
    return nullptr;
}

QStringList FolderNames(QTreeWidget* tree)
{
    QStringList names;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        names << (*it)->text(0);
    return names;
}

void ClickFolder(QTreeWidget* tree, const QString& path, bool twice)
{
    QTreeWidgetItem* item = FolderItem(tree, path);
    ASSERT_NE(item, nullptr) << path.toStdString();
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    SendMouse(tree->viewport(), QEvent::MouseButtonPress, at);
    SendMouse(tree->viewport(), QEvent::MouseButtonRelease, at);
    if (twice) {
        SendMouse(tree->viewport(), QEvent::MouseButtonDblClick, at);
        SendMouse(tree->viewport(), QEvent::MouseButtonRelease, at);
    }
}

QStringList Names(QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// The working directory of a test: question files of several shapes, other files, and folders.
void MakeFiles(const ScopedWorkDir& dir)
{
    for (const char* name : {"history.qtn", "TRIVIA.DAT", "my.quiz.qtn", ".qtn", "notes.txt", "history.qtn.bak",
                             "Salt & <b>pepper.qtn"})
        dir.Write(name, "Question one?\r\nright\r\nwrong\r\nwrong\r\nwrong\r\n");
    QDir(dir.Path("")).mkpath("sub/deeper");
    QDir(dir.Path("")).mkpath("folder.qtn");
    dir.Write("sub/inner.dat", "Inner question?\r\nright\r\nwrong\r\nwrong\r\nwrong\r\n");
}

class Form5Test : public ::testing::Test {
protected:
    ScopedWorkDir dir;
    GameState st;
    QWidget owner;
    WindowSlot<Form5> chooser;
    QString cwd;

    void SetUp() override
    {
        MakeFiles(dir);
        cwd = QDir::cleanPath(QDir::currentPath());
        st.gameTitle = "Quillimor by Vellmar";
        st.questionFile = "mirel.qtn";
        st.scoreFile = "mirel.scr";
        st.chooserMode = 1;
        owner.setGeometry(40, 40, 600, 450);
        owner.show();
    }
    void TearDown() override
    {
        chooser.Close();
        DeleteClosedWindows();
    }
    // Creates the chooser as "New Questions" does and shows it without waiting for it.
    QDialog* Open()
    {
        PrepareChooserWindow(chooser, &owner, st, st.gameTitle + "--Load New Questions");
        QDialog* window = Window();
        if (window)
            window->show();
        return window;
    }
    // The newest chooser; a closed one may still wait for Qt to delete it.
    QDialog* Window() const
    {
        const QList<QDialog*> windows = owner.findChildren<QDialog*>("Form5", Qt::FindDirectChildrenOnly);
        return windows.isEmpty() ? nullptr : windows.last();
    }
    template <typename T>
    T* Find(const char* name) const
    {
        return Window()->findChild<T*>(name);
    }
    QListWidget* File1() const { return Find<QListWidget>("File1"); }
    QTreeWidget* Dir1() const { return Find<QTreeWidget>("Dir1"); }
    QComboBox* Drive1() const { return Find<QComboBox>("Drive1"); }
    QLabel* Label1() const { return Find<QLabel>("Label1"); }
    QString Folder() const { return Dir1()->currentItem()->data(0, Qt::UserRole).toString(); }
};

TEST_F(Form5Test, LayoutAsDesigned)
{
    QDialog* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Quillimor by Vellmar--Load New Questions");
    EXPECT_EQ(window->size(), QSize(345, 236));
    // The sizable frame with its title, window menu, minimise, maximise and close boxes.
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_TRUE(window->windowFlags().testFlag(hint)) << hint;
    struct Place {
        const char* name;
        QRect rect;
    };
    for (const Place& p : {Place{"File1", {16, 8, 153, 162}}, Place{"Drive1", {184, 8, 153, 21}},
                           Place{"Dir1", {184, 32, 153, 156}}, Place{"Label1", {16, 192, 209, 25}},
                           Place{"Command1", {248, 200, 73, 25}}}) {
        QWidget* widget = window->findChild<QWidget*>(p.name);
        ASSERT_NE(widget, nullptr) << p.name;
        EXPECT_EQ(widget->geometry(), p.rect) << p.name;
    }
    EXPECT_EQ(Label1()->text(), " filename");
    EXPECT_EQ(Label1()->textFormat(), Qt::PlainText);
    auto* ok = Find<QPushButton>("Command1");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_FALSE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());

    QStringList order;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (!w->objectName().isEmpty() && w->focusPolicy() != Qt::NoFocus)
            order << w->objectName();
    EXPECT_EQ(order, QStringList({"Drive1", "Dir1", "File1", "Command1"}));
    EXPECT_EQ(window->focusWidget(), Drive1());
}

TEST_F(Form5Test, StartsInTheWorkingDirectoryWithThePattern)
{
    Open();
    EXPECT_EQ(Folder(), cwd);
    EXPECT_EQ(Names(File1()),
              QStringList({".qtn", "history.qtn", "my.quiz.qtn", "Salt & <b>pepper.qtn", "TRIVIA.DAT"}));
    // The folder list: the path from the root down to the working directory, then its subfolders.
    QStringList expected{"/"};
    expected += cwd.split('/', Qt::SkipEmptyParts);
    expected += QStringList({"folder.qtn", "sub"});
    EXPECT_EQ(FolderNames(Dir1()), expected);
    EXPECT_TRUE(cwd.startsWith(Drive1()->currentData().toString()));
}

TEST_F(Form5Test, DriveListOffersTheRootAndTheHome)
{
    Open();
    QStringList drives;
    for (int i = 0; i < Drive1()->count(); ++i)
        drives << Drive1()->itemData(i).toString();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), "/");
    EXPECT_TRUE(drives.contains(QDir::cleanPath(QDir::homePath())));
    EXPECT_EQ(drives.removeDuplicates(), 0);
}

TEST_F(Form5Test, ASingleClickOnAFileSetsQuestionFileLabelAndScoreFile)
{
    struct Case {
        const char* file;
        const char* scoreFile;
    };
    Open();
    for (const Case& c : {Case{"history.qtn", "history.scr"}, Case{"my.quiz.qtn", "my.scr"},
                          Case{".qtn", ".qtn.scr"}, Case{"TRIVIA.DAT", "TRIVIA.scr"},
                          Case{"Salt & <b>pepper.qtn", "Salt & <b>pepper.scr"}}) {
        ClickFile(File1(), c.file);
        const QString path = cwd + "/" + c.file;
        EXPECT_EQ(st.questionFile, path);
        EXPECT_EQ(Label1()->text(), "quiz: " + path);
        EXPECT_EQ(Label1()->toolTip(), "quiz: " + path);  // all of it, also when the label is too narrow
        EXPECT_EQ(st.scoreFile, c.scoreFile);
    }
    EXPECT_EQ(Label1()->textFormat(), Qt::PlainText);
}

TEST_F(Form5Test, ArrowKeysChooseButTabbingInDoesNot)
{
    QDialog* window = Open();
    window->activateWindow();
    QCoreApplication::processEvents();
    File1()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(File1()->hasFocus());
    EXPECT_EQ(st.questionFile, "mirel.qtn");
    EXPECT_EQ(Label1()->text(), " filename");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(File1(), &down);
    ASSERT_NE(File1()->currentItem(), nullptr);
    EXPECT_EQ(st.questionFile, cwd + "/" + File1()->currentItem()->text());
}

TEST_F(Form5Test, FoldersOpenWithADoubleClick)
{
    Open();
    ClickFolder(Dir1(), cwd + "/sub", false);
    EXPECT_EQ(Names(File1()).size(), 5);  // a single click only marks the folder
    ClickFolder(Dir1(), cwd + "/sub", true);
    EXPECT_EQ(Folder(), cwd + "/sub");
    EXPECT_EQ(Names(File1()), QStringList({"inner.dat"}));
    EXPECT_EQ(FolderNames(Dir1()).mid(FolderNames(Dir1()).size() - 2), QStringList({"sub", "deeper"}));
    ClickFile(File1(), "inner.dat");
    EXPECT_EQ(st.questionFile, cwd + "/sub/inner.dat");
    EXPECT_EQ(st.scoreFile, "inner.scr");  // bare, for the working directory

    ClickFolder(Dir1(), cwd, true);  // back up to a parent
    EXPECT_EQ(Folder(), cwd);
    EXPECT_EQ(Names(File1()).size(), 5);
    EXPECT_EQ(st.questionFile, cwd + "/sub/inner.dat");  // moving about chooses nothing

    ClickFolder(Dir1(), "/", true);
    EXPECT_EQ(Folder(), "/");
    EXPECT_EQ(FolderNames(Dir1()).first(), "/");
    EXPECT_NE(FolderItem(Dir1(), "/tmp"), nullptr);
    EXPECT_EQ(Drive1()->currentData().toString(), "/");
}

// The lists change only when the place changes, and then to the folder last shown in that place (its root the
// first time).
TEST_F(Form5Test, APlaceOpensAtTheFolderLastShownThere)
{
    Open();
    const QString start = Drive1()->currentData().toString();
    const QString home = QDir::cleanPath(QDir::homePath());
    const QString other = start == "/" ? home : QStringLiteral("/");
    if (other == start)
        GTEST_SKIP() << "the home folder is the root";
    auto pick = [this](const QString& place) {
        Drive1()->setCurrentIndex(Drive1()->findData(place));
        emit Drive1()->activated(Drive1()->currentIndex());
    };
    ClickFolder(Dir1(), cwd + "/sub", true);

    pick(start);  // the place already shown
    EXPECT_EQ(Folder(), cwd + "/sub");
    EXPECT_EQ(Names(File1()), QStringList({"inner.dat"}));

    pick(other);
    EXPECT_EQ(Folder(), other);
    EXPECT_EQ(Drive1()->currentData().toString(), other);
    for (const QString& name : Names(File1()))
        EXPECT_TRUE(name.endsWith(".qtn", Qt::CaseInsensitive) || name.endsWith(".dat", Qt::CaseInsensitive));

    pick(start);
    EXPECT_EQ(Folder(), cwd + "/sub");
    EXPECT_EQ(Names(File1()), QStringList({"inner.dat"}));

    // A folder last shown that has gone: the place's root.
    ASSERT_TRUE(QDir(cwd + "/sub").removeRecursively());
    pick(other);
    pick(start);
    EXPECT_EQ(Folder(), start);
}

TEST_F(Form5Test, AFolderThatCannotBeReadLeavesTheChooserOpenAndUsable)
{
    QDialog* window = Open();
    ASSERT_NE(FolderItem(Dir1(), cwd + "/sub"), nullptr);
    // Gone after it was listed: removed, or replaced by a plain file.
    ASSERT_TRUE(QDir(cwd + "/sub").removeRecursively());
    ClickFolder(Dir1(), cwd + "/sub", true);
    EXPECT_EQ(Folder(), cwd);
    EXPECT_EQ(FolderItem(Dir1(), cwd + "/sub"), nullptr);  // read again, it is no longer offered
    QDir(cwd).rmdir("folder.qtn");
    dir.Write("folder.qtn", "now a file");
    ClickFolder(Dir1(), cwd + "/folder.qtn", true);
    EXPECT_EQ(Folder(), cwd);

    // A drive that cannot be read: the lists stay, the drive list shows where they are.
    const int before = Drive1()->currentIndex();
    Drive1()->addItem("/no-such-volume", "/no-such-volume");
    Drive1()->setCurrentIndex(Drive1()->count() - 1);
    emit Drive1()->activated(Drive1()->currentIndex());
    EXPECT_EQ(Folder(), cwd);
    EXPECT_EQ(Drive1()->currentIndex(), before);

    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Names(File1()).contains("folder.qtn"));  // the new file matches the pattern
    ClickFile(File1(), "history.qtn");
    EXPECT_EQ(st.questionFile, cwd + "/history.qtn");
}

TEST_F(Form5Test, OutsideChooserModeItListsEverythingAndChoosesNothing)
{
    st.chooserMode = 0;
    Open();
    EXPECT_TRUE(Names(File1()).contains("notes.txt"));
    ClickFile(File1(), "history.qtn");
    EXPECT_EQ(st.questionFile, "mirel.qtn");
    EXPECT_EQ(st.scoreFile, "mirel.scr");
    EXPECT_EQ(Label1()->text(), " filename");
}

TEST_F(Form5Test, EscapeLeavesItOpen)
{
    QDialog* window = Open();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window->focusWidget(), &esc);
    DeleteClosedWindows();
    EXPECT_EQ(Window(), window);
    EXPECT_TRUE(window->isVisible());
}

// The main window with a small question bank; "New Questions" runs the chooser modally, so what the player does in
// it is scripted to run once it is open.
class Form5InGame : public Form1Fixture {
protected:
    QString cwd;

    static QByteArray Bank(const QString& tag, int records)
    {
        QByteArray bytes;
        for (int k = 1; k <= records; ++k)
            bytes += QString("%1 question %2?\r\nright\r\nwrong\r\nwrong\r\nwrong\r\n").arg(tag).arg(k).toUtf8();
        return bytes;
    }
    void SetUp() override
    {
        dir.Write("mirel.qtn", Bank("Mirel", 6));
        QDir(dir.Path("")).mkpath("more");
        dir.Write("more/birds.of.prey.qtn", Bank("Birds", 3));
        cwd = QDir::cleanPath(QDir::currentPath());
        clock.now = 1000.0;
        Launch();
    }
    void TearDown() override { DeleteClosedWindows(); }
    GameState& St() { return rig->state; }
    // Runs "New Questions"; inside runs while the chooser is open and must close it. A chooser left open is
    // closed after a few seconds, so that a fault fails the test instead of blocking it.
    void NewQuestions(const std::function<void(QDialog*)>& inside)
    {
        // The game lets events in before the chooser shows, so the test waits until it is the modal window.
        WithModalBox([this] { rig->form.findChild<QAction*>("mnuQuiz")->trigger(); },
                     [&](QWidget* chooser) { inside(static_cast<QDialog*>(chooser)); }, "the chooser",
                     [](QWidget* box) {
                         if (box->objectName() == "Form5")
                             return true;
                         // Such as a name prompt: the game was not ended quietly.
                         ADD_FAILURE() << "unexpected box: " << TitleOf(box);
                         box->close();
                         return false;
                     });
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

TEST_F(Form5InGame, ChoosingAFileDuringAGameEndsItAndLoadsTheFileOnClose)
{
    rig->form.findChild<QPushButton*>("btnBegin")->click();
    ASSERT_EQ(St().clockRunning, 1);
    St().correctCount = 6;
    St().score = 20000;
    NewQuestions([&](QDialog* chooser) {
        EXPECT_TRUE(chooser->isModal());
        EXPECT_EQ(chooser->windowTitle(), "Quillimor by Vellmar--Load New Questions");
        EXPECT_EQ(St().clockRunning, 0);  // ended before the chooser showed, without the table
        EXPECT_EQ(St().chooserMode, 1);
        EXPECT_FALSE(rig->form.ControlWidget(Control::Frame2)->isVisible());
        auto* dir1 = chooser->findChild<QTreeWidget*>("Dir1");
        ClickFolder(dir1, cwd + "/more", true);
        ClickFile(chooser->findChild<QListWidget*>("File1"), "birds.of.prey.qtn");
        EXPECT_EQ(St().questionCount, 6);  // loaded only when the chooser closes
        chooser->close();                  // the close box
    });
    EXPECT_EQ(St().questionFile, cwd + "/more/birds.of.prey.qtn");
    EXPECT_EQ(St().scoreFile, "birds.scr");
    EXPECT_EQ(St().questionCount, 3);
    EXPECT_EQ(St().questions[1], "Birds question 1?");
    EXPECT_EQ(St().clockRunning, 0);
    EXPECT_EQ(St().highScoreCheck, 0);
    EXPECT_TRUE(rig->form.ControlWidget(Control::btnBegin)->isVisible());
    EXPECT_FALSE(rig->form.ControlWidget(Control::Frame2)->isVisible());
}

TEST_F(Form5InGame, OkWithoutAClickReadsTheCurrentFileAgain)
{
    NewQuestions([&](QDialog* chooser) {
        dir.Write("mirel.qtn", Bank("Changed", 2));
        chooser->findChild<QPushButton*>("Command1")->click();
    });
    EXPECT_EQ(St().questionFile, "mirel.qtn");
    EXPECT_EQ(St().scoreFile, "mirel.scr");
    EXPECT_EQ(St().questionCount, 2);
    EXPECT_EQ(St().questions[1], "Changed question 1?");
}

TEST_F(Form5InGame, EveryOpeningStartsAgainInTheWorkingDirectory)
{
    NewQuestions([&](QDialog* chooser) {
        ClickFolder(chooser->findChild<QTreeWidget*>("Dir1"), cwd + "/more", true);
        ClickFile(chooser->findChild<QListWidget*>("File1"), "birds.of.prey.qtn");
        chooser->findChild<QPushButton*>("Command1")->click();
    });
    NewQuestions([&](QDialog* chooser) {
        auto* dir1 = chooser->findChild<QTreeWidget*>("Dir1");
        EXPECT_EQ(dir1->currentItem()->data(0, Qt::UserRole).toString(), cwd);
        EXPECT_EQ(chooser->findChild<QLabel*>("Label1")->text(), " filename");
        EXPECT_EQ(Names(chooser->findChild<QListWidget*>("File1")), QStringList({"mirel.qtn"}));
        chooser->close();
    });
    EXPECT_EQ(St().questionFile, cwd + "/more/birds.of.prey.qtn");  // the last click still counts
}

TEST_F(Form5InGame, ExitClosesNothingWhenNoChooserIsOpen)
{
    rig->form.findChild<QAction*>("mnuExit")->trigger();
    EXPECT_EQ(rig->form.findChild<QDialog*>("Form5"), nullptr);
}
}  // namespace
