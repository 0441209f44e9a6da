// The real main window starting among files that are no regular files: FIFOs in the place of the question, score and
// settings files and of the files the settings name (the question file and the logo). Start-up never waits, keeps
// its defaults and prints nothing; the About window shows the designed logo. And the logo a settings file names is
// refused when it is no regular file, too large, too large once decoded, or a vector picture that names other files.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "support/ConsoleWatch.h"
#include "support/Fakes.h"
#include "support/Picture.h"
#include "support/QtPrinters.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"
#include "ui/UserPicture.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/main/Form1.h"
#include "ui/main/Form1Handlers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

#include <cstring>
#include <optional>
#include <sys/stat.h>

namespace {
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The header of a Windows bitmap of width x height pixels of 32 bits, with no pixels after it.
QByteArray BitmapHeader(qint32 width, qint32 height)
{
    QByteArray bytes(54, '\0');
    auto put = [&bytes](int at, qint32 value) { std::memcpy(bytes.data() + at, &value, sizeof value); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, 54);  // file size as the header claims it
    put(10, 54);  // where the pixels begin
    put(14, 40);  // size of the information header
    put(18, width);
    put(22, height);
    bytes[26] = 1;  // planes
    bytes[28] = 32;  // bits per pixel
    return bytes;
}

TEST(HostileStartUp, FifosInThePlaceOfEveryFileTheGameReads)
{
    struct Layout {
        const char* name;
        const char* settings;  // nullptr: the settings file is a FIFO too
        std::vector<const char*> fifos;
    };
    for (const Layout& layout :
         {Layout{"files of the working directory", nullptr, {"mirel.qtn", "mirel.scr", "Mirel.ini"}},
          Layout{"files the settings name", "quiz: quiz.qtn\r\nlogo: logo.png\r\nabout: Still read\r\n",
                 {"quiz.qtn", "logo.png", "mirel.scr"}}}) {
        ScopedWorkDir dir;
        if (layout.settings)
            dir.Write("Mirel.ini", layout.settings);
        for (const char* fifo : layout.fifos)
            MakeFifo(dir.Path(fifo));
        FakeClock clock;
        FakeRandom random;
        GameState state;
        Form1 form(state);
        Game game(state, form, clock, random);
        ConnectHandlers(form, game);
        form.SetEndProgram([] {});
        std::optional<ConsoleWatch> console(std::in_place);
        game.Form_Load();  // a FIFO that were opened would hold start-up for ever
        EXPECT_TRUE(ConsoleWatch::Seen().isEmpty())
            << layout.name << ": " << ConsoleWatch::Seen().join('\n').toStdString();
        console.reset();  // the offscreen platform has remarks of its own on windows
        form.show();
        EXPECT_EQ(state.questionCount, 0) << layout.name;
        EXPECT_EQ(state.highScores[0], 0) << layout.name;
        EXPECT_FALSE(state.aboutLogoSet) << layout.name;  // the logo line failed and ended the reading
        EXPECT_FALSE(state.aboutDescriptionSet) << layout.name;
        EXPECT_EQ(form.windowTitle(), "Quillimor by Vellmar") << layout.name;
        form.findChild<QAction*>("mnuAbout")->trigger();
        auto* about = form.findChild<QDialog*>("frmAbout");
        ASSERT_NE(about, nullptr) << layout.name;
        EXPECT_FALSE(about->findChild<QLabel*>("Image1")->pixmap().isNull()) << layout.name;  // the designed logo
        form.findChild<QAction*>("mnuExit")->trigger();
        DeleteClosedWindows();
        for (const char* fifo : layout.fifos)
            EXPECT_FALSE(QFileInfo(dir.Path(fifo)).isFile()) << fifo;
    }
}

TEST(HostileStartUp, ALogoThatMayNotBeShownIsRefusedAndTheEarlierOneStays)
{
    ScopedWorkDir dir;
    dir.Write("good.png", Picture(Qt::red));
    dir.Write("outside.png", Picture(Qt::blue));
    MakeFifo(dir.Path("fifo.png"));
    QFile::link("/dev/zero", dir.Path("zero.png"));
    dir.Write("huge.png", Picture(Qt::red) + QByteArray(9 * 1024 * 1024, '\0'));
    dir.Write("enormous.bmp", BitmapHeader(20000, 20000));
    dir.Write("names-a-file.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='8' "
              "height='6'><image width='8' height='6' xlink:href='" +
                  QFile::encodeName(dir.Path("outside.png")) + "'/></svg>");
    dir.Write("carries-its-picture.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='8' "
              "height='6'><image width='8' height='6' xlink:href='data:image/png;base64," +
                  Picture(Qt::red).toBase64() + "'/></svg>");
    QImage logo;
    ASSERT_TRUE(LoadConfiguredAboutLogo("good.png", logo));
    const QImage good = logo;
    const ConsoleWatch console;
    for (const char* name : {"fifo.png", "zero.png", "huge.png", "enormous.bmp", "names-a-file.svg"}) {
        EXPECT_FALSE(LoadConfiguredAboutLogo(name, logo)) << name;
        EXPECT_EQ(logo, good) << name;
    }
    EXPECT_TRUE(ConsoleWatch::Seen().isEmpty()) << ConsoleWatch::Seen().join('\n').toStdString();
    EXPECT_FALSE(QFileInfo(dir.Path("fifo.png")).isFile());
    EXPECT_TRUE(LoadConfiguredAboutLogo("carries-its-picture.svg", logo));
}
}  // namespace
