// The question editor's two speeds that a user feels:
//  - opening a question file of 100 records with its findings shown: from making the window until it is shown,
//    laid out and painted whole, the file read by the game's loader and checked, the findings listed;
//  - checking again after one edit: one cell changed through the model (and so the undo stack), the records checked
//    again, the rows whose findings changed and the findings list brought up to date (painting not included).
//  - a question of 15 MiB on one line (the game accepts it) among 99 ordinary records: opening it, and a key press
//    typed into a cell and entered, answered with the window painted again;
//  - pasting a million rows: refused by the editor's record limit, and how long that takes.
// Prints one line each: "open RECORDS min MS median MS runs N", "recheck-KIND min US median US edits N",
// "open-huge MS", "keypress-huge min MS median MS max MS presses N" and "paste-million MS records N".

#include "ui/editor/EditorPrompts.h"
#include "ui/editor/QuestionEditor.h"
#include "ui/editor/QuestionTableModel.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTableView>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <vector>

namespace {
// 100 records as authors write them, with something to find in every tenth: a short question, a wrong answer equal to
// the correct one, a question asked twice, a line in Windows-1252.
QByteArray Sample()
{
    QByteArray bytes;
    for (int k = 1; k <= 100; ++k) {
        QByteArray question = "Which of these is the answer to question number " + QByteArray::number(k) + "?";
        if (k % 10 == 3)
            question = "Why?";
        if (k % 10 == 7)
            question = "Which of these is the answer to question number 1?";
        if (k % 10 == 9)
            question = "Caf\xE9 or tea, question " + QByteArray::number(k) + "?";
        bytes += question + "\r\nThe right answer " + QByteArray::number(k) + "\r\n";
        bytes += (k % 10 == 5 ? "The right answer " + QByteArray::number(k) : QByteArray("A wrong answer")) + "\r\n";
        bytes += "Another wrong answer\r\nThe last wrong answer\r\n";
    }
    return bytes;
}

// What the editor would tell the user in a message box is printed instead, so that nothing waits for a click.
class Printed final : public EditorPrompts {
public:
    void Tell(QWidget*, const QString& text) override { std::printf("told: %s\n", qPrintable(text)); }
};

struct Figures {
    double min = 0, median = 0;
};

Figures Summary(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2]};
}
}  // namespace

int main(int argc, char* argv[])
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.qtn"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Sample()) < 0)
            return 1;
    }

    // A first window outside the figures: Qt loads its fonts, styles and platform plugin once per run.
    {
        QuestionEditor warm(nullptr);
        warm.setAttribute(Qt::WA_DeleteOnClose, false);
        warm.OpenFile(path);
        warm.show();
        QCoreApplication::processEvents();
        warm.grab();
    }

    constexpr int kOpenings = 21;
    std::vector<double> open;
    int records = 0;
    for (int i = 0; i < kOpenings; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto* editor = new QuestionEditor(nullptr);
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->OpenFile(path);
        editor->show();
        QCoreApplication::processEvents();
        editor->grab();  // every widget of the window laid out and painted
        open.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        records = editor->Model().RecordCount();
        delete editor;
        QCoreApplication::processEvents();
    }
    const Figures o = Summary(open);
    std::printf("open %d min %.2f median %.2f runs %d\n", records, o.min, o.median, kOpenings);

    QuestionEditor editor(nullptr);
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    editor.OpenFile(path);
    editor.show();
    QCoreApplication::processEvents();
    QuestionTableModel& model = editor.Model();
    constexpr int kEdits = 2001;
    // An edit that changes no finding (a wrong answer retyped), and one that makes and mends a short question.
    for (const char* kind : {"plain", "finding"}) {
        std::vector<double> times;
        const bool finding = kind[0] == 'f';
        for (int i = 0; i < kEdits; ++i) {
            const int row = (i * 37) % 100;
            const QModelIndex at = model.index(row, finding ? 0 : 4);
            // Every edit a real change: a short question on odd edits, a long one on even edits.
            const QString text = finding ? (i % 2 ? QStringLiteral("Q%1?").arg(i / 100 % 10)
                                                  : QStringLiteral("Who is it now, %1?").arg(i))
                                         : QStringLiteral("Wrong answer %1").arg(i);
            QElapsedTimer timer;
            timer.start();
            model.setData(at, text);
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3);
            if (i % 64 == 0)
                QCoreApplication::processEvents();  // let the view paint now and then, as it would
        }
        const Figures r = Summary(times);
        std::printf("recheck-%s min %.1f median %.1f edits %d\n", kind, r.min, r.median, kEdits);
    }

    // A 15 MiB question in the first record.
    const QString hugePath = dir.filePath(QStringLiteral("huge.qtn"));
    {
        QFile file(hugePath);
        QByteArray bytes = "Which " + QByteArray(15 * 1024 * 1024, 'x') + "?\r\nright\r\nwrong\r\nwrong 2\r\nwrong 3\r\n";
        bytes += Sample().mid(0, Sample().lastIndexOf("\r\n", Sample().size() - 3));  // a little short of 100
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
            return 1;
    }
    {
        QElapsedTimer timer;
        timer.start();
        QuestionEditor huge(nullptr, std::make_unique<Printed>());
        huge.setAttribute(Qt::WA_DeleteOnClose, false);
        huge.OpenFile(hugePath);
        huge.show();
        QCoreApplication::processEvents();
        huge.grab();
        std::printf("open-huge %.2f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);

        QTableView& table = huge.Table();
        table.setFocus();
        constexpr int kPresses = 21;
        std::vector<double> presses;
        for (int i = 0; i < kPresses; ++i) {
            // Typing in the huge record's own row and in another one.
            table.setCurrentIndex(huge.Model().index(i % 2 ? 0 : 5, 1));
            QCoreApplication::processEvents();
            QElapsedTimer press;
            press.start();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QApplication::sendEvent(&table, &key);
            QWidget* cell = QApplication::focusWidget();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(cell ? cell : &table, &enter);
            QCoreApplication::processEvents();
            huge.grab();
            presses.push_back(static_cast<double>(press.nsecsElapsed()) / 1e6);
        }
        const Figures k = Summary(presses);
        std::printf("keypress-huge min %.2f median %.2f max %.2f presses %d\n", k.min, k.median,
                    *std::max_element(presses.begin(), presses.end()), kPresses);

        // A million rows on the clipboard.
        QString rows;
        rows.reserve(1000000 * 40);
        for (int i = 0; i < 1000000; ++i)
            rows += QStringLiteral("Question %1?\tright\twrong\twrong\twrong\n").arg(i);
        QApplication::clipboard()->setText(rows);
        rows.clear();
        QElapsedTimer paste;
        paste.start();
        huge.PasteRecords();
        QCoreApplication::processEvents();
        std::printf("paste-million %.2f records %d\n", static_cast<double>(paste.nsecsElapsed()) / 1e6,
                    huge.Model().RecordCount());
    }
    return 0;
}
