// The two set-up scripts: scripts/run builds what running the editor needs and starts it,
// scripts/test builds the tests and runs them. They run here on a copy of the scripts with
// stand-ins for cmake, ctest, the package query and the editor, which note their calls.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvane {
namespace {

class SetupScripts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath("scripts"));
        ASSERT_TRUE(QDir(root.path()).mkpath("bin"));
        ASSERT_TRUE(QDir(root.path()).mkpath("build/src"));
        for (const char *name : {"run", "test", "build.sh", "deps.sh"}) {
            const QString from = QStringLiteral(TARVANE_SOURCE_DIR "/scripts/") + name;
            const QString to = root.filePath(QStringLiteral("scripts/") + name);
            ASSERT_TRUE(QFile::copy(from, to)) << name;
        }
        // basename drops the temporary folder from the noted name, and >> keeps earlier calls, so
        // the lines stand in call order.
        const QByteArray note = "#!/bin/sh\necho \"$(basename \"$0\") $*\" >> \"$CALLS\"\n";
        StandIn("bin/cmake", note);
        StandIn("bin/ctest", note);
        // A fixed count makes the expected -j2 hold on any machine.
        StandIn("bin/nproc", "#!/bin/sh\necho 2\n");
        StandIn("bin/dpkg-query", "#!/bin/sh\nprintf 'install ok installed'\n");
        StandIn("build/src/tarvane-web-editor", note);
    }
    void StandIn(const QString &name, const QByteArray &script) {
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The calls the stand-ins noted, one a line.
    QStringList Run(const QString &script, const QStringList &arguments = {}) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", root.filePath("bin") + ":" + env.value("PATH"));
        env.insert("CALLS", root.filePath("calls"));
        process.setProcessEnvironment(env);
        process.start(root.filePath("scripts/" + script), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        QFile calls(root.filePath("calls"));
        if (!calls.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts);
        // Notes are appended, so leaving the file would mix these calls into a later Run in the
        // same test.
        calls.remove();
        return lines;
    }

    QTemporaryDir root;
};

TEST_F(SetupScripts, RunBuildsOnlyTheEditorAndStartsItWithTheFilesNamed) {
    EXPECT_EQ(Run("run", {"page.html", "other.htm"}),
              (QStringList{"cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo",
                           "cmake --build build -j2 --target tarvane-web-editor",
                           "tarvane-web-editor page.html other.htm"}));
}

TEST_F(SetupScripts, TestBuildsEverythingAndRunsTheTestsHeadless) {
    EXPECT_EQ(Run("test"), (QStringList{"cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo",
                                        "cmake --build build -j2",
                                        "ctest --test-dir build --output-on-failure -j2"}));
}

} // namespace
} // namespace tarvane
