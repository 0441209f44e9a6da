#pragma once

#include "engine/TriviaFetch.h"
#include "mirel-import/ImportRun.h"

#include <QString>
#include <QUrl>

// mirel-import --online: questions fetched from the trivia service and then gathered, planned, written and summed up
// as the records of a file are, the service being their one input; and --list-categories.

// How many questions a fetch asks for unless told.
constexpr int kOnlineDefaultAmount = 50;

struct OnlineJob {
    bool listCategories = false;  // print the service's categories instead of fetching questions
    QString category;             // the service's id or name of one; empty for any category
    TriviaDifficulty difficulty = TriviaDifficulty::Any;
    TriviaKind kind = TriviaKind::Any;
    int amount = kOnlineDefaultAmount;  // 1 to kTriviaMostPerFetch
    QUrl base;                          // where the service is (TriviaServiceBase)
    TriviaFetch::Timing timing;         // the service's pace
};

// Where a run's words go: `say` a line at a time to stderr, `print` a line at a time to stdout (the categories), and,
// when it is set, `progress` the one line a terminal shows while the questions come, each text in place of the one
// before, an empty text taking it away.
struct OnlineOutlets {
    Say say;
    Say print;
    Say progress;
};

// The name the findings give a fetch's questions, as a file's name: the service's host ("opentdb.com").
QString TriviaSourceName(const QUrl& base);

// Runs the fetch, or lists the categories; runs the event loop of the QCoreApplication until it is done.
ImportRun RunOnlineImport(const ImportJob& job, const OnlineJob& online, const OnlineOutlets& out);
