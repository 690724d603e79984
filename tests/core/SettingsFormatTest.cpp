// The settings file's text: what a change leaves is what reading the changed file gives.

#include "core/SettingsFormat.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace tarvane::settings_format {
namespace {

// Every lookup the store makes, on a text and on the text read back from its bytes.
void ExpectSameLookups(const SettingsText &text, const QStringList &sections,
                       const QStringList &keys) {
    const SettingsText reread = SettingsText::Parse(text.ToBytes());
    for (const QString &section : sections) {
        SCOPED_TRACE(section.toStdString());
        const SettingList got = text.Section(section);
        const SettingList expected = reread.Section(section);
        ASSERT_EQ(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, expected[i].first);
            EXPECT_EQ(got[i].second, expected[i].second);
        }
        for (const QString &key : keys)
            EXPECT_EQ(text.Value(section, key), reread.Value(section, key)) << key.toStdString();
    }
}

TEST(SettingsText, AChangedTextFindsWhatItsFileWouldGive) {
    // Sections twice over, a broken header, comments and blank lines, keys told apart only
    // by case: the index a change moves along must find what a fresh read finds.
    const QByteArray file = "; comment\n[One]\na=1\nB=2\n\n[Two]\nx=1\n[one]\nA=dup\nc=3\n"
                            "[Broken\nlost=1\n[Three]\n\n[Two]\ny=2\n";
    const QStringList sections = {"One", "Two", "Three", "Four", "Broken"};
    const QStringList keys = {"a", "b", "c", "x", "y", "z", "lost", "new0", "new1", "new2"};
    QRandomGenerator random(7);
    for (int round = 0; round < 20; ++round) {
        SettingsText text = SettingsText::Parse(file);
        const SettingsText untouched = text; // a copy shares the index until it changes
        ExpectSameLookups(text, sections, keys); // made the index
        for (int step = 0; step < 12; ++step) {
            const QString section = sections[random.bounded(int(sections.size()))];
            const QString key = keys[random.bounded(int(keys.size()))];
            text.Set(random.bounded(2) ? section : section.toUpper(), key,
                     QStringLiteral("v%1").arg(step));
            ASSERT_NO_FATAL_FAILURE(ExpectSameLookups(text, sections, keys));
        }
        EXPECT_EQ(untouched.ToBytes(), file);
        ASSERT_NO_FATAL_FAILURE(ExpectSameLookups(untouched, sections, keys));
    }
}

} // namespace
} // namespace tarvane::settings_format
