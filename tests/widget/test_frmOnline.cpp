// The window that gets questions online, against a local server that answers as the Open Trivia Database does: the
// service's categories after "Any category", what the service sends shown only as plain text, a fetch handed over
// (the editor's way) or written as the game's new question file by the "Get Questions Online..." command, Cancel,
// and a failure said in one sentence with nothing changed.

#include "engine/GameState.h"
#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "support/TriviaServer.h"
#include "ui/dialogs/frmOnline.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <memory>

namespace {
// Drives the window that fetches questions against a TriviaServer whose recorded requests the
// tests can read. OnlineWindow creates frmOnline directly, gives it the server's address and
// counts its fetched signals; OnlineInTheGame opens it from the game's menu and passes the address
// through an environment variable. Answers arrive through the event loop, so a test acts, waits
// with WaitFor for a visible effect such as a filled list, an enabled button or a written file,
// and then checks the rest. Both ways use this timing.
const TriviaFetch::Timing kFast{20, 3000};

// Reports a missing child by name but still returns null, which callers use unchecked. It cannot
// be an ASSERT, because those work in functions returning void.
template <typename T>
T* Child(const QWidget* window, const char* name)
{
    T* child = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QString Status(const QWidget* window) { return Child<QLabel>(window, "lblStatus")->text(); }

class OnlineWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.SampleBank();
        ASSERT_TRUE(server.Listen());
    }
    // In the editor's use, which leaves the window to its owner when it closes.
    std::unique_ptr<frmOnline> Open()
    {
        // The window has no parent, so the unique_ptr is its sole owner and deletes it at the end
        // of the test.
        auto window = std::make_unique<frmOnline>(nullptr, frmOnline::Use::HandOver, server.Base(), kFast);
        QObject::connect(window.get(), &frmOnline::fetched, [this] { ++fetched; });
        window->show();
        return window;
    }
    // "Any category" alone is no sign of an answer; a second entry is. Fails when the wait ends
    // without one.
    bool ListReady(const frmOnline& window) const
    {
        return TriviaServer::WaitFor([&] { return Child<QComboBox>(&window, "cboCategory")->count() > 1; });
    }

    TriviaServer server;
    int fetched = 0;
};

TEST_F(OnlineWindow, OffersTheServicesCategoriesAfterAnyCategoryAsPlainText)
{
    const auto window = Open();
    ASSERT_TRUE(ListReady(*window));
    EXPECT_EQ(Items(Child<QComboBox>(window.get(), "cboCategory")),
              QStringList({"Any category", "General Knowledge", "Science & Nature", "Geography: Rivers",
                           "Art <b>& Craft</b>"}));
    EXPECT_EQ(Items(Child<QComboBox>(window.get(), "cboDifficulty")),
              QStringList({"Any difficulty", "Easy", "Medium", "Hard"}));
    EXPECT_EQ(Items(Child<QComboBox>(window.get(), "cboKind")),
              QStringList({"Multiple choice and true/false", "Multiple choice", "True/false"}));
    const QSpinBox* amount = Child<QSpinBox>(window.get(), "spnAmount");
    EXPECT_EQ(amount->minimum(), 10);
    EXPECT_EQ(amount->maximum(), 100);
    EXPECT_EQ(amount->value(), 50);
    // Category 0 stands for "Any category", the choice at opening.
    EXPECT_EQ(window->Request().category, 0);
    EXPECT_EQ(Status(window.get()), "");
    EXPECT_EQ(server.requests.size(), 1u) << "only the list is fetched before the player asks";

    // What may come from the service or the system is plain text; the credit is our own text and links.
    EXPECT_EQ(Child<QLabel>(window.get(), "lblStatus")->textFormat(), Qt::PlainText);
    const QLabel* credit = Child<QLabel>(window.get(), "lblCredit");
    // The no-break spaces and the word joiner after the hyphen keep the licence's name on one
    // line; they are invisible but part of the comparison.
    EXPECT_EQ(credit->text(), "Questions from <a href=\"https://opentdb.com\">the Open Trivia Database</a>, under the "
                              "licence <a href=\"https://creativecommons.org/licenses/by-sa/4.0/\">"
                              "CC\u00A0BY-\u2060SA\u00A04.0</a>.");
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->parentWidget() != window.get())
            continue;  // the parts a control is made of
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << control->objectName().toStdString();
    }
}

TEST_F(OnlineWindow, AFetchIsHandedOverAndTheWindowCloses)
{
    // As the question editor runs it: modal, on the stack, read once it has closed.
    frmOnline window(nullptr, frmOnline::Use::HandOver, server.Base(), kFast);
    QObject::connect(&window, &frmOnline::fetched, [this] { ++fetched; });
    // The player chooses once the list of categories is there.
    QTimer player;
    // exec() does not return until the dialog closes, so the player's part has to run from a timer
    // inside the dialog's own event loop.
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (Child<QComboBox>(&window, "cboCategory")->count() < 2)
            return;
        // Stopped before the click, so that later ticks cannot choose and click again while the
        // fetch runs.
        player.stop();
        // 17 is the service's id of "Science & Nature", not a position in the list; it must appear
        // in the request, and its name in the result.
        window.ChooseCategory(17);
        window.ChooseAmount(10);
        Child<QPushButton>(&window, "cmdGet")->click();
    });
    player.start(10);
    // Tied to the window, so the call is dropped if the window goes first. Rejecting makes exec()
    // return something other than Accepted.
    QTimer::singleShot(10000, &window, &QDialog::reject);  // a fetch that never ends fails the test, not the run
    ASSERT_EQ(window.exec(), QDialog::Accepted) << Status(&window).toStdString();
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(window.ResultCategory(), "Science & Nature");
    // 10 were asked for and the server has 8: a short supply still counts as success, with the
    // shortfall explained in words.
    EXPECT_EQ(window.Result().questions.records.size(), 8u);
    EXPECT_TRUE(window.Result().shortfall.startsWith("The trivia service has only 8 "));
    EXPECT_EQ(server.requests.back().query.queryItemValue("category"), "17");
}

TEST_F(OnlineWindow, WhileItFetchesOnlyCancelCanBePressedAndCancelStopsAtOnce)
{
    // The token request gets no answer, which holds the fetch open for as long as the test needs
    // to look at the window.
    server.Script(QStringLiteral("api_token.php"), TriviaServer::Hang());
    const auto window = Open();
    ASSERT_TRUE(ListReady(*window));
    Child<QPushButton>(window.get(), "cmdGet")->click();
    // The list of categories was the first request, so the second shows that the fetch is under
    // way and hanging.
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return server.requests.size() == 2; }));
    for (const char* name : {"cboCategory", "cboDifficulty", "cboKind", "spnAmount", "cmdGet"})
        EXPECT_FALSE(Child<QWidget>(window.get(), name)->isEnabled()) << name;
    EXPECT_TRUE(Child<QPushButton>(window.get(), "cmdCancel")->isEnabled());
    // The bar runs to the amount asked for, here the default of 50.
    EXPECT_EQ(Child<QProgressBar>(window.get(), "prgFetch")->maximum(), 50);

    Child<QPushButton>(window.get(), "cmdCancel")->click();
    EXPECT_EQ(Status(window.get()), "Cancelled: nothing was changed.");
    EXPECT_TRUE(Child<QPushButton>(window.get(), "cmdGet")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(window.get(), "cmdCancel")->isEnabled());
    // The server must see the connection dropped before it answered: Cancel ends the request
    // itself and does not merely ignore its reply.
    EXPECT_TRUE(TriviaServer::WaitFor([&] { return server.closedEarly == 1; }, 2000));
    EXPECT_EQ(fetched, 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(OnlineWindow, AFailureIsSaidInOneSentenceAndNothingIsHandedOver)
{
    // Closed before the window opens, so that both the list and the later fetch are refused.
    server.Close();
    const auto window = Open();
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return Status(window.get()).contains("refused"); }));
    EXPECT_TRUE(Status(window.get()).endsWith("refused the connection. Only \"Any category\" can be chosen."))
        << Status(window.get()).toStdString();
    Child<QPushButton>(window.get(), "cmdGet")->click();
    // The button is disabled during a fetch, so its being enabled again marks the end. The status
    // then speaks of the fetch and no longer of the list.
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return Child<QPushButton>(window.get(), "cmdGet")->isEnabled(); }));
    EXPECT_EQ(Status(window.get()), "The trivia service at 127.0.0.1 refused the connection.");
    EXPECT_EQ(fetched, 0);
    EXPECT_TRUE(window->isVisible());
}

// The command of the game's Files menu, through the main window as main() builds it.
class OnlineInTheGame : public Form1Fixture {
protected:
    void SetUp() override
    {
        server.SampleBank();
        ASSERT_TRUE(server.Listen());
        // Kept for TearDown, since the environment belongs to the whole process and would leak
        // into later tests. The variable is set before Launch(), so the game is built with the
        // test server's address in place.
        previous_ = qgetenv("QUILLIMOR_TRIVIA_URL");
        qputenv("QUILLIMOR_TRIVIA_URL", server.Base().toEncoded());
        dir.Write("mirel.qtn", "Which river runs through Kestrow?\r\nAln\r\nTarr\r\nOuse\r\nWear\r\n");
        Launch();
        rig->form.SetOnlineTiming(kFast);
    }
    void TearDown() override
    {
        // The game goes first, with its online window, while the server and its address are still
        // there.
        rig.reset();
        // qgetenv gives a null array for a variable that was not set, as opposed to an empty one,
        // so the earlier state comes back exactly.
        if (previous_.isNull())
            qunsetenv("QUILLIMOR_TRIVIA_URL");
        else
            qputenv("QUILLIMOR_TRIVIA_URL", previous_);
    }
    // Null as long as the command has not opened the window.
    frmOnline* Window() const { return rig->form.findChild<frmOnline*>(QStringLiteral("frmOnline")); }

    TriviaServer server;
    QByteArray previous_;
};

TEST_F(OnlineInTheGame, AFetchBecomesTheQuestionFileOfTheNextGame)
{
    // A game is started so that the test can show the clock running on while the window is open
    // and stopping once the new file is taken.
    rig->game.btnBegin_Click();
    ASSERT_EQ(rig->state.clockRunning, 1);
    // The command comes right after "New Questions" in the Files menu (Form1Test.MenusAsDesigned).
    rig->form.findChild<QAction*>(QStringLiteral("mnuOnline"))->trigger();
    // Becomes null if the window is deleted during the fetch, instead of dangling.
    QPointer<frmOnline> window = Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Quillimor by Vellmar--Get Questions Online");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(rig->state.clockRunning, 1);
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return Child<QComboBox>(window, "cboCategory")->count() > 1; }));
    // 9 is "General Knowledge", and the category's name becomes the name of the question file and,
    // with .scr, of the score file.
    window->ChooseCategory(9);
    window->ChooseAmount(20);
    Child<QPushButton>(window, "cmdGet")->click();
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return dir.Exists("General Knowledge.qtn"); }))
        << Status(window).toStdString();

    EXPECT_EQ(rig->state.questionFile, QDir(dir.Path(QString())).absoluteFilePath("General Knowledge.qtn"));
    EXPECT_EQ(rig->state.scoreFile, "General Knowledge.scr");
    // Taking the new file ends the running game, whose questions came from the old one.
    EXPECT_EQ(rig->state.clockRunning, 0);
    EXPECT_EQ(rig->state.questionCount, 20);
    EXPECT_TRUE(Status(window).startsWith("20 ")) << Status(window).toStdString();
    EXPECT_TRUE(Status(window).contains("\"General Knowledge.qtn\", which the game plays from now on."));
    EXPECT_TRUE(window->isVisible()) << "the game's window stays open for another fetch";

    rig->game.btnBegin_Click();
    EXPECT_EQ(rig->state.clockRunning, 1);
    EXPECT_FALSE(rig->state.currentQuestion.isEmpty());
    // The old file held this one question, so any other text shows that the new game draws from
    // the fetched file.
    EXPECT_NE(rig->state.currentQuestion, "Which river runs through Kestrow?");
}
}  // namespace
