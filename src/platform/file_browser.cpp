/*
 * Three folder-browsing controls. DriveList is a combo of mounted volume roots, with "/" always
 * first. DirList shows a path's chain of ancestors down from the root, then its subfolders, and
 * re-roots on an activated entry. FileList lists a folder's readable files through an optional
 * name filter. Each control reports to the window only through its onChange or onClick callback.
 */
#include "platform/file_browser.h"

#include "platform/kit_fit.h"

#include <QDir>
#include <QFontMetricsF>
#include <QStorageInfo>
#include <utility>

namespace {
// Each folder entry keeps its absolute path here, because its shown text is indented and is only
// the last name.
constexpr int kPathRole = Qt::UserRole + 1;

// A list without a label is read by screen readers under the text it shows
// as chosen: its current entry, without the blanks that indent it.
void NameAfterCurrentItem(QListWidget* list)
{
    QObject::connect(list, &QListWidget::currentItemChanged, list, [list](QListWidgetItem* current) {
        list->setAccessibleName(current != nullptr ? current->text().trimmed() : QString());
    });
}
}  // namespace

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    addItems(mountRoots());
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

QStringList DriveList::mountRoots()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    // Duplicate roots are skipped above. "/" is removed and put back at the front, so the other
    // roots sort after it.
    roots.removeAll(QStringLiteral("/"));
    roots.sort();
    roots.prepend(QStringLiteral("/"));
    return roots;
}

int DriveList::fitWidth() const
{
    const QFontMetricsF metrics(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, TextWidth(metrics, itemText(i)));
    return ComboWidthFor(*this, widest);
}

void DriveList::setDriveOf(const QString& path)
{
    // The longest root containing the path wins, matched at a folder boundary. For /media/usb2/a,
    // the root /media/usb is tested as the prefix /media/usb/ and fails. "/" already ends in a
    // slash and matches any absolute path. Index 0 is the fallback.
    int best = 0;
    qsizetype bestLength = 0;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        const bool inside =
            path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        if (inside && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    setCurrentIndex(best);
}

DirList::DirList(QWidget* parent)
    : QListWidget(parent)
{
    NameAfterCurrentItem(this);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(kPathRole).toString()); });
}

void DirList::setPath(const QString& path)
{
    // The path is normalised first, so the same folder named two ways refills nothing and fires no
    // onChange.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (clean == path_)
        return;
    path_ = clean;
    fill();
    if (onChange)
        onChange();
}

void DirList::fill()
{
    clear();
    QStringList chain;
    // The walk goes up from the path, putting outer folders first, and stops at the root or when
    // cdUp fails.
    for (QDir dir(path_);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& ancestor : chain) {
        // The first entry shows the full root. Each deeper entry shows its name indented two
        // blanks per level: /home/a gives "/", "  home", "    a".
        const QString name = depth == 0 ? ancestor : QDir(ancestor).dirName();
        auto* item = new QListWidgetItem(QString(2 * depth, QLatin1Char(' ')) + name, this);
        item->setData(kPathRole, ancestor);
        ++depth;
    }
    // The path's own entry becomes current, and its subfolders follow one level deeper, sorted
    // without regard to case.
    setCurrentRow(count() - 1);
    const QDir current(path_);
    const QStringList children = current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(QString(2 * depth, QLatin1Char(' ')) + child, this);
        item->setData(kPathRole, current.absoluteFilePath(child));
    }
}

FileList::FileList(QWidget* parent)
    : QListWidget(parent)
{
    NameAfterCurrentItem(this);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (onClick)
            onClick(item->text());
    });
    // A key that selects a file (an arrow, a letter, the space bar on the
    // file the focus frame is on) counts as a click on it.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = selectedItems();
        // Only selections made during a key press are reported here. A mouse selection reaches
        // onClick through itemClicked, so it is not reported twice.
        if (inKeyPress_ && !chosen.isEmpty() && onClick)
            onClick(chosen.first()->text());
    });
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    inKeyPress_ = true;
    QListWidget::keyPressEvent(event);
    inKeyPress_ = false;
}

void FileList::setPath(const QString& path)
{
    path_ = path;
    fill();
}

void FileList::setNameFilter(NameFilter offers)
{
    offers_ = std::move(offers);
    fill();
}

QStringList FileList::fileNames() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << item(i)->text();
    return names;
}

void FileList::fill()
{
    clear();
    if (path_.isEmpty())
        return;
    QDir dir(path_);
    // Hidden files are listed as well; with no filter set, every readable file is offered.
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::Readable);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QString& name : dir.entryList()) {
        if (!offers_ || offers_(name))
            addItem(name);
    }
}
