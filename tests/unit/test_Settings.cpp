// The settings file: which key a line is taken for, where its value begins, what a failing logo line ends, and where
// reading it stands in the start-up order.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "support/GameRig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {
const QString kDefaultTitle = QStringLiteral("Kestrow--Quillimor");

// Seeds the question file and the title before the settings are read, so that a case can tell a
// value left alone from one replaced by empty text. In the case EmptyValues, "quiz:" turns
// "mirel.qtn" into "".
struct Harness : GameRig {
    Harness()
    {
        st.questionFile = QStringLiteral("mirel.qtn");
        st.gameTitle = kDefaultTitle;
    }
    QStringList LogosLoaded() const
    {
        // The fake screen logs a load as "LoadAboutLogo " plus the path. That prefix has 14
        // characters, so mid(14) leaves the path, and a load with an empty path still counts as
        // one entry, "".
        QStringList paths;
        for (const QString& entry : screen.log)
            if (entry.startsWith(QLatin1String("LoadAboutLogo ")))
                paths << entry.mid(14);
        return paths;
    }
};

// One settings file and the state expected after reading it. The fields bytes and logoLoads are
// input; the others are compared with the game's state or with the screen's log.
struct SettingsCase {
    const char* name;
    QByteArray bytes;
    // What the fake screen answers when asked to load the logo. With false, the path still shows
    // up in logos, but logoSet is expected to stay false.
    bool logoLoads;
    QString questionFile;
    QString gameTitle;
    QStringList logos;  // paths the logo was loaded from, in order
    bool logoSet;
    // Kept apart from the text because "about:" with nothing behind it sets the flag and leaves
    // the description empty.
    bool descriptionSet;
    QString description;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SettingsCase. A failure then shows the case's name.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class SettingsLines : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsLines, SetWhatTheyName)
{
    const SettingsCase& c = GetParam();
    ScopedWorkDir dir;
    dir.Write("Mirel.ini", c.bytes);
    Harness h;
    // Has to be set before ReadSettings, which loads the logo while it is still reading and stops
    // there if the load fails.
    h.screen.aboutLogoLoads = c.logoLoads;
    h.game.ReadSettings();
    EXPECT_EQ(h.st.questionFile, c.questionFile);
    EXPECT_EQ(h.st.gameTitle, c.gameTitle);
    EXPECT_EQ(h.LogosLoaded(), c.logos);
    EXPECT_EQ(h.st.aboutLogoSet, c.logoSet);
    EXPECT_EQ(h.st.aboutDescriptionSet, c.descriptionSet);
    EXPECT_EQ(h.st.aboutDescription, c.description);
    EXPECT_EQ(h.st.scoreFile, "") << "the settings never name a score file";
    EXPECT_TRUE(h.screen.messageBoxes.empty());
}

// A key counts wherever it stands in the line, logo before quiz and quiz before about. The value
// is not cut behind the key found: as many characters as the key has are dropped from the line's
// start, then leading blanks. "my quiz: other.qtn" loses the five characters "my qu" and gives
// "iz: other.qtn"; "quiz: see logo: pic.png" is a logo line, loses "quiz:" and gives "see logo:
// pic.png". A change to the search or the cut shifts these expected values.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsLines,
    ::testing::Values(
        SettingsCase{"EveryKey", "logo: pic.png\r\ngametitle: My Quiz\r\nquiz: other.qtn\r\nabout: Made here\r\n", true,
                     "other.qtn", "My Quiz", {"pic.png"}, true, true, "Made here"},
        SettingsCase{"FreeTextAndEmptyLinesAreSkipped", "Settings\r\n\r\nlogo without colon\r\nquiz\r\n", true,
                     "mirel.qtn", kDefaultTitle, {}, false, false, ""},
        SettingsCase{"OtherLetterCaseIsNoKey", "Logo: x.bmp\r\nQUIZ: other.qtn\r\nAbout: text\r\nGameTitle: T\r\n",
                     true, "mirel.qtn", kDefaultTitle, {}, false, false, ""},
        SettingsCase{"LogoKeyNotAtTheStartCutsTheValueAndFails", "  logo: x.bmp\r\nquiz: after.qtn\r\n", false,
                     "mirel.qtn", kDefaultTitle, {"o: x.bmp"}, false, false, ""},
        SettingsCase{"QuizKeyNotAtTheStart", "my quiz: other.qtn\r\n", true, "iz: other.qtn", kDefaultTitle, {},
                     false, false, ""},
        SettingsCase{"AboutContainingQuizIsAQuizLine", "about: take the quiz: now\r\n", true,
                     ": take the quiz: now", kDefaultTitle, {}, false, false, ""},
        SettingsCase{"LogoWinsOverEveryOtherKey", "quiz: see logo: pic.png\r\n", true, "mirel.qtn", kDefaultTitle,
                     {"see logo: pic.png"}, true, false, ""},
        SettingsCase{"LeadingBlanksGoTrailingBlanksStay", "quiz:   other.qtn  \r\nabout:  two  words  \r\n", true,
                     "other.qtn  ", kDefaultTitle, {}, false, true, "two  words  "},
        SettingsCase{"TabIsNoBlank", "quiz:\tother.qtn\r\n", true, "\tother.qtn", kDefaultTitle, {}, false, false,
                     ""},
        SettingsCase{"LaterLinesReplaceEarlierOnes", "about: first\r\nquiz: a.qtn\r\nabout: second\r\nquiz: b.qtn",
                     true, "b.qtn", kDefaultTitle, {}, false, true, "second"},
        SettingsCase{"EmptyValues", "about:\r\nlogo:\r\nquiz:", true, "", kDefaultTitle, {""}, true, true, ""},
        SettingsCase{"MissingLogoOnTheSecondLineEndsTheReading",
                     "quiz: first.qtn\r\nlogo: missing.bmp\r\nabout: never\r\ngametitle: never\r\n", false,
                     "first.qtn", kDefaultTitle, {"missing.bmp"}, false, false, ""},
        SettingsCase{"LogoThatLoadsLetsTheReadingGoOn", "logo: a.png\r\nabout: kept\r\n", true, "mirel.qtn",
                     kDefaultTitle, {"a.png"}, true, true, "kept"},
        SettingsCase{"CrOnlyLineEnds", "quiz: a.qtn\rabout: hi\r", true, "a.qtn", kDefaultTitle, {}, false, true,
                     "hi"},
        SettingsCase{"LoneLfStaysInTheLine", "quiz: a.qtn\nabout: x\n", true, "a.qtn\nabout: x\n", kDefaultTitle,
                     {}, false, false, ""},
        SettingsCase{"Windows1252Text", "about: caf\xE9 cr\xE8me\r\n", true, "mirel.qtn", kDefaultTitle, {}, false,
                     true, QString::fromUtf8("caf\xC3\xA9 cr\xC3\xA8me")},
        SettingsCase{"ValueIsDataNotMarkup", "about: <b>Tom & Jerry</b>\r\n", true, "mirel.qtn", kDefaultTitle, {},
                     false, true, "<b>Tom & Jerry</b>"}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

TEST(Settings, NoFileOrAFolderInItsPlaceChangesNothing)
{
    for (bool folder : {false, true}) {
        ScopedWorkDir dir;
        // A folder of that name exists but cannot be read as a file, so it has to end like a
        // missing file: no message, no logo load, defaults kept.
        if (folder)
            QDir(dir.Path(QString())).mkdir("Mirel.ini");
        Harness h;
        h.game.ReadSettings();
        EXPECT_EQ(h.st.questionFile, "mirel.qtn");
        EXPECT_EQ(h.st.gameTitle, kDefaultTitle);
        EXPECT_FALSE(h.st.aboutLogoSet);
        EXPECT_FALSE(h.st.aboutDescriptionSet);
        EXPECT_TRUE(h.screen.log.isEmpty());
    }
}

// Needs a file system that tells letter case apart. On one that does not, "mirel.ini" would be
// opened as "Mirel.ini" and the question file would change.
TEST(Settings, FileNameIsExactlyMirelIni)
{
    ScopedWorkDir dir;
    dir.Write("mirel.ini", "quiz: lower.qtn\r\n");
    Harness h;
    h.game.ReadSettings();
    EXPECT_EQ(h.st.questionFile, "mirel.qtn");
}

TEST(Settings, ReadBeforeTheQuestionsAndTheScoresAtStartUp)
{
    ScopedWorkDir dir;
    dir.Write("Mirel.ini", "gametitle: Not Shown\r\nquiz: other.qtn\r\nabout: Ours\r\n");
    dir.Write("mirel.qtn", "Default question?\r\na\r\nb\r\nc\r\nd\r\n");
    // Holds two questions where mirel.qtn holds one, so a questionCount of 2 shows which file was
    // loaded, and that the settings were read before it.
    dir.Write("other.qtn", "Other one?\r\na\r\nb\r\nc\r\nd\r\nOther two?\r\na\r\nb\r\nc\r\nd\r\n");
    dir.Write("mirel.scr", "Bob\r\n 900 \r\n");
    FakeClock clock;
    FakeRandom random;
    FakeScreen screen{clock};
    GameState st;
    // Declared after the state, screen, clock and random source it is built from, so it is
    // destroyed before them.
    Game game{st, screen, clock, random};
    game.Form_Load();
    EXPECT_EQ(st.questionFile, "other.qtn");
    EXPECT_EQ(st.questionCount, 2);
    // Questions are counted from 1, while the high-score table below starts at index 0.
    EXPECT_EQ(st.questions[1], "Other one?");
    // The question file's name does not move the score file.
    EXPECT_EQ(st.scoreFile, "mirel.scr");
    EXPECT_EQ(st.highNames[0], "Bob");
    EXPECT_EQ(st.highScores[0], 900);
    EXPECT_FALSE(dir.Exists("other.scr"));
    // The credit title replaces the configured one; the About description stays for the About window.
    EXPECT_EQ(st.gameTitle, "Quillimor by Vellmar");
    EXPECT_EQ(screen.mainCaption, "Quillimor by Vellmar");
    EXPECT_TRUE(st.aboutDescriptionSet);
    EXPECT_EQ(st.aboutDescription, "Ours");
}
}  // namespace
