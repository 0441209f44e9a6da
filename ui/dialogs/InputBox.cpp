#include "ui/dialogs/InputBox.h"

#include "ui/Fonts.h"
#include "ui/Scaling.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString ShowInputBox(QWidget* owner, const QString& title, const QString& prompt, const QString& initialText)
{
    QDialog box(owner);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(title);
    // At the scale of the window it belongs to: a full-screen game shows its boxes as large.
    const double scale = Scaling::Of(owner);
    if (scale != 1.0)
        box.setFont(ScaledFont(QApplication::font(), scale));

    // The prompt is the game's own text but may carry a player's or a file's words: plain text, and a CR (alone or
    // before an LF) starts a new line.
    QString shown = prompt;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto* label = new QLabel(shown, &box);
    label->setObjectName(QStringLiteral("Prompt"));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setWordWrap(true);
    // Wide enough for each line of a short prompt; a long one wraps.
    int widest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
    label->setMinimumWidth(qBound(ScaledPixels(260, scale), widest + 2, ScaledPixels(480, scale)));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* edit = new QLineEdit(initialText, &box);
    edit->setObjectName(QStringLiteral("Text"));
    edit->selectAll();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, &box);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("InputBox", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("InputBox", "Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);

    auto* grid = new QGridLayout(&box);
    grid->addWidget(label, 0, 0);
    grid->addWidget(buttons, 0, 1, Qt::AlignTop);
    grid->addWidget(edit, 1, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    edit->setFocus();
    return box.exec() == QDialog::Accepted ? edit->text() : QString();
}
