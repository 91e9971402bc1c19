// The file dialogs' icon provider answers for entries whose opening blocks, as /proc/kmsg
// does for root, without opening them: a file under a lease the test holds (a regular file by
// what the file system says, like /proc/kmsg) and a pipe without a writer. A file of a type
// Qt does not know is named by the dialog's filter that offers it, still by its name alone.

#include "platform/ui/FileFilters.h"
#include "platform/ui/FileIconProvider.h"
#include "platform/ui/testing/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Generous: it only bounds a failure, an answer that does not block comes at once.
constexpr std::chrono::seconds answerLimit{30};
constexpr std::chrono::milliseconds releaseAgain{100};

// An entry that blocks whoever opens it for reading until it is released.
class BlockingEntry {
public:
    explicit BlockingEntry(QString path) : path_(std::move(path)) {}
    virtual ~BlockingEntry() = default;
    BlockingEntry(const BlockingEntry&) = delete;
    BlockingEntry& operator=(const BlockingEntry&) = delete;

    const QString& pathGet() const { return path_; }
    // Lets a blocked opening through; again for the next one.
    virtual void release() = 0;

private:
    QString path_;
};

// A regular file under a write lease: any open of it waits until the lease is given up (the
// kernel's break time is 45 s). Its text would tell a reader what it holds.
class LeasedFile : public BlockingEntry {
public:
    explicit LeasedFile(const QString& path) : BlockingEntry(path) {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        static const char text[] = "%PDF-1.4\n";
        leased_ = fd_ >= 0 && ::write(fd_, text, sizeof text - 1) == sizeof text - 1 &&
                  ::fcntl(fd_, F_SETLEASE, F_WRLCK) == 0;
    }
    ~LeasedFile() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    bool leasedGet() const { return leased_; }
    void release() override { ::fcntl(fd_, F_SETLEASE, F_UNLCK); }

private:
    int fd_ = -1;
    bool leased_ = false;
};

// A named pipe: reading it waits for a writer.
class PipeWithoutWriter : public BlockingEntry {
public:
    explicit PipeWithoutWriter(const QString& path) : BlockingEntry(path) {
        made_ = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    }
    bool madeGet() const { return made_; }
    // Opened both ways it never waits and wakes a waiting reader, which reads its end once closed.
    void release() override {
        const int fd = ::open(QFile::encodeName(pathGet()).constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
        }
    }

private:
    bool made_ = false;
};

// Runs the call on this thread, as the dialog does on the main thread. When it has not
// returned within the limit, the entry is released until it does, so a fault fails the test
// instead of hanging it. True when the call returned by itself.
bool returnsUnblocked(const std::function<void()>& call, BlockingEntry& entry) {
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    bool released = false;
    std::thread watch([&] {
        std::unique_lock lock(mutex);
        if (returned.wait_for(lock, answerLimit, [&] { return done; })) {
            return;
        }
        released = true;
        do {
            entry.release();
        } while (!returned.wait_for(lock, releaseAgain, [&] { return done; }));
    });
    call();
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    returned.notify_all();
    watch.join();
    return !released;
}

struct BlockingCase {
    const char* name;
    const char* fileName;
    bool pipe;
    // What the name and the file system tell.
    const char* mimeType;
};

void PrintTo(const BlockingCase& c, std::ostream* os) {
    *os << c.name;
}

class FileIconProviderTest : public ::testing::TestWithParam<BlockingCase> {
protected:
    // A lease broken by an open signals its holder, by default fatally.
    void SetUp() override { previousSigio_ = std::signal(SIGIO, SIG_IGN); }
    void TearDown() override { std::signal(SIGIO, previousSigio_); }

    std::unique_ptr<BlockingEntry> entryMake(const BlockingCase& c) const {
        const QString path = QDir(folder_.path()).filePath(QString::fromUtf8(c.fileName));
        if (c.pipe) {
            auto pipe = std::make_unique<PipeWithoutWriter>(path);
            EXPECT_TRUE(pipe->madeGet()) << "mkfifo " << path.toStdString();
            return pipe;
        }
        auto file = std::make_unique<LeasedFile>(path);
        EXPECT_TRUE(file->leasedGet()) << "no lease on " << path.toStdString();
        return file;
    }

    QTemporaryDir folder_;
    void (*previousSigio_)(int) = SIG_DFL;
};

TEST_P(FileIconProviderTest, AnswersForAnEntryWhoseOpeningBlocksWithoutOpeningIt) {
    const BlockingCase& c = GetParam();
    const std::unique_ptr<BlockingEntry> entry = entryMake(c);
    const ui::FileIconProvider provider;
    const QFileInfo info(entry->pathGet());
    QIcon icon;
    QString type;
    EXPECT_TRUE(returnsUnblocked([&] { icon = provider.icon(info); }, *entry)) << "the icon waited on the entry";
    EXPECT_TRUE(returnsUnblocked([&] { type = provider.type(info); }, *entry)) << "the type waited on the entry";
    EXPECT_FALSE(icon.isNull());
    const QMimeType told = QMimeDatabase().mimeTypeForName(QString::fromUtf8(c.mimeType));
    ASSERT_TRUE(told.isValid());
    EXPECT_EQ(type.toStdString(), told.comment().toStdString());
}

const BlockingCase blockingCases[] = {
    {"LeasedFileWithoutExtension", "kmsg", false, "application/octet-stream"},
    {"LeasedFileNamedByItsExtension", "readings.csv", false, "text/csv"},
    {"PipeWithoutWriter", "pipe", true, "inode/fifo"},
};

INSTANTIATE_TEST_SUITE_P(Table, FileIconProviderTest, ::testing::ValuesIn(blockingCases),
                         uitest::caseName<BlockingCase>);

// The data-file dialog's filters.
constexpr const char* dataFileFilters =
    "TELMO ONE data (*.telmoOne)|*.telmoOne|PX420 data (*.px420)|*.px420|csv|*.csv|xls|*.xls|";

struct NamedCase {
    const char* name;
    const char* fileName;
    // What the type column says: the filter's name, or else the comment of Qt's type.
    const char* filterName;
    const char* mimeType;
};

void PrintTo(const NamedCase& c, std::ostream* os) {
    *os << c.name;
}

class FileIconProviderNaming : public ::testing::TestWithParam<NamedCase> {
protected:
    QTemporaryDir folder_;
};

TEST_P(FileIconProviderNaming, NamesAFileOfATypeQtDoesNotKnowByTheFilterThatOffersIt) {
    const NamedCase& c = GetParam();
    QFile file(QDir(folder_.path()).filePath(QString::fromUtf8(c.fileName)));
    // Contents that would tell a reader another type.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    file.close();
    const ui::FileIconProvider provider(ui::fileFiltersParse(QString::fromUtf8(dataFileFilters)));
    const QString expected = c.filterName != nullptr
                                 ? QString::fromUtf8(c.filterName)
                                 : QMimeDatabase().mimeTypeForName(QString::fromUtf8(c.mimeType)).comment();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(provider.type(QFileInfo(file.fileName())).toStdString(), expected.toStdString());
}

const NamedCase namedCases[] = {
    {"Px420DataFile", "session.px420", "PX420 data", nullptr},
    {"TelmoOneDataFile", "dose.telmoOne", "TELMO ONE data", nullptr},
    {"ExtensionInAnotherCase", "DOSE.TELMOONE", "TELMO ONE data", nullptr},
    {"DottedNameEndingInAnOfferedExtension", "PX420-15.12.2026-14.05.px420", "PX420 data", nullptr},
    {"TypeQtKnowsKeepsQtsName", "readings.csv", nullptr, "text/csv"},
    {"ExtensionNoFilterOffers", "session.px42", nullptr, "application/octet-stream"},
};

INSTANTIATE_TEST_SUITE_P(Table, FileIconProviderNaming, ::testing::ValuesIn(namedCases),
                         uitest::caseName<NamedCase>);

} // namespace
