// The high-score window: its layout, names shown as plain text, the labels filled only when the window is made,
// the caption by way of entry, and never more than one window.

#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "ui/dialogs/Form6.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

namespace {
const QString kLongName = QStringLiteral("Bartholomew Fitzwilliam Montgomery-Smythe of Lower Quillington");

class Form6Test : public Form1Fixture {
protected:
    void SetUp() override
    {
        dir.Write("mirel.scr", "Ann\r\n 1650 \r\n  <b>Bob</b> & Co  \r\n 40 \r\n" + kLongName.toUtf8() +
                                   "\r\n 20 \r\n" + QByteArray(2'000'000, 'z') + "\r\n 10 \r\n\r\n-40 \r\n");
        Launch();
    }
    void TearDown() override
    {
        rig->form.CloseSecondaryWindows();
        Flush();
    }
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static std::vector<QWidget*> Windows()
    {
        std::vector<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form6"))
                found.push_back(w);
        return found;
    }
    static QWidget* Window()
    {
        const auto found = Windows();
        return found.size() == 1 ? found.front() : nullptr;
    }
    static QString Text(const char* group, int i)
    {
        auto* label = Window()->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(i));
        return label ? label->text() : QStringLiteral("<missing>");
    }
    // Ends a game with a new entry; the name prompt is answered with name.
    void RecordEntry(int32_t score, const QString& name)
    {
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                answer.stop();
                box->findChild<QLineEdit*>()->setText(name);
                box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            }
        });
        answer.start();
        rig->state.score = score;
        rig->state.correctCount = 6;
        rig->game.RecordHighScore();
    }
};

TEST_F(Form6Test, LaidOutAsDesignedWithPlainTextLabels)
{
    rig->game.mnuScores_Click();
    QWidget* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    EXPECT_EQ(w->parentWidget(), &rig->form);
    EXPECT_EQ(w->size(), QSize(453, 287));
    // Its own icon, the standing figure, not the program's.
    ASSERT_TRUE(QFile::exists(":/pictures/icon-figure.svg"));
    EXPECT_EQ(w->windowIcon().pixmap(32).toImage(), QIcon(":/pictures/icon-figure.svg").pixmap(32).toImage());
    EXPECT_NE(w->windowIcon().pixmap(32).toImage(), rig->form.windowIcon().pixmap(32).toImage());
    for (int i = 0; i < 15; ++i) {
        for (const char* group : {"lblHighScores", "lblScores"}) {
            auto* label = w->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(i));
            ASSERT_NE(label, nullptr) << group << i;
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->frameShape(), QFrame::Box);
            EXPECT_EQ(label->geometry().top(), (120 + 240 * i + 7) / 15) << group << i;
            // A bordered box all round, the text clear of its left border, a whole line within its height.
            EXPECT_EQ(label->frameRect(), label->rect()) << group << i;
            EXPECT_GE(label->indent(), 2) << group << i;
            EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height()) << group << i;
        }
    }
    EXPECT_EQ(w->findChild<QLabel*>("lblHighScores(0)")->geometry(), QRect(48, 8, 281, 17));
    EXPECT_EQ(w->findChild<QLabel*>("lblScores(14)")->geometry(), QRect(336, 232, 73, 17));
    auto* ok = w->findChild<QPushButton*>("Command1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(208, 256, 65, 25));
    EXPECT_FALSE(ok->isDefault());
    for (QWidget* child : w->findChildren<QWidget*>())
        EXPECT_EQ(child->focusPolicy() != Qt::NoFocus, child == ok) << child->objectName().toStdString();

    EXPECT_EQ(Text("lblHighScores", 0), "Ann");
    EXPECT_EQ(Text("lblScores", 0), "1650");
    EXPECT_EQ(Text("lblHighScores", 1), "  <b>Bob</b> & Co  ");
    EXPECT_EQ(Text("lblScores", 1), "40");
    EXPECT_EQ(Text("lblHighScores", 4), "");
    EXPECT_EQ(Text("lblScores", 4), "-40");
    EXPECT_EQ(Text("lblHighScores", 14), QString(20, ' '));

    // Names that do not fit their box carry the whole name in a tooltip, a huge one only its start.
    const auto tip = [w](int i) {
        return w->findChild<QLabel*>(QStringLiteral("lblHighScores(%1)").arg(i))->toolTip();
    };
    EXPECT_EQ(tip(0), "");
    EXPECT_EQ(tip(2), kLongName);
    EXPECT_EQ(Text("lblHighScores", 2), kLongName);
    EXPECT_TRUE(tip(3).startsWith("zzzz"));
    EXPECT_LT(tip(3).size(), 100'000);
    EXPECT_LT(Text("lblHighScores", 3).size(), 100'000);
    EXPECT_EQ(Text("lblScores", 14), "0");
}

TEST_F(Form6Test, FilledOnlyWhenMadeCaptionByWayOfEntry)
{
    rig->game.mnuScores_Click();
    QWidget* first = Window();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), "Quillimor by Vellmar--mirel.scr");

    // A new entry while the window is open: the caption changes, the labels keep the table they were made from.
    RecordEntry(2000, "Cy");
    ASSERT_EQ(rig->state.highNames[0], "Cy");
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Window(), first);
    EXPECT_EQ(first->windowTitle(), "Quillimor by Vellmar Scores--mirel.scr");
    EXPECT_EQ(Text("lblHighScores", 0), "Ann");

    // The menu again: the caption goes back, still the same labels.
    rig->game.mnuScores_Click();
    EXPECT_EQ(Window(), first);
    EXPECT_EQ(first->windowTitle(), "Quillimor by Vellmar--mirel.scr");
    EXPECT_EQ(Text("lblScores", 0), "1650");

    // OK destroys it; the next opening is made afresh from the table.
    first->findChild<QPushButton*>("Command1")->click();
    Flush();
    EXPECT_TRUE(Windows().empty());
    rig->game.mnuScores_Click();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Text("lblHighScores", 0), "Cy");
    EXPECT_EQ(Text("lblScores", 0), "2000");
    EXPECT_EQ(Text("lblHighScores", 1), "Ann");
}

TEST_F(Form6Test, NewEntryWithNoWindowOpenShowsItAtOnce)
{
    RecordEntry(1700, "Dee");
    QWidget* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Quillimor by Vellmar Scores--mirel.scr");
    EXPECT_EQ(Text("lblHighScores", 0), "Dee");
    EXPECT_EQ(Text("lblHighScores", 1), "Ann");
    EXPECT_EQ(dir.Read("mirel.scr").left(20), "Dee\r\n 1700 \r\nAnn\r\n 1");
}

TEST_F(Form6Test, ReopenedRightAfterClosingIsOneFreshWindow)
{
    rig->game.mnuScores_Click();
    QWidget* first = Window();
    ASSERT_NE(first, nullptr);
    first->close();  // its deletion is still pending
    rig->game.mnuScores_Click();
    Flush();
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_TRUE(Window()->isVisible());

    // The close box behaves as OK; Exit closes it too.
    Window()->close();
    Flush();
    EXPECT_TRUE(Windows().empty());
    rig->game.mnuScores_Click();
    rig->game.mnuExit_Click();
    Flush();
    EXPECT_TRUE(Windows().empty());
}
}  // namespace

namespace {
// Esc closes the window as its close box does; as a dialog of the main window it stays above it.
TEST_F(Form6Test, EscapeClosesItAndItStaysAboveTheMainWindow)
{
    rig->game.mnuScores_Click();
    QWidget* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowType(), Qt::Dialog);
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->transientParent(), rig->form.windowHandle());
    QWidget* target = w->focusWidget() ? w->focusWidget() : w;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &escape);
    Flush();
    EXPECT_EQ(Window(), nullptr);
}
}  // namespace
