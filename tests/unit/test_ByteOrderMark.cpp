// A byte-order mark (EF BB BF) that an editor put at the very start of a question file or a settings file is not part
// of the first line: the first question reads as typed, and the first key line of the settings file is found with its
// value at the right column. (For the score file the score tests cover it.)

#include "engine/Game.h"
#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
const QByteArray kBom = "\xEF\xBB\xBF";

TEST(ByteOrderMark, IsNotPartOfTheFirstQuestion)
{
    ScopedWorkDir dir;
    dir.Write("q.qtn", kBom + "Which metal is Au?\r\nGold\r\nSilver\r\nTin\r\nLead\r\n"
                              "Which planet is red?\r\nMars\r\nVenus\r\n\r\n\r\n");
    GameState st;
    st.questionFile = dir.Path("q.qtn");
    LoadData(st);
    EXPECT_EQ(st.questionCount, 2);
    EXPECT_EQ(st.questions[1], "Which metal is Au?");
    EXPECT_EQ(st.answers[1][1], "Gold");
    // Only the very start of the file: a mark further on is text.
    dir.Write("q.qtn", "Which metal is Au?\r\nGold\r\nSilver\r\nTin\r\nLead\r\n" + kBom + "Second question?\r\n");
    LoadData(st);
    EXPECT_EQ(st.questions[2], QChar(0xFEFF) + QStringLiteral("Second question?"));
}

TEST(ByteOrderMark, IsNotPartOfTheFirstSettingsLine)
{
    ScopedWorkDir dir;
    // The value of a key line starts at a fixed column: a mark left in the line would shift it by one.
    dir.Write("Mirel.ini", kBom + "quiz:other.qtn\r\nabout:Catch him if you can.\r\n");
    FakeClock clock;
    FakeRandom random;
    FakeScreen screen{clock};
    GameState st;
    Game game{st, screen, clock, random};
    game.ReadSettings();
    EXPECT_EQ(st.questionFile, "other.qtn");
    EXPECT_EQ(st.aboutDescription, "Catch him if you can.");
}
}  // namespace
