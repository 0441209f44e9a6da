// The question editor's two speeds that a user feels:
//  - opening a question file of 100 records with its findings shown: from making the window until it is shown,
//    laid out and painted whole, the file read by the game's loader and checked, the findings listed;
//  - checking again after one edit: one cell changed through the model (and so the undo stack), the records checked
//    again, the rows whose findings changed and the findings list brought up to date (painting not included).
// Prints one line each: "open RECORDS min MS median MS runs N" and "recheck-KIND min US median US edits N".

#include "ui/editor/QuestionEditor.h"
#include "ui/editor/QuestionTableModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTableView>

#include <algorithm>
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
    return 0;
}
