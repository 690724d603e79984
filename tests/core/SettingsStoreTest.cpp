#include "core/SettingsStore.h"

#include "core/FilePaths.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvane {
namespace {

QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using test::RunInChild;

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("settings.ini"));
    SettingsStore store{path};
};

TEST_F(SettingsStoreTest, NamesCompareWithoutRegardToCase) {
    struct Case {
        QString writeSection, writeKey, readSection, readKey;
    };
    const Case cases[] = {
        {"Options", "Selection", "Options", "selection"},
        {"Options", "Window_height", "Options", "Window_Height"},
        {"Local Hyperlinks", "Item1", "Local HyperLinks", "ITEM1"},
        {"Ärger", "Öl", "äRGER", "öL"},
    };
    for (const Case &c : cases) {
        const QString value = c.writeSection + u'/' + c.writeKey;
        store.WriteSetting(c.writeSection, c.writeKey, value);
        EXPECT_EQ(store.ReadSetting(c.readSection, c.readKey, "missing"), value)
            << c.readSection.toStdString() << "/" << c.readKey.toStdString();
    }
}

TEST_F(SettingsStoreTest, FirstSpellingOfANameIsKept) {
    store.WriteSetting("Options", "Window_height", "100");
    store.WriteSetting("OPTIONS", "Window_Height", "200");
    const SettingList expected{{"Window_height", "200"}};
    EXPECT_EQ(store.ReadSection("options"), expected);
    EXPECT_TRUE(FileBytes(path).contains("[Options]\nWindow_height=200\n"));
}

TEST_F(SettingsStoreTest, MissingKeysAndFilesGiveTheDefault) {
    EXPECT_EQ(store.ReadSetting("Options", "Show Splash", "True"), "True");
    EXPECT_TRUE(store.ReadSection("Options").isEmpty());
    store.WriteSetting("Options", "Word Wrap", "False");
    EXPECT_EQ(store.ReadSetting("Options", "Show Splash", "True"), "True");
    EXPECT_EQ(store.ReadSetting("View", "Word Wrap", "x"), "x");
}

TEST_F(SettingsStoreTest, SectionsKeepTheirKeysInCreationOrder) {
    store.WriteSetting("Recent Files", "RecentFile3", "c");
    store.WriteSetting("View", "Color", "True");
    store.WriteSetting("Recent Files", "RecentFile1", "a");
    store.WriteSetting("Recent Files", "RecentFile2", "b");
    store.WriteSetting("Recent Files", "RecentFile3", "c2");
    const SettingList expected{{"RecentFile3", "c2"}, {"RecentFile1", "a"}, {"RecentFile2", "b"}};
    EXPECT_EQ(store.ReadSection("recent files"), expected);

    const QByteArray text = FileBytes(path);
    EXPECT_LT(text.indexOf("[Recent Files]"), text.indexOf("[View]"));
}

TEST_F(SettingsStoreTest, DeleteSectionRemovesOnlyThatSection) {
    store.WriteSetting("WWWBrowsers", "Browser1", "one");
    store.WriteSetting("WWWBrowsers", "Browser2", "two");
    store.WriteSetting("Personal", "Name", "Ann");
    store.DeleteSection("wwwbrowsers");
    EXPECT_TRUE(store.ReadSection("WWWBrowsers").isEmpty());
    EXPECT_EQ(store.ReadSetting("WWWBrowsers", "Browser2", "gone"), "gone");
    EXPECT_EQ(store.ReadSetting("Personal", "Name"), "Ann");

    store.WriteSetting("WWWBrowsers", "Browser1", "new");
    const SettingList expected{{"Browser1", "new"}};
    EXPECT_EQ(store.ReadSection("WWWBrowsers"), expected);
    store.DeleteSection("No Such Section");
    EXPECT_EQ(store.ReadSetting("Personal", "Name"), "Ann");
}

TEST_F(SettingsStoreTest, DeletingFromNoFileCreatesNothing) {
    store.DeleteSection("Options");
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SettingsStoreTest, AwkwardTextsRoundTripAsValuesKeysAndSectionNames) {
    const QString awkward[] = {
        "",
        "a=b=c",
        ";not a comment",
        "#not a comment",
        "[Section]",
        "x]",
        "  two leading blanks",
        "two trailing blanks  ",
        " ",
        "\t tab and blank \t",
        "line1\nline2",
        "dos\r\nline\r",
        "back\\slash",
        "\\n is not a line break",
        "ends in a backslash\\",
        "\\",
        "\\u0041 is no letter A",
        "ünïcödé 中文 \U0001F600",
        QString(QChar(0)) + "nul and \x01\x1f\x7f",
        QString(QChar(0xD800)) + "lone surrogates" + QChar(0xDC00),
        QString(40000, u'v'),
    };
    int number = 0;
    for (const QString &text : awkward) {
        const QString key = QStringLiteral("Key%1").arg(++number);
        store.WriteSetting("Values", key, text);
        EXPECT_EQ(store.ReadSetting("Values", key, "missing"), text) << key.toStdString();
        if (text.isEmpty())
            continue;
        store.WriteSetting("Keys", text, key);
        store.WriteSetting(text, "Key", key);
        EXPECT_EQ(store.ReadSetting("Keys", text, "missing"), key) << key.toStdString();
        EXPECT_EQ(store.ReadSetting(text, "Key", "missing"), key) << key.toStdString();
    }
    SettingList expectedKeys;
    number = 0;
    for (const QString &text : awkward) {
        const QString key = QStringLiteral("Key%1").arg(++number);
        if (!text.isEmpty())
            expectedKeys.append({text, key});
    }
    EXPECT_EQ(SettingsStore(path).ReadSection("Keys"), expectedKeys);
}

TEST_F(SettingsStoreTest, HandWrittenFilesAreRead) {
    struct Case {
        QByteArray file;
        QString section, key, expected;
    };
    const Case cases[] = {
        {"[S]\r\nK=V\r\n", "S", "K", "V"},
        {"[S]\rK=V\r", "S", "K", "V"},
        {"\xEF\xBB\xBF[S]\nK=V", "S", "K", "V"},
        {"  [ S ]  \n  K  =  V  \n", "S", "K", "V"},
        {"[S]\nK=a\\nb\\s\n", "S", "K", "a\nb "},
        {"[S]\nK=a = b\n", "S", "K", "a = b"},
        {"[S]\nK=\n", "S", "K", ""},
        {"[S]\n; K=comment\n# K=comment\nK=V\n", "S", "K", "V"},
        {"[S]\nK=first\nK=second\n", "S", "K", "first"},
        {"[S]\nK=first\n[T]\n[S]\nK=second\nL=2\n", "S", "L", "2"},
        {"[S]\nK=first\n[T]\n[S]\nK=second\n", "S", "K", "first"},
    };
    for (const Case &c : cases) {
        WriteBytes(path, c.file);
        EXPECT_EQ(store.ReadSetting(c.section, c.key, "missing"), c.expected) << c.file.data();
    }
}

TEST_F(SettingsStoreTest, ABatchOnAHandWrittenFileChangesTheRightLines) {
    struct Edit {
        QString section, key, value;
    };
    struct Case {
        QByteArray file;
        QList<Edit> edits;
        QByteArray expected;
    };
    const Case cases[] = {
        // The first of two headers of a section holds the key; a new key goes after the
        // section's last key, in its last header.
        {"[S]\nK=first\n[T]\nA=1\n[s]\nk=second\nL=2\n",
         {{"S", "K", "one"}, {"S", "M", "3"}, {"s", "k", "uno"}, {"T", "B", "2"}},
         "[S]\nK=uno\n[T]\nA=1\nB=2\n[s]\nk=second\nL=2\nM=3\n"},
        // A header without keys takes the new key right after it; hand-written spacing of
        // the lines that do not change stays.
        {"; mine\n[Empty]\n\n[Other]\n  X = 1  \n",
         {{"Empty", "A", "a"}, {"Other", "Y", "2"}, {"Empty", "B", "b"}, {"Other", "X", "1"}},
         "; mine\n[Empty]\nA=a\nB=b\n\n[Other]\n  X = 1  \nY=2\n"},
        // Keys after an unclosed header belong to no section; the section is added at the end.
        {"[Broken\nK=lost\n", {{"Broken", "K", "new"}}, "[Broken\nK=lost\n\n[Broken]\nK=new\n"},
    };
    for (const Case &c : cases) {
        WriteBytes(path, c.file);
        EXPECT_TRUE(store.Change([&](SettingsEdit &edit) {
            for (const Edit &e : c.edits) {
                edit.WriteSetting(e.section, e.key, e.value);
                EXPECT_EQ(edit.ReadSetting(e.section, e.key, "missing"), e.value);
            }
            QHash<QString, QString> last; // the value each key holds after all the edits
            for (const Edit &e : c.edits)
                last[(e.section + u'/' + e.key).toCaseFolded()] = e.value;
            for (const Edit &e : c.edits) {
                EXPECT_EQ(edit.FindSetting(e.section, e.key),
                          last.value((e.section + u'/' + e.key).toCaseFolded()))
                    << e.key.toStdString();
            }
        }));
        EXPECT_EQ(FileBytes(path), c.expected) << c.file.data();
    }
}

TEST_F(SettingsStoreTest, DamagedFileGivesDefaultsAndStillTakesWrites) {
    QByteArray junk("\x00\x01\xff\xfe\x80garbage\x00[=]\xc3\x28\n", 18);
    for (int i = 0; i < 256; ++i)
        junk.append(char(i));
    // Junk lines that hold a "=" would count as keys inside a section, so the junk lies
    // before the first header and after unclosed ones.
    const QByteArray damaged = junk +
                               "\norphan=before any header\n[Good]\nA=1\n"
                               "line without equals sign\nA=2\n[Broken\nB=lost\n" +
                               junk + "\n" + QByteArray(2'000'000, 'x') +
                               "\n[Good]\nC=3\n[Unclosed with junk after" + junk;
    WriteBytes(path, damaged);

    EXPECT_EQ(store.ReadSetting("Good", "A", "d"), "1");
    EXPECT_EQ(store.ReadSetting("Good", "B", "d"), "d");
    EXPECT_EQ(store.ReadSetting("Good", "C", "d"), "3");
    EXPECT_EQ(store.ReadSetting("Broken", "B", "d"), "d");
    EXPECT_EQ(store.ReadSetting("", "orphan", "d"), "d");

    store.WriteSetting("Good", "D", "4");
    store.WriteSetting("New", "E", "5");
    const SettingList expected{{"A", "1"}, {"C", "3"}, {"D", "4"}};
    EXPECT_EQ(store.ReadSection("Good"), expected);
    EXPECT_EQ(store.ReadSetting("New", "E"), "5");
    EXPECT_TRUE(FileBytes(path).contains(QByteArray(2'000'000, 'x')));
}

// Bytes that are not UTF-8 (a file written in Latin-1 by hand, a cut sequence, stray bytes)
// come back as they were, whatever line they are on, and the file grows only by what is
// written.
TEST_F(SettingsStoreTest, LinesThatAreNotUtf8StayByteForByte) {
    const QByteArray latin1Comment = "; gr\xFC\xDFe aus K\xF6ln";
    const QByteArray strayBytes = QByteArray("\x80\xFF\xFE\xC3\x28 \xED\xA0\x80", 11);
    const QByteArray badValue = "Note=caf\xE9 \xE0 la carte";
    const QByteArray badKey = "K\xE4se=1";
    const QByteArray badHeader = "[Gr\xFC\xDFe]";
    const QByteArray cutSequence = "Cut=\xE2\x82";
    // A U+FEFF beginning a line other than the first is part of that line.
    const QByteArray innerMark = "\xEF\xBB\xBF; marked";
    const QByteArray original = latin1Comment + "\n" + strayBytes + "\n[Options]\n" + badValue +
                                "\n" + badKey + "\nKeep=1\n" + innerMark + "\n" + badHeader +
                                "\nInside=2\n" + cutSequence + "\n[Other]\nA=1\n";
    WriteBytes(path, original);

    // Writing a key of a section that exists changes its line only.
    store.WriteSetting("Other", "A", "2");
    QByteArray expected = original;
    expected.replace("\nA=1\n", "\nA=2\n");
    EXPECT_EQ(FileBytes(path), expected);

    // A new key goes in as one line; nothing else moves.
    store.WriteSetting("Options", "New", "x");
    expected.replace("\nKeep=1\n", "\nKeep=1\nNew=x\n");
    EXPECT_EQ(FileBytes(path), expected);

    // Writing again and again does not make the file grow.
    for (const char *value : {"3", "4", "3", "2"})
        store.WriteSetting("Other", "A", value);
    EXPECT_EQ(FileBytes(path), expected);

    // The readable keys read as before; bytes that are not UTF-8 read as U+FFFD.
    EXPECT_EQ(store.ReadSetting("Options", "Keep", "d"), "1");
    EXPECT_EQ(store.ReadSetting("Options", "Note", "d"),
              QString::fromUtf8("caf\uFFFD \uFFFD la carte"));
    EXPECT_EQ(store.ReadSetting("Other", "A", "d"), "2");
}

TEST_F(SettingsStoreTest, TwoStoresOnOneFileKeepEachOthersKeys) {
    SettingsStore other(path);
    SettingList expected;
    for (int i = 0; i < 20; ++i) {
        store.WriteSetting("Shared", QStringLiteral("a%1").arg(i), "x");
        other.WriteSetting("SHARED", QStringLiteral("b%1").arg(i), "y");
        expected.append({QStringLiteral("a%1").arg(i), "x"});
        expected.append({QStringLiteral("b%1").arg(i), "y"});
    }
    EXPECT_EQ(store.ReadSection("Shared"), expected);
    other.DeleteSection("Shared");
    EXPECT_TRUE(store.ReadSection("Shared").isEmpty());
}

TEST_F(SettingsStoreTest, TwoProcessesWritingAtOnceKeepEveryKey) {
    constexpr int kKeys = 100;
    pid_t children[2];
    for (int writer = 0; writer < 2; ++writer) {
        children[writer] = fork();
        if (children[writer] == 0) {
            SettingsStore mine(path);
            for (int i = 0; i < kKeys; ++i)
                mine.WriteSetting("Race", QStringLiteral("w%1k%2").arg(writer).arg(i), "v");
            _exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(store.ReadSection("Race").size(), 2 * kKeys);
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

TEST_F(SettingsStoreTest, ABatchSeesTheFileAsItIsAndItsOwnChanges) {
    store.WriteSetting("Recent Files", "RecentFile1", "/one.html");
    store.WriteSetting("Recent Files", "RecentFile2", "/two.html");
    store.WriteSetting("WWWBrowsers", "Browser1", "old");
    SettingsStore other(path); // has read nothing yet
    other.WriteSetting("Personal", "Name", "Ann");

    bool ran = false;
    const bool saved = store.Change([&](SettingsEdit &edit) {
        ran = true;
        EXPECT_EQ(edit.ReadSetting("Personal", "Name"), "Ann") << "read under the lock";
        // Shift the recent files down and put a new one first, as File Open does.
        for (int j = 2; j >= 1; --j) {
            const QString value =
                edit.ReadSetting("Recent Files", QStringLiteral("RecentFile%1").arg(j));
            edit.WriteSetting("Recent Files", QStringLiteral("RecentFile%1").arg(j + 1), value);
        }
        edit.WriteSetting(setting::RecentFile(1), QStringLiteral("/new.html"));
        EXPECT_EQ(edit.ReadSetting(setting::RecentFile(2)), "/one.html");
        edit.DeleteSection("WWWBrowsers");
        EXPECT_TRUE(edit.ReadSection("wwwbrowsers").isEmpty());
        edit.WriteSetting("WWWBrowsers", "Browser1", "new");
        edit.WriteBool("Options", "Word Wrap", false);
        EXPECT_FALSE(edit.ReadSetting(setting::WordWrap));
        EXPECT_TRUE(edit.changed());
    });
    EXPECT_TRUE(saved);
    EXPECT_TRUE(ran);

    for (SettingsStore *reader : {&store, &other}) {
        const SettingList recent{{"RecentFile1", "/new.html"},
                                 {"RecentFile2", "/one.html"},
                                 {"RecentFile3", "/two.html"}};
        EXPECT_EQ(reader->ReadSection("Recent Files"), recent);
        const SettingList browsers{{"Browser1", "new"}};
        EXPECT_EQ(reader->ReadSection("WWWBrowsers"), browsers);
        EXPECT_EQ(reader->ReadSetting("Personal", "Name"), "Ann");
        EXPECT_FALSE(reader->ReadSetting(setting::WordWrap));
    }
}

TEST_F(SettingsStoreTest, ABatchThatChangesNothingLeavesTheFileAlone) {
    const auto writeSame = [](SettingsEdit &edit) {
        edit.WriteSetting("Options", "Word Wrap", "False");
        edit.WriteInt("Options", "Window_State", 2);
        edit.DeleteSection("No Such Section");
        EXPECT_FALSE(edit.changed());
    };
    // No file: nothing is made.
    EXPECT_TRUE(store.Change([](SettingsEdit &edit) { edit.DeleteSection("Options"); }));
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(store.Change([](SettingsEdit &edit) {
        edit.WriteSetting("Options", "Word Wrap", "False");
        edit.WriteSetting("Options", "Window_State", "2");
    }));
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
    EXPECT_TRUE(store.Change(writeSame));
    EXPECT_TRUE(SettingsStore(path).Change(writeSame));
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(SettingsStoreTest, TwoProcessesCountingInBatchesLoseNoStep) {
    // Each step reads the counter and writes it back one higher: without one lock around
    // the read and the write, the two processes would overwrite each other's steps.
    constexpr int kSteps = 60;
    pid_t children[2];
    for (pid_t &child : children) {
        child = fork();
        if (child == 0) {
            SettingsStore mine(path);
            for (int i = 0; i < kSteps; ++i) {
                const bool saved = mine.Change([](SettingsEdit &edit) {
                    edit.WriteInt("Count", "Steps", edit.ReadInt("Count", "Steps", 0) + 1);
                    edit.WriteInt("Count", QStringLiteral("Pid%1").arg(getpid()), 1);
                });
                if (!saved)
                    _exit(1);
            }
            _exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(store.ReadInt("Count", "Steps", 0), 2 * kSteps);
    EXPECT_EQ(store.ReadSection("Count").size(), 3);
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

TEST_F(SettingsStoreTest, AReaderNeverSeesHalfABatch) {
    constexpr int kBatches = 40;
    constexpr int kKeys = 8;
    const pid_t writer = fork();
    if (writer == 0) {
        SettingsStore mine(path);
        for (int batch = 1; batch <= kBatches; ++batch) {
            mine.Change([&](SettingsEdit &edit) {
                for (int key = 0; key < kKeys; ++key)
                    edit.WriteInt("Placement", QStringLiteral("Key%1").arg(key), batch);
            });
        }
        _exit(0);
    }
    // One store object reads all along, so its kept parse is put to the test too.
    int mixed = 0;
    int status = 0;
    while (waitpid(writer, &status, WNOHANG) == 0) {
        QSet<QString> values;
        for (const SettingPair &pair : store.ReadSection("Placement"))
            values.insert(pair.second);
        if (values.size() > 1)
            ++mixed;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(mixed, 0);
    const SettingList last = store.ReadSection("Placement");
    ASSERT_EQ(last.size(), kKeys);
    for (const SettingPair &pair : last)
        EXPECT_EQ(pair.second, QString::number(kBatches)) << pair.first.toStdString();
}

// Gives `path` the access and modification times in `times`.
void SetTimes(const QString &path, const struct stat &times) {
    const timespec both[2] = {times.st_atim, times.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), both, 0), 0);
}

struct stat StatOf(const QString &path) {
    struct stat info {};
    stat(QFile::encodeName(path).constData(), &info);
    return info;
}

// A store keeps its parse of the file; whatever another writer does to the file must show
// in its next read, both right after the file was written (when the file system's times
// may not have moved on yet) and when the file had been left alone for a while.
TEST(SettingsStoreReading, AChangeByAnotherWriterIsSeenByAStoreThatReadTheFile) {
    const QByteArray before = "[Options]\nWord Wrap=AAAA\n";
    const QByteArray after = "[Options]\nWord Wrap=BBBB\n"; // the same size
    enum class Way {
        OtherStore, // another store object writes the value
        InPlace,    // the bytes are rewritten in place and the old times put back
        Replaced,   // a new file with the old times is renamed over the old one
        Removed,    // the file is deleted
        Longer,     // the bytes are rewritten in place, one key more
    };
    struct Case {
        const char *name;
        Way way;
        QString expected;
        int keys; // in the section afterwards
    };
    const Case cases[] = {
        {"another store", Way::OtherStore, "BBBB", 1},
        {"rewritten in place, same size and times", Way::InPlace, "BBBB", 1},
        {"replaced, same size and times", Way::Replaced, "BBBB", 1},
        {"removed", Way::Removed, "default", 0},
        {"rewritten longer", Way::Longer, "BBBB", 2},
    };
    const auto change = [&](const Case &c, const QString &path) {
        const struct stat old = StatOf(path);
        switch (c.way) {
        case Way::OtherStore:
            EXPECT_TRUE(SettingsStore(path).WriteSetting("Options", "Word Wrap", "BBBB"));
            break;
        case Way::InPlace:
        case Way::Longer: {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite)); // no truncation: the same file
            file.write(c.way == Way::Longer ? after + "Other=1\n" : after);
            file.close();
            if (c.way == Way::InPlace)
                SetTimes(path, old);
            break;
        }
        case Way::Replaced:
            WriteBytes(path + ".new", after);
            SetTimes(path + ".new", old);
            ASSERT_EQ(rename(QFile::encodeName(path + ".new").constData(),
                             QFile::encodeName(path).constData()),
                      0);
            break;
        case Way::Removed:
            ASSERT_TRUE(QFile::remove(path));
            break;
        }
    };

    QTemporaryDir dir;
    const auto pathOf = [&](const Case &c, bool settled) {
        return dir.filePath(QStringLiteral("%1-%2.ini").arg(int(c.way)).arg(settled));
    };
    for (const Case &c : cases) {
        for (bool settled : {false, true})
            WriteBytes(pathOf(c, settled), before);
    }
    QElapsedTimer sinceWritten;
    sinceWritten.start();

    for (bool settled : {false, true}) {
        if (settled) {
            // Long enough for the files' change times to lie safely in the past.
            QThread::msleep(qMax<qint64>(0, 3500 - sinceWritten.elapsed()));
        }
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (settled ? ", settled" : ", just written"));
            const QString path = pathOf(c, settled);
            SettingsStore store(path);
            ASSERT_EQ(store.ReadSetting("Options", "Word Wrap"), "AAAA");
            ASSERT_EQ(store.ReadSetting("Options", "Word Wrap"), "AAAA"); // from what it kept
            change(c, path);
            EXPECT_EQ(store.ReadSetting("Options", "Word Wrap", "default"), c.expected);
            EXPECT_EQ(store.ReadSection("Options").size(), c.keys);
        }
    }
}

// A file of settings whose bytes are changed through a shared mapping. The kernel stamps a
// mapped file's modification and change times when a page of it is first made writable,
// not at each store into it: once the page has been written to, later stores leave every
// field of the file's stat as it was, the times to the nanosecond, as a file rewritten in
// place within one tick of a coarse file-system clock does. (The change time cannot be put
// back by a call the way utimensat puts back the modification time, and a kernel with
// fine-grained times moves it on at every write.)
class MappedFile {
public:
    explicit MappedFile(const QString &path) {
        fd_ = open(QFile::encodeName(path).constData(), O_RDWR);
        struct stat info {};
        if (fd_ < 0 || fstat(fd_, &info) != 0 || info.st_size == 0)
            return;
        void *data = mmap(nullptr, info.st_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
        if (data == MAP_FAILED)
            return;
        data_ = static_cast<volatile char *>(data);
        size_ = info.st_size;
        data_[0] = data_[0]; // the page is made writable here, and the times stamped
    }
    ~MappedFile() {
        if (data_)
            munmap(const_cast<char *>(data_), size_);
        if (fd_ >= 0)
            close(fd_);
    }
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    bool IsOpen() const { return data_ != nullptr; }
    // The same number of bytes as the file holds.
    void Rewrite(const QByteArray &bytes) {
        for (qsizetype i = 0; i < qsizetype(size_) && i < bytes.size(); ++i)
            data_[i] = bytes[i];
    }

private:
    int fd_ = -1;
    volatile char *data_ = nullptr;
    size_t size_ = 0;
};

bool SameStat(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// A file changed from outside right after a store read it, within one tick of the file
// system's clock: the same size, inode and times. While its last change is recent, the
// store compares the bytes and sees the new value.
TEST(SettingsStoreReading, AChangeThatLeavesTheFileStatAsItWasIsSeenWhileTheFileIsRecent) {
    const QByteArray before = "[Options]\nWord Wrap=AAAA\n";
    const QByteArray after = "[Options]\nWord Wrap=BBBB\n"; // the same size
    QTemporaryDir dir;
    // The kernel's flusher may write the page back (and make it read-only again) between
    // two steps now and then; such a try changes the stat and is tried again.
    int unchangedStats = 0;
    for (int attempt = 0; attempt < 20 && unchangedStats == 0; ++attempt) {
        SCOPED_TRACE(attempt);
        const QString path = dir.filePath(QStringLiteral("%1.ini").arg(attempt));
        WriteBytes(path, before);
        MappedFile file(path);
        ASSERT_TRUE(file.IsOpen());
        SettingsStore store(path);
        ASSERT_EQ(store.ReadSetting("Options", "Word Wrap"), "AAAA");
        const struct stat whenRead = StatOf(path);
        file.Rewrite(after);
        const struct stat whenChanged = StatOf(path);
        ASSERT_EQ(FileBytes(path), after);
        if (SameStat(whenRead, whenChanged))
            ++unchangedStats;
        EXPECT_EQ(store.ReadSetting("Options", "Word Wrap", "default"), "BBBB");
        EXPECT_EQ(store.ReadSection("Options").size(), 1);
    }
    EXPECT_EQ(unchangedStats, 1) << "the file's stat moved on at every change";
}

TEST(SettingsStoreFailure, ReadOnlyFolderLeavesTheFileAsItWas) {
    QTemporaryDir top;
    QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
    const QString folder = top.filePath("locked");
    QDir().mkpath(folder);
    const QString path = folder + "/settings.ini";
    SettingsStore(path).WriteSetting("Options", "Uppercase", "True");
    const QByteArray before = FileBytes(path);
    QFile::setPermissions(folder,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);

    // root may write anywhere, so the attempt runs as an ordinary user.
    const int exitCode = RunInChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 77;
        SettingsStore store(path);
        const bool saved[] = {
            store.WriteSetting("Options", "Uppercase", "False"),
            store.WriteSetting("Other", "Key", "Value"),
            store.DeleteSection("Options"),
            store.Change([](SettingsEdit &edit) { edit.WriteSetting("Other", "Key", "Value"); }),
        };
        if (std::find(std::begin(saved), std::end(saved), true) != std::end(saved))
            return 2;
        return store.ReadSetting("Options", "Uppercase") == "True" ? 0 : 1;
    });
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (exitCode == 77)
        GTEST_SKIP() << "cannot drop root rights";
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});
}

TEST_F(SettingsStoreTest, AWriteCutShortLeavesTheOldFileAndEveryKey) {
    // Far above the size limit of the child, so that every new file would be cut short.
    QByteArray before = "[Recent Files]\n";
    for (int i = 0; i < 200; ++i)
        before += QStringLiteral("RecentFile%1=/home/ann/pages/page%1.html\n").arg(i).toUtf8();
    WriteBytes(path, before);

    const int exitCode = RunInChild([&] {
        signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
        const rlimit limit{1024, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        SettingsStore child(path);
        if (child.WriteSetting("Options", "Word Wrap", "False") ||
            child.WriteSetting("Recent Files", "RecentFile0", "changed"))
            return 3;
        return 0;
    });
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(FileBytes(path), before);
    SettingsStore fresh(path);
    EXPECT_EQ(fresh.ReadSection("Recent Files").size(), 200);
    EXPECT_EQ(fresh.ReadSetting("Recent Files", "RecentFile199"), "/home/ann/pages/page199.html");
    EXPECT_EQ(fresh.ReadSetting("Options", "Word Wrap", "missing"), "missing");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});
}

// Folders and files that an ordinary user may enter and write but not read as settings.
TEST(SettingsStoreFailure, AnUnreadableFileIsNeverRewrittenFromNothing) {
    const QByteArray original = "[Options]\nWord Wrap=False\n[Personal]\nName=Ann\n";
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions writeOnly = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    enum class Kind {
        WriteOnlyFile,    // a file no one may read
        Folder,           // a folder in the place of the file
        BecameUnreadable, // read by the store first, then made unreadable by its owner
    };
    struct Case {
        const char *name;
        Kind kind;
    };
    for (const Case &c :
         {Case{"write-only file", Kind::WriteOnlyFile}, Case{"folder", Kind::Folder},
          Case{"became unreadable", Kind::BecameUnreadable}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir top;
        QFile::setPermissions(top.path(), everyone);
        const QString path = top.filePath("settings.ini");
        if (c.kind == Kind::Folder) {
            ASSERT_TRUE(QDir().mkpath(path + "/inside"));
            QFile::setPermissions(path, everyone);
        } else {
            WriteBytes(path, original);
            QFile::setPermissions(path, c.kind == Kind::WriteOnlyFile ? writeOnly : everyone);
            if (c.kind == Kind::BecameUnreadable && geteuid() == 0) {
                ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
            }
        }

        // root may read anything, so the attempt runs as an ordinary user.
        const int exitCode = RunInChild([&] {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                return 77;
            SettingsStore store(path);
            if (c.kind == Kind::BecameUnreadable) {
                if (store.ReadSetting("Options", "Word Wrap") != "False")
                    return 1;
                if (chmod(QFile::encodeName(path).constData(), 0222) != 0)
                    return 2;
            }
            if (store.ReadSetting("Options", "Word Wrap", "default") != "default")
                return 3;
            bool changeRan = false;
            const bool saved[] = {
                store.WriteSetting("Options", "Uppercase", "True"),
                store.WriteSetting("New Section", "Key", "Value"),
                store.DeleteSection("Personal"),
                store.Change([&](SettingsEdit &) { changeRan = true; }),
            };
            if (std::find(std::begin(saved), std::end(saved), true) != std::end(saved))
                return 4;
            return changeRan ? 5 : 0;
        });
        if (exitCode == 77)
            GTEST_SKIP() << "cannot drop root rights";
        EXPECT_EQ(exitCode, 0);
        if (c.kind == Kind::Folder) {
            EXPECT_TRUE(QFileInfo(path).isDir());
            EXPECT_EQ(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList{"inside"});
        } else {
            EXPECT_EQ(FileBytes(path), original);
            EXPECT_EQ(QFile::permissions(path) & everyone, writeOnly);
        }
        EXPECT_EQ(
            QDir(top.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"settings.ini"});
    }
}

class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

TEST(SettingsStorePlace, DefaultFilePathFollowsTheEnvironment) {
    const QString home = QDir::homePath();
    struct Case {
        QByteArray configDir, xdgHome;
        QString expected;
    };
    const Case cases[] = {
        {"/tmp/tarvane", "/xdg", "/tmp/tarvane/settings.ini"},
        {QByteArray(), "/xdg", "/xdg/Tarvane Web Editor/settings.ini"},
        {"", "/xdg", "/xdg/Tarvane Web Editor/settings.ini"},
        {QByteArray(), "", home + "/.config/Tarvane Web Editor/settings.ini"},
        {QByteArray(), QByteArray(), home + "/.config/Tarvane Web Editor/settings.ini"},
        // A relative folder is one of the folder the editor started in; ":" is no resource.
        {"cfg", "/xdg", "/start/cfg/settings.ini"},
        {":cfg", "/xdg", "/start/:cfg/settings.ini"},
        // A relative XDG_CONFIG_HOME is ignored, as the XDG rules say.
        {QByteArray(), "xdg", home + "/.config/Tarvane Web Editor/settings.ini"},
        {QByteArray(), ":/xdg", home + "/.config/Tarvane Web Editor/settings.ini"},
    };
    const QString before = StartFolder();
    RememberStartFolder("/start");
    for (const Case &c : cases) {
        ScopedEnv config("TARVANE_CONFIG_DIR", c.configDir);
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdgHome);
        EXPECT_EQ(SettingsStore::defaultFilePath(), c.expected) << c.configDir.toStdString();
    }
    RememberStartFolder(before);
}

TEST(SettingsStoreGlobal, SetSettingsFileRedirectsEveryShorthand) {
    QTemporaryDir dir;
    SettingsStore &global = Settings();
    SetSettingsFile(dir.filePath("one.ini"));
    WriteBool("View", "Color", true);
    WriteInt("Colors", "ViewGreen", -64);
    WriteSetting("Version", "Version", SingleText(0.8));
    EXPECT_EQ(global.filePath(), dir.filePath("one.ini"));
    EXPECT_TRUE(ReadBool("view", "color", false));
    EXPECT_EQ(ReadInt("COLORS", "viewgreen", 0), -64);
    EXPECT_EQ(ReadSetting("Version", "Version"), "0.8");
    EXPECT_EQ(ReadSection("Colors").size(), 1);

    SetSettingsFile(dir.filePath("two.ini"));
    EXPECT_FALSE(ReadBool("View", "Color", false));
    EXPECT_EQ(ReadInt("Colors", "ViewBlue", 128), 128);
    WriteSetting("Colors", "ViewBlue", "junk");
    EXPECT_EQ(ReadInt("Colors", "ViewBlue", 128), 128);
    DeleteSection("Colors");
    EXPECT_TRUE(ReadSection("Colors").isEmpty());

    // The typed shorthands and batches go to the same file.
    EXPECT_EQ(ReadSetting(setting::ViewBlue), 128);
    EXPECT_TRUE(WriteSetting(setting::ViewBlue, 7));
    EXPECT_TRUE(ChangeSettings([](SettingsEdit &edit) {
        edit.WriteSetting(setting::WindowLeft, edit.ReadSetting(setting::ViewBlue) + 1);
        edit.WriteSetting(setting::FontName, QStringLiteral("Courier"));
    }));
    EXPECT_EQ(ReadInt("Options", "Window_Left", 0), 8);
    EXPECT_EQ(FindSetting(setting::FontName), "Courier");
    EXPECT_EQ(ReadSetting(setting::WindowHeight, QSize(100, 1000)), 800);
    EXPECT_EQ(SettingsStore(dir.filePath("two.ini")).ReadSetting(setting::ViewBlue), 7);
    SetSettingsFile(SettingsStore::defaultFilePath());
}

TEST(SettingsValues, BoolText) {
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(BoolText(false), "False");
}

TEST(SettingsValues, TextToBool) {
    struct Case {
        QString text;
        bool defaultValue, expected;
    };
    const Case cases[] = {
        {"True", false, true},   {"true", false, true},  {"TRUE", false, true},
        {" True ", false, true}, {"False", true, false}, {"fAlSe", true, false},
        {"1", false, true},      {"-1", false, true},    {"0.5", false, true},
        {"0", true, false},      {"0.0", true, false},   {"yes", true, true},
        {"yes", false, false},   {"", true, true},       {"", false, false},
        {"Truee", false, false}, {"1 0", true, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextToBool(c.text, c.defaultValue), c.expected) << c.text.toStdString();
}

TEST(SettingsValues, TextToInt) {
    struct Case {
        QString text;
        int expected;
    };
    const Case cases[] = {
        {"12", 12},
        {"-1", -1},
        {"+7", 7},
        {" 42 ", 42},
        {"0", 0},
        {"1234.5", 1235},
        {"1234.4", 1234},
        {"-2.5", -3},
        {"7680.75", 7681},
        {"1e3", 1000},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -99},
        {"1e20", -99},
        {"", -99},
        {"abc", -99},
        {"12abc", -99},
        {"0x10", -99},
        {"1,5", -99},
        {"inf", -99},
        {"nan", -99},
        {"None", -99},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextToInt(c.text, -99), c.expected) << c.text.toStdString();
}

TEST(SettingsValues, SingleTextIsShortDecimalWithoutExponent) {
    struct Case {
        double value;
        QString expected;
    };
    const Case cases[] = {
        {0.8, "0.8"},       {1500, "1500"},
        {7680.5, "7680.5"}, {-1, "-1"},
        {0, "0"},           {-0.0, "0"},
        {0.1, "0.1"},       {1e10, "10000000000"},
        {1e-5, "0.00001"},  {14400.25, "14400.25"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SingleText(c.value), c.expected) << c.value;

    for (double value : {3.14159265358979, 123456789.0, 1e30, 1.5e-30, -98765.4321}) {
        const QString text = SingleText(value);
        EXPECT_FALSE(text.contains(u'e')) << text.toStdString();
        EXPECT_EQ(float(TextToNumber(text, 0)), float(value)) << text.toStdString();
    }
}

} // namespace
} // namespace tarvane
