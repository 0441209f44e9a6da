// The main window as designed: caption, client area, the controls at their places, the menus, the layering of the
// status bar, and plain-text captions.

#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "ui/FittedText.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {
// Launches the main window afresh for each test and compares it with fixed numbers and texts.
// Controls are reached by object name through Find or by kind and index through ControlWidget; an
// element of a control array carries its index in its name, as in "btnAnswer(1)". Most tests just
// read the window as it stands after the launch, and the last one sets captions to see how special
// characters come through.
class Form1Test : public Form1Fixture {
protected:
    void SetUp() override
    {
        Launch();
    }
    // Searches nested children too, so a control inside a frame is found from the form. A wrong
    // name or type gives null, which the caller has to rule out before using it.
    template <typename T = QWidget>
    T* Find(const char* name) const
    {
        return rig->form.findChild<T*>(QLatin1String(name));
    }
};

TEST_F(Form1Test, CaptionClientAreaAndTimer)
{
    EXPECT_EQ(rig->form.windowTitle(), "Quillimor by Vellmar");
    EXPECT_EQ(rig->form.centralWidget()->size(), QSize(792, 554));
    // The timer already runs after the launch, with no game begun.
    EXPECT_TRUE(rig->form.Timer1()->isActive());
    EXPECT_EQ(rig->form.Timer1()->interval(), 1000);
}

TEST_F(Form1Test, ControlsSitWhereDesigned)
{
    // Places are relative to the parent widget, so a negative x is in order: lep2(6) starts at -21
    // and is 52 wide, which leaves 31 pixels inside its parent.
    struct Place {
        const char* name;
        QRect rect;
    };
    for (const Place& p : {Place{"Frame1", {4, -2, 799, 30}}, Place{"btnBegin", {-2, 6, 220, 23}},
                           Place{"lblMessage", {8, 8, 200, 19}}, Place{"lblScore", {568, 8, 54, 15}},
                           Place{"Command1", {731, 7, 57, 22}}, Place{"Frame2", {168, 40, 463, 210}},
                           Place{"lblQuestion", {16, 32, 425, 33}}, Place{"btnAnswer(1)", {16, 72, 425, 33}},
                           Place{"btnAnswer(4)", {16, 168, 425, 33}}, Place{"Gold(0)", {242, 400, 162, 105}},
                           Place{"lep2(6)", {-21, 138, 52, 65}}, Place{"lep2(12)", {653, 436, 200, 150}}}) {
        QWidget* widget = Find(p.name);
        // Ends the test at a missing control, before the null pointer is used.
        ASSERT_NE(widget, nullptr) << p.name;
        EXPECT_EQ(widget->geometry(), p.rect) << p.name;
    }
}

TEST_F(Form1Test, StartsWithNoGameOnScreen)
{
    EXPECT_FALSE(Find("Frame2")->isVisible());
    EXPECT_TRUE(Find("btnBegin")->isVisible());
    EXPECT_TRUE(Find("Command1")->isEnabled());
    for (const char* name : {"lblTurnsLeft", "lblmin", "lblsec", "lblScore", "lblBonus"})
        EXPECT_EQ(Find<QLabel>(name)->text(), "0") << name;
    for (int k = 0; k < 15; ++k)
        EXPECT_FALSE(rig->form.ControlWidget(Control::Gold, static_cast<int16_t>(k))->isVisible());
    for (int i = 0; i < 13; ++i)
        EXPECT_FALSE(rig->form.ControlWidget(Control::lep2, static_cast<int16_t>(i))->isVisible());
    EXPECT_FALSE(Find("Leprechaun")->isVisible());
}

TEST_F(Form1Test, MessageLiesBeneathTheBeginButton)
{
    QWidget* frame1 = Find("Frame1");
    const QObjectList& stack = frame1->children();  // later children are drawn on top
    EXPECT_LT(stack.indexOf(Find("lblMessage")), stack.indexOf(Find("btnBegin")));
    // The message spans x 8 to 207 and y 8 to 26, wholly inside the button's -2 to 217 and 6 to
    // 28. The point lies in both, so childAt tells which is on top.
    EXPECT_EQ(frame1->childAt(QPoint(100, 15)), Find("btnBegin"));
    // The question frame covers the pictures of the animation.
    QWidget* scene = rig->form.centralWidget();
    EXPECT_LT(scene->children().indexOf(Find("Gold(6)")), scene->children().indexOf(Find("Frame2")));
}

TEST_F(Form1Test, FontsAsDesigned)
{
    // pixelSize() gives -1 for a font set in points, so these checks also require sizes set in
    // pixels.
    EXPECT_EQ(Find("btnBegin")->font().pixelSize(), 16);
    EXPECT_TRUE(Find("btnBegin")->font().bold());
    EXPECT_EQ(Find("lblScore")->font().pixelSize(), 13);
    EXPECT_EQ(Find("Frame2")->font().pixelSize(), 11);
    EXPECT_FALSE(Find("Frame2")->font().bold());
}

TEST_F(Form1Test, MenusAsDesigned)
{
    QMenuBar* bar = rig->form.menuBar();
    QStringList captions;
    for (QAction* action : bar->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"&Files", "&Options", "&High Scores", "&Help"}));
    EXPECT_EQ(bar->actions()[2]->menu(), nullptr);  // a command on the bar itself
    // For titles that have a menu; on "High Scores" menu() is null and the loop would crash, which
    // is why index 2 is not passed in below.
    auto items = [](QAction* title) {
        QStringList texts;
        for (QAction* a : title->menu()->actions())
            texts << a->text();
        return texts;
    };
    EXPECT_EQ(items(bar->actions()[0]), QStringList({"&Begin New Game", "&New Questions", "Get Questions &Online...",
                                                          "E&dit Questions", "E&xit"}));
    EXPECT_EQ(items(bar->actions()[1]), QStringList({"&Game Length", "&Full Screen"}));
    EXPECT_EQ(items(bar->actions()[3]), QStringList({"&Help", "&About"}));
}

TEST_F(Form1Test, CaptionsFromFilesArePlainText)
{
    rig->form.SetCaption(Control::btnAnswer, 2, "Salt & <b>pepper</b>");
    auto* button = static_cast<AnswerButton*>(rig->form.ControlWidget(Control::btnAnswer, 2));
    EXPECT_EQ(button->Caption(), "Salt & <b>pepper</b>");
    EXPECT_EQ(button->text(), "Salt && <b>pepper</b>");  // no access key is made of the "&"
    // The carriage return must come out as a line feed, while the tags stay visible as typed.
    rig->form.SetCaption(Control::lblQuestion, 0, "\r<i>What</i> is this?");
    auto* question = Find<QLabel>("lblQuestion");
    // A QLabel left at its default format would guess from the tags that this is rich text and
    // swallow them.
    EXPECT_EQ(question->textFormat(), Qt::PlainText);
    EXPECT_EQ(question->text(), "\n<i>What</i> is this?");
}
}  // namespace
