// The fixed layout in each language: every window of the program opened with that language's translations (the
// build's .qm files) at its designed fonts, and every caption measured against the room its control gives it:
// labels, buttons, check and option boxes, frame titles, the menu bar's entries. Access keys must be unique within
// each menu and each window. Run for one language with `ctest --test-dir build -R layout.de --output-on-failure`.

#include "engine/GameState.h"
#include "platform/Translations.h"
#include "support/ModalBoxes.h"
#include "support/TempDir.h"
#include "ui/dialogs/Form4.h"
#include "ui/dialogs/Form5.h"
#include "ui/dialogs/Form6.h"
#include "ui/dialogs/HelpViewer.h"
#include "ui/dialogs/InputBox.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/frmAbout.h"
#include "net/NetworkTransport.h"
#include "ui/dialogs/frmOnline.h"
#include "ui/editor/EditorPrompts.h"
#include "ui/editor/ImportDialog.h"
#include "ui/editor/QuestionEditor.h"
#include "ui/main/Form1.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOption>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifndef MIREL_TRANSLATIONS_BUILD_DIR
#error "MIREL_TRANSLATIONS_BUILD_DIR names the folder of the built .qm files"
#endif

namespace {
// Every text the translations can show: the English sources and the language's translations, those with
// arguments as patterns. A widget showing anything else shows data (a name, a number, a file's text), which is
// not the translation's to fit.
class Captions {
public:
    void Read(const QString& tsPath, bool withTranslations)
    {
        QFile file(tsPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << tsPath.toStdString();
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("source"))
                Add(xml.readElementText());
            else if (xml.name() == QLatin1String("translation") && withTranslations)
                Add(xml.readElementText(QXmlStreamReader::SkipChildElements));
            else if (xml.name() == QLatin1String("numerusform") && withTranslations)
                Add(xml.readElementText());  // each plural form of a text that counts
        }
    }
    // A text of several lines may be made of several translations, one a line, as the name prompt is.
    bool Contains(const QString& text) const
    {
        if (text.contains(QLatin1Char('\n'))) {
            const QStringList lines = text.split(QLatin1Char('\n'));
            return std::all_of(lines.begin(), lines.end(), [this](const QString& line) { return Contains(line); });
        }
        if (exact_.contains(text))
            return true;
        for (const QRegularExpression& pattern : patterns_)
            if (pattern.match(text).hasMatch())
                return true;
        return false;
    }

private:
    void Add(const QString& text)
    {
        if (text.isEmpty())
            return;
        static const QRegularExpression argument(QStringLiteral("%(\\d+|n)"));
        if (!text.contains(argument)) {
            exact_.insert(text);
            return;
        }
        QStringList pieces;
        for (const QString& piece : text.split(argument))
            pieces << QRegularExpression::escape(piece);
        patterns_ << QRegularExpression(QStringLiteral("^") + pieces.join(QStringLiteral("(.*)")) + QStringLiteral("$"),
                                        QRegularExpression::DotMatchesEverythingOption);
    }
    QSet<QString> exact_;
    QList<QRegularExpression> patterns_;
};

// The text as a control shows it when "&" marks its access key: without the marker, "&&" as one "&".
QString Shown(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// The access key a text marks, lower case; none when it marks none.
QChar AccessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

QString Name(const QObject* object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                           : object->objectName();
}

// The room one line of text needs in a box whose top it starts at: the advance across, as Qt sizes its controls, and
// down to the lowest ink of its letters (a label cut below its baseline loses only what has ink there).
QSize OneLine(const QFontMetrics& metrics, const QString& text)
{
    const QRect ink = metrics.tightBoundingRect(text);
    return QSize(metrics.horizontalAdvance(text), metrics.ascent() + qMax(0, ink.bottom() + 1));
}

struct Layout {
    const Captions& captions;
    QStringList faults;
    QSet<QString> measured;  // "window / control", so that a test can tell it looked at all

    void Fault(const QWidget* window, const QObject* control, const QString& text, const QString& what)
    {
        faults << QStringLiteral("%1 / %2: \"%3\" %4").arg(Name(window), Name(control), text, what);
    }

    void Fits(const QWidget* window, const QWidget* control, const QString& text, const QRect& room, bool wraps)
    {
        measured << Name(window) + QStringLiteral(" / ") + Name(control);
        const QFontMetrics metrics = control->fontMetrics();
        QSize needed;
        if (wraps) {
            needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text).size();
            needed.setWidth(0);
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                needed.setWidth(qMax(needed.width(), metrics.horizontalAdvance(word)));
        } else if (text.contains(QLatin1Char('\n'))) {
            needed = metrics.size(0, text);
        } else {
            needed = OneLine(metrics, text);
        }
        if (needed.width() > room.width() || needed.height() > room.height())
            Fault(window, control, text,
                  QStringLiteral("needs %1 x %2 px, its control gives %3 x %4")
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(room.width())
                      .arg(room.height()));
    }

    // Every caption of the window that comes from the translations, against its control's text area.
    void Check(const QWidget* window)
    {
        QList<const QWidget*> widgets{window};
        for (const QWidget* w : window->findChildren<QWidget*>())
            widgets << w;
        for (const QWidget* w : widgets) {
            if (w != window && !w->isVisibleTo(window))
                continue;
            if (const auto* label = qobject_cast<const QLabel*>(w)) {
                const QString text = label->buddy() ? Shown(label->text()) : label->text();
                if (label->textFormat() == Qt::RichText || !captions.Contains(label->text()))
                    continue;
                const int m = label->margin();
                Fits(window, label, text, label->contentsRect().adjusted(m, m, -m, -m), label->wordWrap());
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
                if (!captions.Contains(button->text()))
                    continue;
                QRect room;
                if (const auto* push = qobject_cast<const QPushButton*>(button)) {
                    QStyleOptionButton option;
                    option.initFrom(push);
                    option.text = push->text();
                    if (push->isDefault())
                        option.features |= QStyleOptionButton::DefaultButton;
                    room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
                } else if (qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button)) {
                    QStyleOptionButton option;
                    option.initFrom(button);
                    option.text = button->text();
                    const bool radio = qobject_cast<const QRadioButton*>(button);
                    room = button->style()->subElementRect(
                        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
                } else {
                    continue;  // the other buttons (tool buttons) show icons
                }
                Fits(window, button, Shown(button->text()), room, false);
            } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
                if (!captions.Contains(group->title()))
                    continue;
                QStyleOptionGroupBox option;
                option.initFrom(group);
                option.text = group->title();
                option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                option.textAlignment = group->alignment();
                const QRect label =
                    group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
                measured << Name(window) + QStringLiteral(" / ") + Name(group);
                const QSize needed = OneLine(group->fontMetrics(), Shown(group->title()));
                if (label.left() < 0 || label.left() + needed.width() > group->width())
                    Fault(window, group, group->title(),
                          QStringLiteral("needs %1 px from %2, its frame is %3 px wide")
                              .arg(needed.width())
                              .arg(label.left())
                              .arg(group->width()));
            } else if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
                for (QAction* action : bar->actions()) {
                    const QRect place = bar->actionGeometry(action);
                    if (place.isEmpty() || !bar->rect().contains(place))
                        Fault(window, action, action->text(), QStringLiteral("does not fit on the menu bar"));
                }
            }
        }
        AccessKeys(window);
    }

    // Keys within one window: its buttons, labels with a buddy, frames and the menu bar's entries; within each
    // menu: its entries. The bar's High Scores and Help may share a letter: SharedAccessKeys takes turns between
    // the two.
    void AccessKeys(const QWidget* window)
    {
        std::map<QChar, QStringList> keys;
        const auto add = [&](std::map<QChar, QStringList>& into, const QObject* owner, const QString& text) {
            const QChar key = AccessKey(text);
            if (!key.isNull())
                into[key] << QStringLiteral("%1 \"%2\"").arg(Name(owner), text);
        };
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || w->window() != window)
                continue;
            if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                add(keys, button, button->text());
            else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
                add(keys, label, label->text());
            else if (const auto* group = qobject_cast<const QGroupBox*>(w))
                add(keys, group, group->title());
        }
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            std::map<QChar, QStringList> onBar;
            for (const QAction* action : bar->actions()) {
                add(onBar, action->menu() ? static_cast<const QObject*>(action->menu()) : action, action->text());
                if (const QMenu* menu = action->menu()) {
                    std::map<QChar, QStringList> inMenu;
                    for (const QAction* entry : menu->actions())
                        add(inMenu, entry, entry->text());
                    Duplicates(window, QStringLiteral("menu \"%1\"").arg(action->text()), inMenu);
                }
            }
            for (auto& [key, owners] : onBar) {
                const QStringList shared{QStringLiteral("mnuScores"), QStringLiteral("mnuHelp")};
                if (owners.size() == 2 && owners[0].startsWith(shared[0] + QLatin1Char(' ')) &&
                    owners[1].startsWith(shared[1] + QLatin1Char(' ')))
                    continue;
                keys[key] << owners;
            }
        }
        Duplicates(window, QStringLiteral("window"), keys);
    }

    void Duplicates(const QWidget* window, const QString& where, const std::map<QChar, QStringList>& keys)
    {
        for (const auto& [key, owners] : keys)
            if (owners.size() > 1)
                faults << QStringLiteral("%1: the access key %2 is used more than once in the %3: %4")
                              .arg(Name(window), QString(key), where, owners.join(QStringLiteral(", ")));
    }
};

// Runs `check` on the modal box that `open` shows, then closes it.
void WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& check)
{
    WithModalBox(open,
                 [&](QWidget* box) {
                     check(box);
                     box->close();
                 },
                 "the box");
}

class LayoutTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        language_ = QString::fromStdString(GetParam());
        const QString ts = QStringLiteral(MIREL_SOURCE_DIR "/translations/quillimor_%1.ts");
        if (language_ == QLatin1String("en")) {
            captions_.Read(ts.arg(QStringLiteral("de")), false);
            return;
        }
        captions_.Read(ts.arg(language_), true);
        ASSERT_TRUE(own_.load(QStringLiteral("quillimor_") + language_, QStringLiteral(MIREL_TRANSLATIONS_BUILD_DIR)))
            << "no quillimor_" << GetParam() << ".qm in " MIREL_TRANSLATIONS_BUILD_DIR;
        QCoreApplication::installTranslator(&own_);
        // Qt's own texts (the buttons of its boxes, its file dialog) in every language the program speaks.
        ASSERT_TRUE(LoadQtTranslation(qt_, language_))
            << "Qt has no translation of " << GetParam() << " in " << QtTranslationsFolder().toStdString()
            << " (qtbase_" << GetParam() << ".qm, package qt6-translations-l10n)";
        QCoreApplication::installTranslator(&qt_);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&own_);
        QCoreApplication::removeTranslator(&qt_);
    }
    void Check(QWidget* window)
    {
        window->show();
        QCoreApplication::processEvents();
        layout_.Check(window);
    }
    void ExpectNoFaults()
    {
        EXPECT_TRUE(layout_.faults.isEmpty()) << layout_.faults.join(QLatin1Char('\n')).toStdString();
    }

    QString language_;
    Captions captions_;
    Layout layout_{captions_, {}, {}};
    QTranslator own_, qt_;
};

TEST_P(LayoutTest, EveryWindowOfTheGameHoldsItsCaptions)
{
    ScopedWorkDir dir;
    GameState state;
    state.gameTitle = QStringLiteral("Quillimor by Vellmar");
    Form1 form1(state);
    form1.SetEndProgram([] {});
    form1.SetVisible(Control::Frame2, 0, true);  // the frame of the question, shown during a game
    Check(&form1);

    Check(new Form4(&form1, state));
    state.chooserMode = 1;
    Check(new Form5(&form1, state));
    Check(new Form6(&form1, state));
    Check(new frmAbout(&form1, state, QImage()));
    // A service that refuses at once: the window asks nothing of the internet here.
    // A closed port refuses the connection, as a player offline meets it, through the network's code linked in.
    SetTriviaTransportMaker(&MakeNetworkTransport);
    Check(new frmOnline(&form1, frmOnline::Use::PlayInGame, QUrl(QStringLiteral("http://127.0.0.1:1"))));
    auto* help = new HelpViewer(&form1);
    QDir::setCurrent(QStringLiteral(MIREL_SOURCE_DIR "/assets/i18n/") + language_);
    if (!QFile::exists(QStringLiteral("Mirel.hlp")))
        QDir::setCurrent(QStringLiteral(MIREL_SOURCE_DIR "/assets"));
    help->ShowDocument(QStringLiteral("Mirel.hlp"));
    Check(help);
    QDir::setCurrent(dir.Path(QString()));

    // The boxes the game shows: the wrong answer, those about the score file, the name prompt.
    const auto box = [&](const QString& title, const QString& text) {
        WithModal([&] { ShowMessageBox(&form1, title, text); }, [&](QWidget* shown) { layout_.Check(shown); });
    };
    box(QCoreApplication::translate("Game", "WRONG!  The correct answer is:"), QStringLiteral("Kestrow"));
    box(QCoreApplication::translate("Game", "Old Scores Kept"),
        QCoreApplication::translate("Game", "Not all of the score file \"%1\" was in the high-score table, so the old "
                                            "file was kept as \"%2\".")
            .arg(QStringLiteral("mirel.scr"), QStringLiteral("mirel.scr.bak")));
    box(QCoreApplication::translate("Game", "Scores Not Saved"),
        QCoreApplication::translate("Game", "The score file \"%1\" could not be written: %2. The new score stays in "
                                            "the table only until the game is closed.")
            .arg(QStringLiteral("mirel.scr"), QCoreApplication::translate("WriteError", "the disk is full")));
    box(QCoreApplication::translate("Game", "Scores Not Saved"),
        QCoreApplication::translate("Game", "The score file \"%1\" could not be written: %2. The new score stays in "
                                            "the table only until the game is closed.")
            .arg(QStringLiteral("mirel.scr"),
                 QCoreApplication::translate("SharedScoreFile", "another game is still saving it (lock file \"%1\")")
                     .arg(QStringLiteral("mirel.scr.lock"))));
    box(QCoreApplication::translate("Game", "High Scores Changed"),
        QCoreApplication::translate("Game", "Another game has saved higher scores in \"%1\" in the meantime, so the "
                                            "score of %2 no longer makes the high-score list.")
            .arg(QStringLiteral("mirel.scr"), QStringLiteral("1250")));
    WithModal(
        [&] {
            ShowInputBox(&form1, QCoreApplication::translate("Game", "High Score"),
                         QCoreApplication::translate("Game", "Your score of %1 adds your name to the high score list")
                                 .arg(QStringLiteral(" 1250")) +
                             QLatin1Char('\r') + QCoreApplication::translate("Game", "Enter your name:"),
                         QString());
        },
        [&](QWidget* shown) { layout_.Check(shown); });
    ExpectNoFaults();
    for (const char* control : {"Form1 / Label7", "Form1 / btnBegin", "Form1 / Frame2", "Form4 / Frame1",
                                "Form4 / Option1", "Form5 / Command1", "Form6 / Command1", "frmAbout / cmdOK",
                                "frmOnline / lblDifficulty", "frmOnline / cmdGet", "frmOnline / cmdCancel",
                                "InputBox / Prompt"})
        EXPECT_TRUE(layout_.measured.contains(QLatin1String(control))) << control << " was not measured";
}

// The secondary windows' captions are the title and a fixed text joined by two hyphens, the title first; the
// high-score window's caption after a new entry has the word for scores between them ("... Scores--mirel.scr").
TEST_P(LayoutTest, WindowCaptionsKeepTheTitleFirstAndTheFileLast)
{
    const QString title = QStringLiteral("Quillimor by Vellmar");
    const auto translated = [](const char* context, const char* source, const char* comment) {
        return QCoreApplication::translate(context, source, comment);
    };
    const QString options = translated("Form4", "%1--Options", "%1 is the game's title").arg(title);
    EXPECT_TRUE(options.startsWith(QLatin1String("Quillimor by Vellmar--"))) << options.toStdString();
    const QString chooser = translated("Game", "%1--Load New Questions", "%1 is the game's title").arg(title);
    EXPECT_TRUE(chooser.startsWith(QLatin1String("Quillimor by Vellmar--"))) << chooser.toStdString();
    const QString scores = translated("Game", "%1 Scores--%2", "%1 is the game's title, %2 the score file's name")
                               .arg(title, QStringLiteral("mirel.scr"));
    static const QRegularExpression form(QStringLiteral("^Quillimor by Vellmar \\S[^-]*--mirel\\.scr$"));
    EXPECT_TRUE(form.match(scores).hasMatch()) << scores.toStdString();
}

TEST_P(LayoutTest, TheQuestionEditorAndItsBoxesHoldTheirCaptions)
{
    ScopedWorkDir dir;
    dir.Write(QStringLiteral("mirel.qtn"), "What is the capital of Kestrow?\r\nVell\r\nMar\r\nQuill\r\nOr\r\n");
    dir.Write(QStringLiteral("import.csv"), "Question,Correct answer,Wrong answer 1\r\nWhich river?,Aln,Tarr\r\n");
    auto editor = std::make_unique<QuestionEditor>(nullptr);
    editor->OpenFile(dir.Path(QStringLiteral("mirel.qtn")));
    if (QAction* find = editor->findChild<QAction*>(QStringLiteral("actionFind")))
        find->trigger();  // the find bar, below the table
    Check(editor.get());

    ImportDialog import(editor.get(), dir.Path(QStringLiteral("import.csv")));
    ASSERT_TRUE(import.Readable());
    Check(&import);

    EditorPrompts prompts;
    const auto check = [&](QWidget* shown) { layout_.Check(shown); };
    WithModal([&] { prompts.AskUnsaved(editor.get(), QStringLiteral("mirel.qtn")); }, check);
    WithModal([&] { prompts.AskSaveUtf8(editor.get(), QStringLiteral("mirel.qtn")); }, check);
    WithModal([&] { prompts.AskSavePart(editor.get(), QStringLiteral("mirel.qtn"), QStringLiteral("...")); }, check);
    ExpectNoFaults();
}

// English, the source, passes as well; then each language the program is translated into.
std::vector<std::string> Languages()
{
    std::vector<std::string> languages{"en"};
    for (const QString& language : QStringLiteral(MIREL_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        languages.push_back(language.toStdString());
    return languages;
}
INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
