#pragma once

// Runs one of the built programs the way a user at a shell would, and keeps what it said.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

struct ProgramRun {
    int exitCode = -1;  // -1 when the program did not exit by itself
    QString out;
    QString err;
};

// Runs `program` with `arguments` in the folder `workDir` and waits for it, a minute at most.
inline ProgramRun RunProgram(const QString& program, const QString& workDir, const QStringList& arguments)
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        static QCoreApplication app(argc, argv);  // QProcess wants one
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << QFileInfo(program).fileName().toStdString() << " did not finish";
    ProgramRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
