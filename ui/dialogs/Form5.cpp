#include "ui/dialogs/Form5.h"

#include "engine/GameState.h"
#include "engine/QuestionFileChoice.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/Scaling.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>

namespace {
constexpr int kPathRole = Qt::UserRole;

// A folder that can be listed; one that is gone, not a folder, or closed to us is not opened.
bool CanList(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

// The places the drive list offers: the root, the home folder, and every mounted volume that is a folder.
QStringList Drives()
{
    QStringList volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = QDir::cleanPath(volume.rootPath());
        if (volume.isValid() && volume.isReady() && QFileInfo(root).isDir())
            volumes << root;
    }
    volumes.sort(Qt::CaseInsensitive);
    QStringList drives{QDir::rootPath(), QDir::cleanPath(QDir::homePath())};
    drives += volumes;
    drives.removeDuplicates();
    return drives;
}

// True when folder is place itself or lies below it.
bool IsWithin(const QString& folder, const QString& place)
{
    if (folder == place)
        return true;
    return folder.startsWith(place.endsWith(QLatin1Char('/')) ? place : place + QLatin1Char('/'));
}

// The folder list: a tree that is always open, so it draws no branch arrows that would promise to fold it.
class FolderList final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
};

// The label under the lists. A path too long for it loses its middle, not its end, so the file name stays in
// sight; the whole text is its tooltip.
class PathLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width()));
    }
};

}  // namespace

// "OK" is no cancel button: Esc leaves the chooser open. The frame is the sizable one, with its minimise and maximise
// boxes.
Form5::Form5(QWidget* owner, GameState& state)
    : SecondaryWindow(owner, kSizableDialog, Pictures::Icon(QStringLiteral("icon-figure")),
                      Escape::LeavesItOpen),
      st_(state)
{
    setObjectName(QStringLiteral("Form5"));
    Scaling::SetFont(*this, DesignFont(8.25, false));
    Scaling::SetClientSize(*this, TwipsSize(5175, 3540));

    // Created in tab order; the focus starts on the drive list.
    drive1_ = new QComboBox(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    Scaling::Place(*drive1_, Twips(2760, 120, 2295, 315));
    for (const QString& drive : Drives())
        drive1_->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), drive, drive);
    connect(drive1_, &QComboBox::activated, this, [this] { Drive1_Change(); });

    dir1_ = new FolderList(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    Scaling::Place(*dir1_, Twips(2760, 480, 2295, 2340));
    dir1_->setHeaderHidden(true);
    dir1_->setRootIsDecorated(false);
    dir1_->setItemsExpandable(false);
    dir1_->setIndentation(10);
    dir1_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    dir1_->header()->setStretchLastSection(false);
    // Opening a folder is a double click or Enter, as in a folder list; a single click only marks it.
    connect(dir1_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { OpenFolder(item->data(0, kPathRole).toString()); });

    file1_ = new QListWidget(this);
    file1_->setObjectName(QStringLiteral("File1"));
    Scaling::Place(*file1_, Twips(240, 120, 2295, 2430));
    // A file chosen by the mouse or by the arrow keys; merely tabbing into the list chooses nothing.
    connect(file1_, &QListWidget::itemSelectionChanged, this, [this] { File1_Click(); });

    label1_ = new PathLabel(tr(" filename", "placeholder until a file is chosen; the leading blank is a margin"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setTextFormat(Qt::PlainText);
    Scaling::Place(*label1_, Twips(240, 2880, 3135, 375));
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    //: Fits a 73 x 25 px button at 8.25 pt.
    auto* command1 = new QPushButton(tr("OK"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    Scaling::Place(*command1, Twips(3720, 3000, 1095, 375));
    command1->setAutoDefault(false);  // neither default nor cancel button
    connect(command1, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(drive1_, dir1_);
    setTabOrder(dir1_, file1_);
    setTabOrder(file1_, command1);
    drive1_->setFocus();

    // Every opening starts in the working directory.
    dirPath_ = QDir::cleanPath(QDir::currentPath());
    if (dirPath_.isEmpty() || dirPath_ == QLatin1String("."))
        dirPath_ = QDir::rootPath();
    filePath_ = dirPath_;
    ShowDrive();
    FillFolders();
    FillFiles();
    Form_Load();
}

void Form5::Form_Load()
{
    if (st_.chooserMode != 1)
        return;
    pattern_ = QStringLiteral("*.qtn;*.dat").split(QLatin1Char(';'));
    FillFiles();
    setWindowTitle(tr("%1--Load Question File", "%1 is the game's title").arg(st_.gameTitle));
}

void Form5::SyncFileList()
{
    filePath_ = dirPath_;
    FillFiles();
}

// Picking the place already shown changes nothing; another place opens at the folder last shown there, its root the
// first time (or when that folder has gone).
void Form5::Drive1_Change()
{
    const QString place = drive1_->currentData().toString();
    if (place == shownPlace_)
        return;
    const QString last = lastFolder_.value(place);
    if (last.isEmpty() || !OpenFolder(last)) {
        // A drive that cannot be read leaves everything where it was.
        if (!OpenFolder(place))
            ShowDrive();
    }
}

void Form5::Dir1_Change() { SyncFileList(); }

void Form5::File1_Click()
{
    if (st_.chooserMode != 1)
        return;
    const QList<QListWidgetItem*> chosen = file1_->selectedItems();
    if (chosen.isEmpty())
        return;
    const QuestionFileChoice choice = ChooseQuestionFile(filePath_, chosen.first()->text());
    st_.questionFile = choice.questionFile;
    label1_->setText(choice.label);
    label1_->setToolTip(choice.label);  // a long path does not fit the label
    st_.scoreFile = choice.scoreFile;
}

// The folder list's folder := folder. One that cannot be listed is not entered: the chooser stays where it was,
// with its lists read again, so a folder that has gone meanwhile drops out of them.
bool Form5::OpenFolder(const QString& folder)
{
    const QString path = QDir::cleanPath(folder);
    if (path.isEmpty() || !CanList(path)) {
        FillFolders();
        FillFiles();
        return false;
    }
    const bool changed = path != dirPath_;
    dirPath_ = path;
    FillFolders();
    ShowDrive();
    if (changed)
        Dir1_Change();
    else
        FillFiles();
    return true;
}

// The drive list shows the nearest of its places that holds the folder list's folder.
void Form5::ShowDrive()
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drive1_->count(); ++i) {
        const QString place = drive1_->itemData(i).toString();
        if (IsWithin(dirPath_, place) && place.size() > bestLength) {
            best = i;
            bestLength = place.size();
        }
    }
    if (best >= 0) {
        drive1_->setCurrentIndex(best);
        shownPlace_ = drive1_->itemData(best).toString();
        lastFolder_.insert(shownPlace_, dirPath_);
    }
}

// The folder's path as a tree from the root down, with the folder's own subfolders below it.
void Form5::FillFolders()
{
    dir1_->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto* item = new QTreeWidgetItem(dir1_, QStringList(QDir::rootPath()));
    item->setData(0, kPathRole, QDir::rootPath());
    item->setIcon(0, open);
    const auto below = [](const QString& folder, const QString& name) {
        return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
    };
    QString path = QDir::rootPath();
    for (const QString& part : dirPath_.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path = below(path, part);
        item = new QTreeWidgetItem(item, QStringList(part));
        item->setData(0, kPathRole, path);
        item->setIcon(0, open);
    }
    QTreeWidgetItem* current = item;
    const QStringList subfolders =
        QDir(dirPath_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        auto* sub = new QTreeWidgetItem(current, QStringList(name));
        sub->setData(0, kPathRole, below(path, name));
        sub->setIcon(0, closed);
    }
    dir1_->expandAll();
    dir1_->setCurrentItem(current);
    dir1_->scrollToItem(current, QAbstractItemView::PositionAtTop);
}

void Form5::FillFiles()
{
    file1_->clear();
    // Hidden files too: a question file whose name begins with a dot still matches the pattern.
    const QStringList names =
        QDir(filePath_).entryList(pattern_, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    file1_->addItems(names);
}

void PrepareChooserWindow(WindowSlot<Form5>& window, QWidget* owner, GameState& state, const QString& caption)
{
    bool made = false;
    Form5& chooser = window.Open([&] { return new Form5(owner, state); }, &made);
    if (made)
        chooser.FollowOwner();
    chooser.setWindowTitle(caption);
    chooser.SyncFileList();
}

void RunChooserWindow(WindowSlot<Form5>& window)
{
    if (Form5* chooser = window.Current())
        chooser->exec();
}
